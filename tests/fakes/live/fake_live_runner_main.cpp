// The game's live endpoint to run by hand or from scripts:
//   lv-fake-live-runner (--document <file> | --recorded <name>) --log <file> [--port <port>]
// listens on 127.0.0.1 (port 2999 unless given), prints "ready <port>" and answers
// GET /liveclientdata/allgamedata with the document file, re-read on every request (a missing
// file answers 503, as the game does while it loads). `--recorded mws_ranked_00` replays an answer
// the game really gave, from tests/fixtures/recorded/live. Every request goes to the log as one
// JSON line {"method", "target"}.
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "fakes/tls/loopback_tls_server.h"

int main(int argc, char** argv) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  std::string document;
  std::string log_path;
  int port = 2999;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--document")
      document = argv[i + 1];
    else if (flag == "--recorded")
      document = std::string(LV_RECORDED_LIVE_DIR) + "/" + argv[i + 1] + ".json";
    else if (flag == "--log")
      log_path = argv[i + 1];
    else if (flag == "--port")
      port = std::atoi(argv[i + 1]);
  }
  if (document.empty() || log_path.empty()) {
    std::fprintf(stderr, "usage: lv-fake-live-runner (--document <file> | --recorded <name>) --log <file> [--port <port>]\n");
    return 2;
  }
  std::mutex log_mutex;
  auto server = lv::fakes::LoopbackTlsServer::start(
      [&](const lv::fakes::SeenRequest& request) {
        {
          std::lock_guard lock(log_mutex);
          std::ofstream log(log_path, std::ios::app);
          log << nlohmann::json{{"method", request.method}, {"target", request.target}}.dump() << "\n";
        }
        std::ifstream file(document);
        if (!file) return lv::fakes::ScriptedReply::answer(503, "");
        std::stringstream text;
        text << file.rdbuf();
        return lv::fakes::ScriptedReply::answer(200, text.str());
      },
      static_cast<std::uint16_t>(port));
  if (!server) {
    std::fprintf(stderr, "cannot listen on port %d\n", port);
    return 1;
  }
  std::printf("ready %u\n", static_cast<unsigned>(server->port()));
  std::fflush(stdout);
  for (;;) pause();
}
