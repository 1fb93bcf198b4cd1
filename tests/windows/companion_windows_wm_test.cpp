// The companion windows under a real window manager (openbox) on an X server of the test's own:
// only a window manager minimises a window and turns a click on the close box into a close
// request, so what the user does to a window is done here as the user does it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/child_process.h"
#include "app/command_registration.h"
#include "app/private_display.h"
#include "shell/gtk/testing.h"
#include "window_test_support.h"
#include "x11_desktop.h"

// After gtest: GTK's headers pull in Xlib's macros.
#include <gtk/gtk.h>

namespace lv::windows {
namespace {

using shell::testing::run_js;
using shell::testing::wait_loaded;
using shell::testing::wait_until;
using test::invoke;
using namespace std::chrono_literals;

constexpr long NORMAL_STATE = 1;
constexpr long ICONIC_STATE = 3;

testing_support::PrivateDisplay* private_display = nullptr;
testing_support::Child* window_manager = nullptr;

// GTK opens its display once per process: every case shares one X server and its window manager.
class ManagedDisplay : public ::testing::Environment {
 public:
  void SetUp() override {
    private_display = new testing_support::PrivateDisplay("1920x1080x24");
    ASSERT_FALSE(private_display->name().empty()) << "Xvfb did not start: " << private_display->failures();
    ::setenv("DISPLAY", private_display->name().c_str(), 1);
    window_manager = new testing_support::Child(
        "/usr/bin/openbox", {"--sm-disable"}, testing_support::environment_with({{"DISPLAY", private_display->name()}}));
    test::X11Desktop desktop(private_display->name());
    ASSERT_TRUE(testing_support::eventually([&] { return desktop.window_manager_running(); }, 20s))
        << "openbox did not start (scripts/setup installs it)";
    ASSERT_TRUE(app::register_all_commands());
  }
  void TearDown() override {
    delete window_manager;
    window_manager = nullptr;
    delete private_display;
    private_display = nullptr;
  }
};
const auto* const managed_display = ::testing::AddGlobalTestEnvironment(new ManagedDisplay);

class ManagedCompanionWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::testing::use_fresh_profile(temp.path());
    app_shell = shell::testing::build_test_shell();
    desktop = std::make_unique<test::X11Desktop>(private_display->name());
  }
  void TearDown() override { app_shell.reset(); }

  std::shared_ptr<shell::Window> opened(const std::string& command, const std::string& label) {
    auto answer = invoke(*app_shell, command);
    EXPECT_TRUE(answer) << answer.error();
    auto window = app_shell->get_window(label);
    EXPECT_TRUE(window) << label;
    if (window) {
      EXPECT_TRUE(wait_loaded(*window));
    }
    return window;
  }
  // On the screen as the user sees it: mapped, in the normal state, not hidden by the manager.
  bool on_screen(std::uint64_t xid) {
    auto box = desktop->box(xid);
    return box && box->mapped && desktop->wm_state(xid) == NORMAL_STATE &&
           desktop->wm_states(xid).count("_NET_WM_STATE_HIDDEN") == 0;
  }

  shell::testing::TempFolder temp;
  std::unique_ptr<shell::Shell> app_shell;
  std::unique_ptr<test::X11Desktop> desktop;
};

TEST_F(ManagedCompanionWindows, ReopeningKeepsThePageAndRestoresAHiddenOrMinimisedWindow) {
  auto meta = opened("open_meta_window", "meta");
  ASSERT_TRUE(meta);
  const std::uint64_t xid = *meta->native_handle();
  ASSERT_TRUE(wait_until([&] { return on_screen(xid); }));
  ASSERT_TRUE(run_js(*meta, "window.counter = (window.counter || 0) + 1; return window.counter;"));

  ASSERT_TRUE(meta->hide());
  ASSERT_TRUE(wait_until([&] { return !desktop->box(xid)->mapped; }));
  EXPECT_EQ(*invoke(*app_shell, "open_meta_window"), Json(nullptr));
  EXPECT_EQ(app_shell->get_window("meta"), meta);
  EXPECT_TRUE(wait_until([&] { return on_screen(xid); }));

  // Minimised as the window manager does it: iconic and unmapped.
  gtk_window_iconify(shell::gtk::gtk_window_of(*meta));
  ASSERT_TRUE(wait_until([&] { return desktop->wm_state(xid) == ICONIC_STATE && !desktop->box(xid)->mapped; }));
  EXPECT_EQ(*invoke(*app_shell, "open_meta_window"), Json(nullptr));
  EXPECT_TRUE(wait_until([&] { return on_screen(xid); }));
  EXPECT_EQ(*run_js(*meta, "window.counter = window.counter + 1; return window.counter;"), Json(2));
}

TEST_F(ManagedCompanionWindows, AfterTheUserClosedItAFreshWindowOfTheTableSizeOpens) {
  auto skins = opened("open_skins_window", "skins");
  ASSERT_TRUE(skins);
  ASSERT_TRUE(run_js(*skins, "window.counter = 5; return 5;"));
  ASSERT_TRUE(skins->set_size({700, 500}));
  const std::uint64_t xid = *skins->native_handle();
  ASSERT_TRUE(wait_until([&] { return on_screen(xid); }));
  // The close box: the window manager asks the window to close (WM_DELETE_WINDOW).
  desktop->close_through_window_manager(xid);
  ASSERT_TRUE(wait_until([&] { return app_shell->get_window("skins") == nullptr; }));

  auto fresh = opened("open_skins_window", "skins");
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, skins);
  EXPECT_EQ(*run_js(*fresh, "return window.counter === undefined;"), Json(true));
  EXPECT_TRUE(wait_until([&] { return fresh->inner_size()->width == 1080 && fresh->inner_size()->height == 760; }));
}

}  // namespace
}  // namespace lv::windows
