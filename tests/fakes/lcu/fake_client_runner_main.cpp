// A fake League client to run by hand or from scripts:
//   lv-fake-client-runner --wine-prefix <folder> --control <file> --log <file>
// writes the client's lockfile into the Wine prefix, prints "ready <port>" and serves until it is
// ended. The control file, re-read on every request, is a JSON object {"phase": <text or null>,
// "gameSettings": <the game-settings document>}; a missing or unreadable file means no phase (404)
// and the default settings (404). Every request goes to the log as one JSON line
// {"method", "target"}.
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "fakes/lcu/fake_league_client.h"

namespace {

struct Options {
  std::string wine_prefix;
  std::string control;
  std::string log;
};

nlohmann::json read_control(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  auto control = nlohmann::json::parse(text.str(), nullptr, false);
  return control.is_object() ? control : nlohmann::json::object();
}

}  // namespace

int main(int argc, char** argv) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--wine-prefix")
      options.wine_prefix = argv[i + 1];
    else if (flag == "--control")
      options.control = argv[i + 1];
    else if (flag == "--log")
      options.log = argv[i + 1];
  }
  if (options.wine_prefix.empty() || options.control.empty() || options.log.empty()) {
    std::fprintf(stderr, "usage: lv-fake-client-runner --wine-prefix <folder> --control <file> --log <file>\n");
    return 2;
  }
  auto client = lv::fakes::FakeLeagueClient::start();
  if (!client) return 1;
  std::mutex log_mutex;
  auto from_control = [&](const char* key) -> lv::fakes::FakeLeagueClient::Handler {
    return
        [&options, &log_mutex, key](const lv::fakes::SeenRequest& request) -> std::optional<lv::fakes::ScriptedReply> {
          {
            std::lock_guard lock(log_mutex);
            std::ofstream log(options.log, std::ios::app);
            log << nlohmann::json{{"method", request.method}, {"target", request.target}}.dump() << "\n";
          }
          const auto control = read_control(options.control);
          const auto found = control.find(key);
          if (found == control.end() || found->is_null()) {
            return lv::fakes::ScriptedReply::answer(404, lv::fakes::client_error_body(404, "Resource not found"));
          }
          return lv::fakes::ScriptedReply::answer(200, found->dump());
        };
  };
  client->forget_reply("GET", "/lol-gameflow/v1/gameflow-phase");
  client->set_handler("GET", "/lol-gameflow/v1/gameflow-phase", from_control("phase"));
  client->set_handler("GET", "/lol-game-settings/v1/game-settings", from_control("gameSettings"));
  client->set_handler("GET", "/",
                      [&](const lv::fakes::SeenRequest& request) -> std::optional<lv::fakes::ScriptedReply> {
                        std::lock_guard lock(log_mutex);
                        std::ofstream log(options.log, std::ios::app);
                        log << nlohmann::json{{"method", request.method}, {"target", request.target}}.dump() << "\n";
                        return std::nullopt;
                      });
  client->write_lockfile(options.wine_prefix);
  std::printf("ready %s\n", client->port().c_str());
  std::fflush(stdout);
  for (;;) pause();
}
