// The web view's start arguments as the self-test sets them: with the rule "MAP * ~NOTFOUND" no
// host name loads, while an IP literal still does.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <thread>

#include "shell/gtk/testing.h"
#include "shell_test_support.h"

namespace lv::shell::testing {
namespace {

struct Case {
  const char* arguments;
  const char* host;
  bool loads;
};

// GoogleTest finds this overload by the argument's type and uses it to describe a failing case;
// otherwise it would print the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.host << " with [" << c.arguments << "]"; }

// Runs a small HTTP server on the loopback address for the page to fetch from. The shell is left
// to the test body, because the arguments have to be in the environment before it is built.
class HostRules : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    use_fresh_profile(temp.path());
    server.Get("/ping", [](const httplib::Request&, httplib::Response& response) {
      // The page's origin differs from the server's, so without this header fetch would reject the
      // answer and a host that loads would look refused.
      response.set_header("Access-Control-Allow-Origin", "*");
      response.set_content("pong", "text/plain");
    });
    // Binding before the thread starts makes the port known to the test; port 0 is never a usable
    // result.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  void TearDown() override {
    shell.reset();
    server.stop();
    // stop() ends the listening call, so the join can return. The thread was never started if
    // SetUp failed at the port.
    if (thread.joinable()) thread.join();
  }

  TempFolder temp;
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::unique_ptr<Shell> shell;
};

TEST_P(HostRules, DecideWhetherANamedHostLoads) {
  const Case& c = GetParam();
  ::setenv("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", c.arguments, 1);
  shell = build_test_shell();
  auto main = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(main);
  const std::string address = std::string("http://") + c.host + ":" + std::to_string(port) + "/ping";
  // A failed fetch becomes the text "refused", so an error from run_js itself is not mistaken for
  // a blocked host.
  auto outcome = run_js(*main, "try { const r = await fetch('" + address + "'); return await r.text(); }"
                               " catch (e) { return 'refused'; }");
  ASSERT_TRUE(outcome) << outcome.error();
  EXPECT_EQ(*outcome, Json(c.loads ? "pong" : "refused")) << c.arguments << " " << address;
}

// Both host names lead to the same server, so only the rule can explain a difference. Cases are
// named by index because test names may not contain the arguments' punctuation.
INSTANTIATE_TEST_SUITE_P(
    Arguments, HostRules,
    ::testing::Values(Case{R"(--disable-background-networking --host-resolver-rules="MAP * ~NOTFOUND")", "localhost", false},
                      Case{R"(--disable-background-networking --host-resolver-rules="MAP * ~NOTFOUND")", "127.0.0.1", true},
                      Case{"", "localhost", true},
                      Case{"--disable-gpu", "127.0.0.1", true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(DisableGpu, TurnsHardwareAccelerationOff) {
  TempFolder temp;
  use_fresh_profile(temp.path());
  ::setenv("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", "--disable-gpu --disable-gpu-compositing", 1);
  auto shell = build_test_shell();
  auto main = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(main);
  // Reads the setting from the real web view, which shows that the switch got through to WebKit.
  WebKitSettings* settings = webkit_web_view_get_settings(gtk::web_view_of(*main));
  EXPECT_EQ(webkit_settings_get_hardware_acceleration_policy(settings), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

}  // namespace
}  // namespace lv::shell::testing
