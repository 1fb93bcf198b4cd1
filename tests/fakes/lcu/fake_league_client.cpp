/*
 * Answers requests as the League client would, from scripted replies, handlers and a stateful
 * champion-select session. The TLS server passes each request to answer, which lets choose_answer
 * log it, check its authorization and pick the reply, and then shows both to the observer. The
 * mutex of FakeLeagueClient guards routes, log, mode and observer, while the champion-select
 * session has a mutex of its own. Handlers and the observer are called with the client's mutex
 * released, so they may call back into the client.
 */
#include "fakes/lcu/fake_league_client.h"

#include <openssl/evp.h>

#include <fstream>

namespace lv::fakes {
namespace {

constexpr const char* SESSION_PATH = "/lol-champ-select/v1/session";
constexpr const char* ACTIONS_PREFIX = "/lol-champ-select/v1/session/actions/";

std::string base64(const std::string& bytes) {
  // Four characters for every started group of three bytes, plus one for the NUL that
  // EVP_EncodeBlock appends: 5 bytes need 4 * 2 + 1 = 9. The returned length leaves the NUL out,
  // so the resize below cuts the string to 8.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return out;
}

ScriptedReply json_reply(int status, std::string body) {
  ScriptedReply reply;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

std::string path_of(const std::string& target) { return target.substr(0, target.find('?')); }

// Like the client, a hovered or locked pick shows on the player's myTeam entry at once.
void show_pick_on_team(nlohmann::ordered_json& session, const nlohmann::ordered_json& action) {
  const auto type = action.value("type", std::string());
  if (type != "pick" || !action.contains("championId")) return;
  auto team = session.find("myTeam");
  if (team == session.end() || !team->is_array()) return;
  for (auto& member : *team) {
    // The defaults differ so that a member without a cellId never matches an action without an
    // actorCellId.
    if (member.value("cellId", -1LL) == action.value("actorCellId", -2LL)) member["championId"] = action["championId"];
  }
}

}  // namespace

std::string client_error_body(int status, const std::string& message) {
  nlohmann::ordered_json body = {{"errorCode", "RPC_ERROR"}, {"httpStatus", status}, {"implementationDetails", nlohmann::ordered_json::object()}, {"message", message}};
  return body.dump();
}

// ---- champion select ----

void FakeChampSelect::set_session(Json session) {
  std::lock_guard<std::mutex> lock(mutex_);
  session_ = std::move(session);
}

void FakeChampSelect::end() {
  std::lock_guard<std::mutex> lock(mutex_);
  session_.reset();
}

std::optional<FakeChampSelect::Json> FakeChampSelect::session() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return session_;
}

// Returns nullopt for a request that is not about the session, which lets choose_answer fall
// through to its own 404. The lock is held to the end because action points into session_, and a
// concurrent set_session or end would leave it dangling.
std::optional<ScriptedReply> FakeChampSelect::handle(const SeenRequest& request) {
  const std::string path = path_of(request.target);
  std::lock_guard<std::mutex> lock(mutex_);
  if (path == SESSION_PATH && request.method == "GET") {
    if (!session_) return json_reply(404, client_error_body(404, "No active delegate"));
    return json_reply(200, session_->dump());
  }
  if (path.rfind(ACTIONS_PREFIX, 0) != 0) return std::nullopt;
  if (!session_) return json_reply(404, client_error_body(404, "No active delegate"));

  std::string rest = path.substr(std::string(ACTIONS_PREFIX).size());
  // The suffix has 9 characters, so "13/complete" becomes id "13" with complete set. A bare
  // "/complete" is not longer than 9, keeps its slash and fails the digit check below with 400.
  const bool complete = rest.size() > 9 && rest.compare(rest.size() - 9, 9, "/complete") == 0;
  if (complete) rest.resize(rest.size() - 9);
  if (rest.empty() || rest.find_first_not_of("0123456789") != std::string::npos) {
    return json_reply(400, client_error_body(400, "Invalid action id"));
  }
  const long long id = std::stoll(rest);
  Json* action = nullptr;
  if (auto groups = session_->find("actions"); groups != session_->end() && groups->is_array()) {
    for (auto& group : *groups) {
      if (!group.is_array()) continue;
      for (auto& candidate : group) {
        if (candidate.value("id", -1LL) == id) action = &candidate;
      }
    }
  }
  if (action == nullptr) return json_reply(404, client_error_body(404, "Action not found"));

  if (complete && request.method == "POST") {
    // Completion needs an action that is open, in progress and has a champion, checked in that
    // order. A champion therefore has to be set by an earlier PATCH unless the session already
    // came with one.
    if (action->value("completed", false)) return json_reply(500, client_error_body(500, "Action already completed"));
    if (!action->value("isInProgress", false)) return json_reply(500, client_error_body(500, "Action is not in progress"));
    if (action->value("championId", 0LL) == 0) return json_reply(500, client_error_body(500, "No champion selected"));
    (*action)["completed"] = true;
    (*action)["isInProgress"] = false;
    return json_reply(204, "");
  }
  if (!complete && request.method == "PATCH") {
    Json patch = Json::parse(request.body, nullptr, false);
    if (patch.is_discarded() || !patch.is_object()) return json_reply(400, client_error_body(400, "Invalid body"));
    if ((*action).value("completed", false)) return json_reply(500, client_error_body(500, "Action already completed"));
    // Members named in the body overwrite the action's own and the others stay. This has to come
    // before show_pick_on_team, which copies the championId from the updated action.
    for (auto& [key, value] : patch.items()) (*action)[key] = value;
    show_pick_on_team(*session_, *action);
    return json_reply(204, "");
  }
  // Reached by a PATCH on a "/complete" path, a POST without that suffix, or any other method on
  // an existing action.
  return json_reply(405, client_error_body(405, "Method not allowed"));
}

// ---- the client ----

FakeLeagueClient::FakeLeagueClient(std::string password)
    : password_(std::move(password)), expected_authorization_("Basic " + base64("riot:" + password_)) {}

std::unique_ptr<FakeLeagueClient> FakeLeagueClient::start(std::string password, std::uint16_t port) {
  std::unique_ptr<FakeLeagueClient> client(new FakeLeagueClient(std::move(password)));
  // Set before the server starts, so that even the first request finds a phase.
  client->set_phase("None");
  FakeLeagueClient* raw = client.get();
  // The raw pointer stays valid when the unique_ptr is moved to the caller, since the object
  // itself does not move. If the server fails to start, the caller gets null, so port() can rely
  // on server_ being there.
  client->server_ = LoopbackTlsServer::start([raw](const SeenRequest& request) { return raw->answer(request); }, port);
  if (!client->server_) return nullptr;
  return client;
}

FakeLeagueClient::~FakeLeagueClient() { stop(); }

void FakeLeagueClient::stop() {
  if (server_) server_->stop();
}

std::string FakeLeagueClient::port() const { return std::to_string(server_->port()); }

// Targets are compared whole, query string included. A second reply for the same method and target
// replaces the first, so a test can change an answer midway.
void FakeLeagueClient::reply(const std::string& method, const std::string& target, ScriptedReply answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& route : routes_) {
    if (route.method == method && route.target == target) {
      route.reply = std::move(answer);
      return;
    }
  }
  routes_.push_back({method, target, std::move(answer)});
}

// Exact replies win over prefix handlers, so a handler for the same target takes effect only once
// the reply is removed. This applies to the game-flow phase, which start() always scripts.
void FakeLeagueClient::forget_reply(const std::string& method, const std::string& target) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::erase_if(routes_, [&](const Route& route) { return route.method == method && route.target == target; });
}

void FakeLeagueClient::reply_json(const std::string& target, const std::string& json_body, int status) {
  reply("GET", target, json_reply(status, json_body));
}

void FakeLeagueClient::set_phase(const std::string& phase) {
  // Dumping through JSON adds the quotes, so None is served as "None", a valid JSON string.
  reply_json("/lol-gameflow/v1/gameflow-phase", nlohmann::json(phase).dump());
}

void FakeLeagueClient::set_handler(const std::string& method, const std::string& target_prefix, Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  prefix_routes_.push_back({method, target_prefix, std::move(handler)});
}

void FakeLeagueClient::set_mode(std::optional<ScriptedReply> every_request) {
  std::lock_guard<std::mutex> lock(mutex_);
  mode_ = std::move(every_request);
}

void FakeLeagueClient::set_observer(Observer observer) {
  std::lock_guard<std::mutex> lock(mutex_);
  observer_ = std::move(observer);
}

ScriptedReply FakeLeagueClient::answer(const SeenRequest& request) {
  LoggedRequest logged{request.method,
                       request.target,
                       false,
                       request.header("authorization"),
                       request.header("content-type"),
                       request.header("expect"),
                       request.body,
                       std::chrono::steady_clock::now()};
  // choose_answer also fills in logged.authorized, so the observer gets the finished entry.
  const ScriptedReply reply = choose_answer(request, logged);
  Observer observer;
  {
    // The observer is copied under the lock and called after it is released; calling it while
    // locked would deadlock as soon as it used requests() or reply().
    std::lock_guard<std::mutex> lock(mutex_);
    observer = observer_;
  }
  if (observer) observer(logged, reply);
  return reply;
}

ScriptedReply FakeLeagueClient::choose_answer(const SeenRequest& request, LoggedRequest& logged) {
  logged.authorized = logged.authorization == expected_authorization_;
  Handler matched_handler;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Logged before the authorization check, so refused requests count in requests() and count()
    // too.
    log_.push_back(logged);
    if (!logged.authorized) return json_reply(401, client_error_body(401, "Unauthorized"));
    // The mode overrides every route but not the 401 above.
    if (mode_) return *mode_;
    for (const auto& route : routes_) {
      if (route.method == request.method && route.target == request.target) return route.reply;
    }
    for (const auto& route : prefix_routes_) {
      if (route.method == request.method && request.target.rfind(route.prefix, 0) == 0) {
        matched_handler = route.handler;
        // Only the first matching prefix, in order of registration, is tried. If its handler
        // returns nullopt, the request goes on to the champion-select session, not to a later
        // prefix.
        break;
      }
    }
  }
  if (matched_handler) {
    if (auto handled = matched_handler(request)) return *handled;
  }
  if (auto handled = champ_select_.handle(request)) return *handled;
  return json_reply(404, client_error_body(404, "Resource not found"));
}

std::vector<LoggedRequest> FakeLeagueClient::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return log_;
}

std::size_t FakeLeagueClient::request_count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return log_.size();
}

std::size_t FakeLeagueClient::count(const std::string& method, const std::string& target) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::size_t n = 0;
  for (const auto& entry : log_) n += entry.method == method && entry.target == target ? 1 : 0;
  return n;
}

void FakeLeagueClient::clear_log() {
  std::lock_guard<std::mutex> lock(mutex_);
  log_.clear();
}

std::size_t FakeLeagueClient::connections_accepted() const { return server_->connections_accepted(); }

// Five fields separated by colons: process name, pid, port, password and protocol. The password is
// the one that expected_authorization_ was built from, so a reader of the lockfile can sign in.
std::string FakeLeagueClient::lockfile_text(long pid) const {
  return "LeagueClient:" + std::to_string(pid) + ":" + port() + ":" + password_ + ":https";
}

std::filesystem::path FakeLeagueClient::write_lockfile(const std::filesystem::path& wine_prefix, char drive,
                                                       bool program_files) const {
  // With drive 'c' and program_files set, the file lands in drive_c/Program Files/Riot
  // Games/League of Legends/lockfile under the prefix. An existing lockfile is truncated and
  // rewritten with the current port.
  std::filesystem::path folder = wine_prefix / (std::string("drive_") + drive);
  if (program_files) folder /= "Program Files";
  folder = folder / "Riot Games" / "League of Legends";
  std::filesystem::create_directories(folder);
  const auto file = folder / "lockfile";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << lockfile_text();
  return file;
}

}  // namespace lv::fakes
