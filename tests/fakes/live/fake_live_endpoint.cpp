/*
 * Runs a loopback TLS server whose handler gives whichever scripted reply a test stored last.
 * Setters swap that reply under the mutex, and the server's connection threads copy it out under
 * the same mutex in reply_for, so a change needs no restart. A held request sleeps on the
 * condition variable after it has been recorded, which lets a test count callers that are still
 * waiting. Stopping and resuming replace the server object, while the port, the reply and the
 * recorded requests carry over.
 */
#include "fakes/live/fake_live_endpoint.h"

#include <fstream>
#include <sstream>

namespace lv::fakes {

std::unique_ptr<FakeLiveEndpoint> FakeLiveEndpoint::start(std::uint16_t port) {
  std::unique_ptr<FakeLiveEndpoint> endpoint(new FakeLiveEndpoint());
  // Set before listening begins, since a client may connect as soon as the port is open.
  endpoint->reply_ = ScriptedReply::answer(200, endpoint->document_);
  endpoint->port_ = port;
  if (!endpoint->resume_listening()) return nullptr;
  return endpoint;
}

FakeLiveEndpoint::~FakeLiveEndpoint() {
  release_answers();
  stop_listening();
}

void FakeLiveEndpoint::hold_answers() {
  std::lock_guard<std::mutex> lock(mutex_);
  holding_ = true;
}

void FakeLiveEndpoint::release_answers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    holding_ = false;
  }
  // Several connection threads may be held at once, so all are woken.
  released_.notify_all();
}

ScriptedReply FakeLiveEndpoint::reply_for(const SeenRequest& request) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Recorded before the wait, so requests() already counts a held request.
  seen_.push_back(request);
  released_.wait(lock, [this] { return !holding_; });
  if (request.method != "GET" || request.target != PATH) {
    return ScriptedReply::answer(404, R"({"errorCode":"RESOURCE_NOT_FOUND","httpStatus":404,"message":"Invalid URI format"})");
  }
  // Read after the wait, so a reply set while requests are held is the one they receive.
  return reply_;
}

void FakeLiveEndpoint::set_reply(ScriptedReply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  reply_ = std::move(reply);
}

void FakeLiveEndpoint::serve_document(std::string body) {
  std::lock_guard<std::mutex> lock(mutex_);
  document_ = std::move(body);
  reply_ = ScriptedReply::answer(200, document_);
}

void FakeLiveEndpoint::serve_fixture(const std::string& name) { serve_document(fixture_text(name)); }

void FakeLiveEndpoint::serve_recorded(const std::string& name) { serve_document(recorded_text(name)); }

void FakeLiveEndpoint::answer_status(int status) {
  // The game's error answers carry a JSON body; the client must not read it.
  set_reply(ScriptedReply::answer(status, R"({"errorCode":"RPC_ERROR","httpStatus":)" + std::to_string(status) +
                                              R"(,"message":"Game not ready"})"));
}

void FakeLiveEndpoint::answer_not_json() {
  ScriptedReply reply = ScriptedReply::answer(200, "<html><body>loading</body></html>");
  reply.content_type = "text/html";
  set_reply(std::move(reply));
}

void FakeLiveEndpoint::answer_empty_object() { set_reply(ScriptedReply::answer(200, "{}")); }

void FakeLiveEndpoint::hang() { set_reply(ScriptedReply::hanging()); }

void FakeLiveEndpoint::stop_listening() {
  // Held answers would keep the server's connection threads from ending.
  release_answers();
  std::unique_ptr<LoopbackTlsServer> server;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Leaves server_ null: a second stop finds nothing to do, and resume_listening knows it must
    // start a new server.
    server = std::move(server_);
  }
  // Outside the lock: stopping joins connection threads that may be inside reply_for.
  if (server) server->stop();
}

bool FakeLiveEndpoint::resume_listening() {
  if (server_) return true;
  auto server = LoopbackTlsServer::start([this](const SeenRequest& request) { return reply_for(request); }, port_);
  if (!server) return false;
  // Replaces a requested 0 with the port actually bound, so a later resume asks for the same one.
  port_ = server->port();
  std::lock_guard<std::mutex> lock(mutex_);
  server_ = std::move(server);
  return true;
}

std::size_t FakeLiveEndpoint::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return seen_.size();
}

std::vector<SeenRequest> FakeLiveEndpoint::seen_requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return seen_;
}

namespace {

// A file that cannot be opened gives empty text, not an error.
std::string file_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

std::string FakeLiveEndpoint::fixture_text(const std::string& name) {
  return file_text(std::string(LV_LIVE_FIXTURES_DIR) + "/" + name + ".json");
}

std::string FakeLiveEndpoint::recorded_text(const std::string& name) {
  return file_text(std::string(LV_RECORDED_LIVE_DIR) + "/" + name + ".json");
}

}  // namespace lv::fakes
