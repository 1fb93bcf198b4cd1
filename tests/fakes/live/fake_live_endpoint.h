#pragma once
// A stand-in for the game's Live Client Data endpoint: HTTPS with a self-signed certificate on
// 127.0.0.1, answering GET /liveclientdata/allgamedata the way the game does in the situation a
// test sets up, and counting every request it receives.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/tls/loopback_tls_server.h"

namespace lv::fakes {

class FakeLiveEndpoint {
 public:
  static constexpr const char* PATH = "/liveclientdata/allgamedata";

  // Port 0 picks a free port; nothing when the port cannot be bound. Starts serving `{}`.
  static std::unique_ptr<FakeLiveEndpoint> start(std::uint16_t port = 0);
  ~FakeLiveEndpoint();

  std::uint16_t port() const { return port_; }
  std::string port_text() const { return std::to_string(port_); }

  // What the next requests receive.
  void serve_document(std::string body);
  // A document of tests/live/fixtures by its name without ".json".
  void serve_fixture(const std::string& name);
  // An answer the game really gave, of tests/fixtures/recorded/live, by its name without ".json".
  void serve_recorded(const std::string& name);
  void answer_status(int status);
  void answer_not_json();
  void answer_empty_object();
  // Reads the request and never answers until the endpoint stops.
  void hang();

  // Answers wait until release_answers: lets a test line callers up behind one request.
  void hold_answers();
  void release_answers();

  // Closes the port as a game that is not running does; resume_listening opens the same port.
  void stop_listening();
  bool resume_listening();

  // Requests received on any path since the start.
  std::size_t requests() const;
  std::vector<SeenRequest> seen_requests() const;

  static std::string fixture_text(const std::string& name);
  static std::string recorded_text(const std::string& name);

 private:
  FakeLiveEndpoint() = default;
  ScriptedReply reply_for(const SeenRequest& request);
  void set_reply(ScriptedReply reply);

  std::uint16_t port_ = 0;
  mutable std::mutex mutex_;
  std::string document_ = "{}";
  ScriptedReply reply_;
  std::vector<SeenRequest> seen_;
  bool holding_ = false;
  std::condition_variable released_;
  std::unique_ptr<LoopbackTlsServer> server_;
};

}  // namespace lv::fakes
