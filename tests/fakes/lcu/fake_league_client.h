#pragma once
// A fake League client for tests: the client's local API over TLS on 127.0.0.1 with basic
// authentication "riot:<password>", answers scripted per method and path, a stateful
// champion-select session, failure modes (hang, slow, dropped connection) and a log of every
// request it saw. Several can run at once; each writes its own lockfile on request.
//
// Tests that also start a stand-in LeagueClientUx process must hold the resource lock
// "lcu_client_process": the process scan sees every process of its PID namespace.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "fakes/tls/loopback_tls_server.h"

namespace lv::fakes {

struct LoggedRequest {
  std::string method;
  std::string target;
  bool authorized = false;
  std::string authorization;
  std::string content_type;
  std::string expect;
  std::string body;
  std::chrono::steady_clock::time_point received;
};

// The champion-select session the client serves under /lol-champ-select/v1/session. Actions are
// patched and completed the way the client does it; further endpoints can be added with
// FakeLeagueClient::set_handler.
class FakeChampSelect {
 public:
  using Json = nlohmann::ordered_json;

  void set_session(Json session);
  // Leaves champion select: the session path answers 404 again.
  void end();
  std::optional<Json> session() const;
  // Answers the champion-select paths; nothing for any other request.
  std::optional<ScriptedReply> handle(const SeenRequest& request);

 private:
  mutable std::mutex mutex_;
  std::optional<Json> session_;
};

class FakeLeagueClient {
 public:
  static constexpr const char* DEFAULT_PASSWORD = "fake-Pa55word_x";

  // Nothing when the server cannot start.
  static std::unique_ptr<FakeLeagueClient> start(std::string password = DEFAULT_PASSWORD, std::uint16_t port = 0);
  ~FakeLeagueClient();

  std::string port() const;
  const std::string& password() const { return password_; }

  // Scripts the answer to `method` on exactly `target` (path and query).
  void reply(const std::string& method, const std::string& target, ScriptedReply answer);
  void reply_json(const std::string& target, const std::string& json_body, int status = 200);
  // Drops the scripted answer to `method` on `target` (a handler may then answer it).
  void forget_reply(const std::string& method, const std::string& target);
  // The game-flow phase; it is also what the verification request reads.
  void set_phase(const std::string& phase);
  // A handler for every request whose target begins with `target_prefix`; checked after the
  // exact replies. It answers nothing to pass the request on.
  using Handler = std::function<std::optional<ScriptedReply>(const SeenRequest&)>;
  void set_handler(const std::string& method, const std::string& target_prefix, Handler handler);
  // Told of every request with the answer it got, once the answer is chosen (before any delay).
  using Observer = std::function<void(const LoggedRequest&, const ScriptedReply&)>;
  void set_observer(Observer observer);
  // Answers every authorized request this way (hang, drop, a delay...) until cleared.
  void set_mode(std::optional<ScriptedReply> every_request);

  std::vector<LoggedRequest> requests() const;
  std::size_t request_count() const;
  std::size_t count(const std::string& method, const std::string& target) const;
  void clear_log();
  std::size_t connections_accepted() const;

  FakeChampSelect& champ_select() { return champ_select_; }

  // "LeagueClient:<pid>:<port>:<password>:https", the client's own layout.
  std::string lockfile_text(long pid = 24680) const;
  // Writes the lockfile under <wine_prefix>/drive_<drive>/[Program Files/]Riot Games/League of Legends.
  std::filesystem::path write_lockfile(const std::filesystem::path& wine_prefix, char drive = 'c',
                                       bool program_files = false) const;

  void stop();

 private:
  explicit FakeLeagueClient(std::string password);
  ScriptedReply answer(const SeenRequest& request);
  ScriptedReply choose_answer(const SeenRequest& request, LoggedRequest& logged);

  struct Route {
    std::string method;
    std::string target;
    ScriptedReply reply;
  };
  struct PrefixRoute {
    std::string method;
    std::string prefix;
    Handler handler;
  };

  std::string password_;
  std::string expected_authorization_;
  mutable std::mutex mutex_;
  std::vector<Route> routes_;
  std::vector<PrefixRoute> prefix_routes_;
  std::optional<ScriptedReply> mode_;
  Observer observer_;
  std::vector<LoggedRequest> log_;
  FakeChampSelect champ_select_;
  std::unique_ptr<LoopbackTlsServer> server_;
};

// {"errorCode":"RPC_ERROR","httpStatus":<status>,"message":...}: how the client words a refusal.
std::string client_error_body(int status, const std::string& message);

}  // namespace lv::fakes
