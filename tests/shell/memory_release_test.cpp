// The web process's memory release, through the real shell under Xvfb: the module beside this test
// (as beside the program) gives the app's page the function and no other page.
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "fresh_shell_test.h"
#include "shell_test_support.h"

namespace lv::shell::testing {
namespace {

class MemoryRelease : public FreshShellTest {};

int parent_of(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto closing = line.rfind(')');
  if (closing == std::string::npos) return 0;
  std::istringstream rest(line.substr(closing + 2));
  std::string state;
  int parent = 0;
  rest >> state >> parent;
  return parent;
}

bool descends_from_this_process(int pid) {
  for (int at = pid; at > 1; at = parent_of(at)) {
    if (at == ::getpid()) return true;
  }
  return false;
}

// Resident kilobytes of the libraries other than the engine's own two, per web process of this
// test: what the web process drops from itself once the page has asked for the release.
std::map<int, long> trimmed_libraries_kib() {
  std::map<int, long> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const int pid = std::stoi(name);
    std::ifstream comm("/proc/" + name + "/comm");
    std::string command;
    std::getline(comm, command);
    if (command.rfind("WebKitWebProces", 0) != 0 || !descends_from_this_process(pid)) continue;
    std::ifstream smaps("/proc/" + name + "/smaps");
    long total = 0;
    bool counted = false;
    for (std::string line; std::getline(smaps, line);) {
      if (line.rfind("Rss:", 0) == 0) {
        if (counted) total += std::stol(line.substr(4));
      } else if (line.find(':') != 4 && line.find('-') != std::string::npos) {
        counted = line.find(".so") != std::string::npos && line.find("libwebkit2gtk") == std::string::npos &&
                  line.find("libjavascriptcoregtk") == std::string::npos;
      }
    }
    found[pid] = total;
  }
  return found;
}

TEST_F(MemoryRelease, TheAppPageMayAskAndKeepsItsStateAndScript) {
  auto window = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(window);
  ASSERT_EQ(*run_js(*window, "return typeof lumenvaultReleaseMemory;"), Json("function"));
  const auto before = trimmed_libraries_kib();
  // Asked from inside running script: the release waits until the script has returned, and the
  // page goes on with what it held, its functions still callable.
  auto asked = run_js(*window,
                      "window.kept = { rows: Array.from({ length: 1000 }, (_, i) => ({ i })) };"
                      "window.sum = () => window.kept.rows.reduce((total, row) => total + row.i, 0);"
                      "const answer = lumenvaultReleaseMemory(); return [answer === undefined, sum()];");
  ASSERT_TRUE(asked) << asked.error();
  EXPECT_EQ(*asked, Json::parse("[true, 499500]"));
  // The web process has dropped the library pages it does not run at rest, and the page goes on.
  const auto trimmed = [&] {
    for (const auto& [pid, kib] : trimmed_libraries_kib()) {
      if (const auto was = before.find(pid); was != before.end() && kib < was->second / 2) return true;
    }
    return false;
  };
  bool dropped = trimmed();
  for (int poll = 0; poll < 600 && !dropped; ++poll) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    dropped = trimmed();
  }
  EXPECT_TRUE(dropped);
  // Twice in a row is one release; the page answers after it as before.
  ASSERT_TRUE(run_js(*window, "lumenvaultReleaseMemory(); lumenvaultReleaseMemory(); return true;"));
  auto after =
      run_js(*window, "await new Promise((resolve) => setTimeout(resolve, 0)); return [sum(), location.href];");
  ASSERT_TRUE(after) << after.error();
  EXPECT_EQ((*after)[0], Json(499500));
  EXPECT_EQ((*after)[1].get<std::string>().rfind("lumenvault://localhost/", 0), 0U);
}

TEST_F(MemoryRelease, AnOutsidePageDoesNotGetTheFunction) {
  httplib::Server server;
  server.Get("/", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("<!doctype html><html><body>patch notes</body></html>", "text/html");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { server.listen_after_bind(); });
  WindowOptions options;
  options.label = "patch-notes";
  options.url = "http://127.0.0.1:" + std::to_string(port) + "/";
  auto window = shell->create_window(options);
  ASSERT_TRUE(window) << window.error();
  ASSERT_TRUE(wait_loaded(**window, "http://127.0.0.1"));
  EXPECT_EQ(*run_js(**window, "return typeof lumenvaultReleaseMemory;"), Json("undefined"));
  server.stop();
  serving.join();
}

}  // namespace
}  // namespace lv::shell::testing
