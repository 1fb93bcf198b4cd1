// A fake League client to run by hand or from scripts:
//   lv-fake-client-runner --wine-prefix <folder> --control <file> --log <file>
//                         [--account empty|filled] [--seed-archive]
// writes the client's lockfile into the Wine prefix, prints "ready <port>" and serves until it is
// ended. It runs under the client process's name, LeagueClientUx, so tests that run it hold the
// CTest resource lock "lcu_client_process". "--account filled" signs in the played account of
// web/test/fixtures/filledAccount.json (Riot ID, ranked standing, mastery, owned champions, skins, ward skins, recent history);
// "empty" (the default) is a fresh account with nothing played. "--seed-archive" first writes
// the filled account's 200 matches, sync state and LP ledger into the app's archive folder under
// the per-user data folder the app uses (LOCALAPPDATA, else XDG_DATA_HOME, else ~/.local/share)
// and refuses to replace an archive that holds other matches; start the app after "ready". The control file, re-read on every request, is a JSON object:
//   "phase": the game-flow phase (text or null);
//   "gameSettings": the game-settings document;
//   "champSelectStep": a step of the scripted draft ("ban", "pick", "final"; null or missing: no
//     champion select). A new step replaces the session; within a step the session is stateful
//     for hover, ban and complete, and completing the player's action moves on to the next step;
//   "recordedSession": a session the real client gave, by its file name without ".json" in
//     web/test/fixtures/recorded (for example "cs_ranked_step3"); it shows as recorded, ahead of
//     "champSelectStep", and stays stateful for hover, ban and complete like a scripted step;
//   "queueId": the queue the game-flow session names during the draft (else the session's own);
//   "sessionDelayMs": how long each answer to the session read takes.
// While a step shows, the game-flow session names the draft's queue (ranked solo, 420).
// A missing or unreadable file means none of them. Rune pages, item sets and the spell selection
// are served as a client would keep them. Every request goes to the log as one JSON line
// {"method", "target", "body", "status", "receivedMs", "answeredMs"}, the times in milliseconds
// since the runner started.
#include <sys/prctl.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "fakes/lcu/draft_scenario.h"
#include "fakes/lcu/fake_league_client.h"
#include "fakes/lcu/fake_loadouts.h"
#include "fakes/lcu/filled_account.h"
#ifdef LV_RUNNER_SEEDS_ARCHIVE
#include "fakes/lcu/filled_archive.h"
#endif

namespace {

using lv::fakes::ScriptedReply;
using lv::fakes::SeenRequest;

constexpr const char* SESSION_PATH = "/lol-champ-select/v1/session";
constexpr const char* GAMEFLOW_SESSION_PATH = "/lol-gameflow/v1/session";

struct Options {
  std::string wine_prefix;
  std::string control;
  std::string log;
  std::string account = "empty";
  bool seed_archive = false;
};

// Nothing when an argument is unknown or lacks its value.
std::optional<Options> read_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--seed-archive") {
      options.seed_archive = true;
      continue;
    }
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    if (flag == "--wine-prefix")
      options.wine_prefix = value;
    else if (flag == "--control")
      options.control = value;
    else if (flag == "--log")
      options.log = value;
    else if (flag == "--account")
      options.account = value;
    else
      return std::nullopt;
  }
  const bool known_account = options.account == "empty" || options.account == "filled";
  if (options.wine_prefix.empty() || options.control.empty() || options.log.empty() || !known_account) return std::nullopt;
  if (options.seed_archive && options.account != "filled") return std::nullopt;
  return options;
}

// The filled account's answers, its loadouts, and its archive when asked; false after saying
// what failed.
bool sign_in_filled_account(lv::fakes::FakeLeagueClient& client, bool seed_archive) {
  const auto account = lv::fakes::read_filled_account();
  if (!account) {
    std::fprintf(stderr, "cannot read %s\n", lv::fakes::filled_account_path().c_str());
    return false;
  }
  lv::fakes::FakeLoadouts::install(client, account->at("account").at("summonerId").get<std::int64_t>());
  lv::fakes::serve_filled_account(client, *account);
  if (!seed_archive) return true;
#ifdef LV_RUNNER_SEEDS_ARCHIVE
  auto seeded = lv::fakes::seed_filled_archive(*account);
  if (!seeded) {
    std::fprintf(stderr, "archive not seeded: %s\n", seeded.error().c_str());
    return false;
  }
  std::printf("seeded %zu matches\n", *seeded);
  return true;
#else
  std::fprintf(stderr, "this build has no archive store to seed\n");
  return false;
#endif
}

nlohmann::json read_control(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  auto control = nlohmann::json::parse(text.str(), nullptr, false);
  return control.is_object() ? control : nlohmann::json::object();
}

std::string text_member(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Which step of the draft the session shows: the control file's choice, then whatever the
// player's completed actions moved it on to.
class DraftSteps {
 public:
  explicit DraftSteps(lv::fakes::FakeLeagueClient& client) : client_(client) {}

  void follow_control(const nlohmann::json& control) {
    const std::string recorded = text_member(control, "recordedSession");
    const std::string wanted = recorded.empty() ? text_member(control, "champSelectStep") : "recorded:" + recorded;
    std::lock_guard lock(mutex_);
    if (wanted == control_step_) return;
    control_step_ = wanted;
    if (recorded.empty())
      show(wanted);
    else
      show_recorded(recorded);
  }

  void after_completion() {
    std::lock_guard lock(mutex_);
    const std::string next = lv::fakes::next_draft_scenario_step(shown_step_);
    if (!next.empty()) show(next);
  }

 private:
  void show(const std::string& step) {
    shown_step_ = step;
    auto session = lv::fakes::draft_scenario_step(step);
    if (!session) {
      client_.champ_select().end();
      return;
    }
    if (auto previous = client_.champ_select().session())
      session = lv::fakes::carry_completed_actions(*previous, std::move(*session));
    client_.champ_select().set_session(std::move(*session));
  }

  // A recorded session replaces the last one whole: the real client's steps carry their own
  // completed actions. A name that reads no session ends champion select.
  void show_recorded(const std::string& name) {
    shown_step_.clear();
    auto session = nlohmann::ordered_json();
    if (name.find('/') == std::string::npos) {
      std::ifstream file(std::string(LV_RECORDED_SESSIONS) + "/" + name + ".json");
      session = nlohmann::ordered_json::parse(file, nullptr, false);
    }
    if (!session.is_object()) {
      client_.champ_select().end();
      return;
    }
    client_.champ_select().set_session(std::move(session));
  }

  lv::fakes::FakeLeagueClient& client_;
  std::mutex mutex_;
  std::string control_step_;
  std::string shown_step_;
};

}  // namespace

int main(int argc, char** argv) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The app reads the lockfile only while a client process runs: the runner is that process too.
  // Named before any thread starts, so the process table shows the name.
  prctl(PR_SET_NAME, "LeagueClientUx");
  const auto parsed = read_options(argc, argv);
  if (!parsed) {
    std::fprintf(stderr,
                 "usage: lv-fake-client-runner --wine-prefix <folder> --control <file> --log <file>"
                 " [--account empty|filled] [--seed-archive (with filled)]\n");
    return 2;
  }
  const Options& options = *parsed;
  auto client = lv::fakes::FakeLeagueClient::start();
  if (!client) return 1;
  if (options.account == "filled") {
    if (!sign_in_filled_account(*client, options.seed_archive)) return 1;
  } else {
    lv::fakes::FakeLoadouts::install(*client);
  }
  DraftSteps steps(*client);
  const auto started = std::chrono::steady_clock::now();

  std::mutex log_mutex;
  client->set_observer([&](const lv::fakes::LoggedRequest& request, const ScriptedReply& reply) {
    const auto since_start = [&](std::chrono::steady_clock::time_point at) {
      return std::chrono::duration_cast<std::chrono::milliseconds>(at - started).count();
    };
    const auto answered = std::chrono::steady_clock::now() + reply.delay;
    const bool completed = request.method == "POST" && request.target.ends_with("/complete") &&
                           request.target.starts_with(SESSION_PATH) && reply.status / 100 == 2;
    if (completed) steps.after_completion();
    std::lock_guard lock(log_mutex);
    std::ofstream log(options.log, std::ios::app);
    log << nlohmann::json{{"method", request.method},
                          {"target", request.target},
                          {"body", request.body},
                          {"status", reply.status},
                          {"receivedMs", since_start(request.received)},
                          {"answeredMs", since_start(answered)}}
               .dump()
        << "\n";
  });

  auto from_control = [&](const char* key) -> lv::fakes::FakeLeagueClient::Handler {
    return [&options, key](const SeenRequest&) -> std::optional<ScriptedReply> {
      const auto control = read_control(options.control);
      const auto found = control.find(key);
      if (found == control.end() || found->is_null()) {
        return ScriptedReply::answer(404, lv::fakes::client_error_body(404, "Resource not found"));
      }
      return ScriptedReply::answer(200, found->dump());
    };
  };
  client->forget_reply("GET", "/lol-gameflow/v1/gameflow-phase");
  client->set_handler("GET", "/lol-gameflow/v1/gameflow-phase", from_control("phase"));
  client->set_handler("GET", "/lol-game-settings/v1/game-settings", from_control("gameSettings"));
  // Every session read first brings the session to the control file's step.
  client->set_handler("GET", SESSION_PATH, [&](const SeenRequest& request) -> std::optional<ScriptedReply> {
    if (request.target != SESSION_PATH) return std::nullopt;
    const auto control = read_control(options.control);
    steps.follow_control(control);
    auto reply = client->champ_select().handle(request);
    const auto delay = control.find("sessionDelayMs");
    if (reply && delay != control.end() && delay->is_number_unsigned())
      reply->delay = std::chrono::milliseconds(delay->get<std::int64_t>());
    return reply;
  });
  // During the draft the game-flow session names the draft's queue, as the client's does.
  client->set_handler("GET", GAMEFLOW_SESSION_PATH, [&](const SeenRequest& request) -> std::optional<ScriptedReply> {
    if (request.target != GAMEFLOW_SESSION_PATH) return std::nullopt;
    const auto session = client->champ_select().session();
    if (!session) return ScriptedReply::answer(404, lv::fakes::client_error_body(404, "No active game session"));
    const auto control = read_control(options.control);
    const auto queue = control.value("queueId", session->value("queueId", 0));
    const nlohmann::json gameflow = {{"phase", "ChampSelect"}, {"gameData", {{"queue", {{"id", queue}}}}}};
    return ScriptedReply::answer(200, gameflow.dump());
  });
  client->write_lockfile(options.wine_prefix);
  std::printf("ready %s\n", client->port().c_str());
  std::fflush(stdout);
  for (;;) pause();
}
