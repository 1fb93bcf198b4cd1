// The web process's memory release, through the real shell under Xvfb: the module beside this test
// (as beside the program) gives the app's page the function and no other page.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <thread>

#include "fresh_shell_test.h"
#include "shell_test_support.h"

namespace lv::shell::testing {
namespace {

class MemoryRelease : public FreshShellTest {};

TEST_F(MemoryRelease, TheAppPageMayAskAndKeepsItsStateAndScript) {
  auto window = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(window);
  ASSERT_EQ(*run_js(*window, "return typeof lumenvaultReleaseMemory;"), Json("function"));
  // Asked from inside running script: the release waits until the script has returned, and the
  // page goes on with what it held, its functions still callable.
  auto asked = run_js(*window,
                      "window.kept = { rows: Array.from({ length: 1000 }, (_, i) => ({ i })) };"
                      "window.sum = () => window.kept.rows.reduce((total, row) => total + row.i, 0);"
                      "const answer = lumenvaultReleaseMemory(); return [answer === undefined, sum()];");
  ASSERT_TRUE(asked) << asked.error();
  EXPECT_EQ(*asked, Json::parse("[true, 499500]"));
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
