// The program's own start-up page in a real window of the shell: the page and its style sheets
// have arrived before any start-up script is asked for, the stored theme is on the root element,
// and the interface then starts as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/embedded_assets.h"
#include "shell/gtk/testing.h"
#include "shell_test_support.h"

namespace lv::shell::testing {
namespace {

// What the web view reported, in its order: each resource it started, and each it finished.
struct Reported {
  std::vector<std::string> events;
};

void resource_finished(WebKitWebResource* resource, gpointer data) {
  static_cast<Reported*>(data)->events.push_back(std::string("finished ") + webkit_web_resource_get_uri(resource));
}

void resource_started(WebKitWebView*, WebKitWebResource* resource, WebKitURIRequest*, gpointer data) {
  static_cast<Reported*>(data)->events.push_back(std::string("started ") + webkit_web_resource_get_uri(resource));
  g_signal_connect(resource, "finished", G_CALLBACK(resource_finished), data);
}

bool is(const std::string& event, std::string_view what, std::string_view ending) {
  return event.starts_with(what) && event.ends_with(ending);
}

class StartupPage : public ::testing::Test {
 protected:
  void SetUp() override {
    use_fresh_profile(temp.path());
    auto context = config::generate_app_context(config::embedded_assets());
    ASSERT_TRUE(context) << context.error();
    shell = build_test_shell(std::make_unique<config::ApplicationContext>(std::move(*context)));
  }
  void TearDown() override { shell.reset(); }

  TempFolder temp;
  // Outlives the shell: a resource may still report its end while the window goes.
  Reported reported;
  std::unique_ptr<Shell> shell;
};

TEST_F(StartupPage, ItsStyleSheetsArriveBeforeItsScriptsAndTheInterfaceStarts) {
  WindowOptions options;
  options.label = "main";
  options.url = "index.html";
  options.width = 1100;
  options.height = 720;
  auto made = shell->create_window(options);
  ASSERT_TRUE(made) << made.error();
  std::shared_ptr<Window> window = *made;
  // The load has been asked for, but nothing of it is heard before the main loop runs again.
  WebKitWebView* view = gtk::web_view_of(*window);
  ASSERT_NE(view, nullptr);
  g_signal_connect(view, "resource-load-started", G_CALLBACK(resource_started), &reported);
  ASSERT_TRUE(wait_until([&] {
    auto shown = run_js(*window, "return document.querySelector('[data-page=home]') !== null;", 5000ms);
    return shown && *shown == Json(true);
  })) << "the interface never showed its navigation";

  g_signal_handlers_disconnect_by_data(view, &reported);
  // The style sheets the first frame waits for have arrived before any script is asked for.
  const auto& events = reported.events;
  std::string seen;
  for (const auto& event : events) seen += event + "\n";
  const auto first_script = std::ranges::find_if(events, [](const std::string& e) { return is(e, "started", ".js"); });
  ASSERT_NE(first_script, events.end()) << seen;
  const auto sheets_started =
      std::count_if(events.begin(), first_script, [](const std::string& e) { return is(e, "started", ".css"); });
  const auto sheets_finished =
      std::count_if(events.begin(), first_script, [](const std::string& e) { return is(e, "finished", ".css"); });
  EXPECT_GT(sheets_started, 0) << seen;
  EXPECT_EQ(sheets_finished, sheets_started) << seen;
  EXPECT_TRUE(std::any_of(events.begin(), first_script, [](const std::string& e) {
    return is(e, "finished", "/index.html");
  })) << seen;
  auto theme = run_js(*window, "return document.documentElement.dataset.theme ?? null;");
  ASSERT_TRUE(theme) << theme.error();
  EXPECT_EQ(*theme, Json("oled"));
}

}  // namespace
}  // namespace lv::shell::testing
