#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>

#include "app/private_display.h"
#include "fakes/game/desktop_control.h"
#include "fakes/game/stand_in_game.h"
#include "game_window/game_window.h"

namespace lv::game_window {
namespace {
namespace fs = std::filesystem;
using fakes::DesktopControl;
using fakes::StandInGame;
using fakes::StandInGameOptions;

// The stand-in game on an X server of the test's own, which the probe reaches through DISPLAY.
class GameWindowOnX : public ::testing::Test {
 protected:
  // A fatal failure here skips the test's body, so without a server of its own no test goes on to
  // probe some other display.
  void SetUp() override {
    ASSERT_FALSE(display_.name().empty()) << "Xvfb did not start: " << display_.failures();
    setenv("DISPLAY", display_.name().c_str(), 1);
    // mkdtemp writes the folder's final name over the six X's in place, so the pattern has to be a
    // writable string.
    std::string pattern = (fs::temp_directory_path() / "lv-game-window-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    setenv("WINEPREFIX", (root_ / "wine").c_str(), 1);
    desktop_ = DesktopControl::open(display_.name());
    ASSERT_TRUE(desktop_);
  }
  void TearDown() override {
    std::error_code error;
    // The overload with an error code does not throw, so a file that cannot be deleted does not
    // fail the test.
    fs::remove_all(root_, error);
  }

  // Unless the options say otherwise, the process is named the way Wine shows the game. A copied
  // executable keeps its own name, since it is to be recognised by the file itself. A failed start
  // is reported with EXPECT, because ASSERT cannot be used in a function that returns a value;
  // callers must therefore check for null.
  std::unique_ptr<StandInGame> start_game(StandInGameOptions options) {
    options.display = display_.name();
    if (options.argv0.empty() && !options.copy_into) options.argv0 = fakes::GAME_AS_WINE_SHOWS_IT;
    auto game = StandInGame::start(options);
    EXPECT_TRUE(game) << "the stand-in game did not start";
    return game;
  }
  // The desktop probed afresh, whatever answer is kept.
  static std::optional<GameWindowRect> probed() {
    std::optional<GameWindowRect> found;
    platform::with_desktop([&](platform::DesktopQuery& desktop) { found = find_game_window_rect(desktop); });
    return found;
  }
  // The desktop's change stamp: it moves when the desktop reports a change.
  static std::uint64_t stamp() {
    std::uint64_t changes = 0;
    // A desktop without a stamp reads as 0, so a wait for the stamp to change would then run into
    // its time limit.
    platform::with_desktop([&](platform::DesktopQuery& desktop) { changes = desktop.changes().value_or(0); });
    return changes;
  }
  // Waits for the report of a change made since `before` (an event, not a time), then answers the
  // first call after it.
  std::optional<GameWindowRect> after_report(std::uint64_t before) {
    // `before` has to be read ahead of the change. Read afterwards, it could already include the
    // report, and the wait would last the full ten seconds and fail.
    EXPECT_TRUE(testing_support::eventually([&] { return stamp() != before; }, std::chrono::seconds(10)))
        << "no change reported";
    return find_game_window_rect();
  }
  // Asks the enumeration alone, so a test can tell a window found by its executable from one found
  // by focus, class or title.
  std::optional<platform::NativeWindow> enumerated() {
    std::optional<platform::NativeWindow> found;
    platform::with_desktop([&](platform::DesktopQuery& desktop) { found = find_game_window_by_enumeration(desktop); });
    return found;
  }

  // Declared first and so destroyed last: the control object is gone before the server it talks to
  // stops.
  testing_support::PrivateDisplay display_;
  fs::path root_;
  std::unique_ptr<DesktopControl> desktop_;
};

TEST_F(GameWindowOnX, ClientAreaInFront) {
  auto game = start_game({.x = 100, .y = 60, .width = 1024, .height = 700, .take_focus = true});
  ASSERT_TRUE(game);
  EXPECT_EQ(probed(), (GameWindowRect{100, 60, 1024, 700, 1.0, true}));
  EXPECT_EQ(enumerated(), game->window());
}

TEST_F(GameWindowOnX, ScaleFromXftDpi) {
  auto game = start_game({.take_focus = true});
  ASSERT_TRUE(game);
  // The scale is the setting divided by 96, at least 1: "120.0" gives 1.25, and "72" would give
  // 0.75 but is held at 1.0. An absent setting or one that is not a number counts as 1.0. The
  // expected values are exact in binary, so comparing doubles for equality works.
  const std::vector<std::pair<std::optional<std::string>, double>> cases = {
      {std::nullopt, 1.0}, {"72", 1.0}, {"96", 1.0}, {"144", 1.5}, {"120.0", 1.25}, {"dense", 1.0}};
  for (const auto& [dpi, scale] : cases) {
    SCOPED_TRACE(dpi.value_or("absent"));
    desktop_->set_xft_dpi(dpi);
    const auto found = probed();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->scale, scale);
  }
}

TEST_F(GameWindowOnX, ForegroundFromTheWindowManagerOrTheInputFocus) {
  auto game = start_game({.take_focus = true});
  ASSERT_TRUE(game);
  // A bare X server: the input focus alone tells the foreground.
  EXPECT_TRUE(probed()->foreground);
  const auto browser = desktop_->add_window("Browser", 0, 0, 800, 600);
  desktop_->focus(browser);
  EXPECT_FALSE(probed()->foreground);
  // A window manager's _NET_ACTIVE_WINDOW wins over the focus.
  desktop_->set_active_window(game->window());
  EXPECT_TRUE(probed()->foreground);
  // The reverse of the step before: the focus is on the game and the property names the browser.
  // Together they show that the property overrides the focus, and that it is not enough for either
  // one to name the game.
  desktop_->focus(game->window());
  desktop_->set_active_window(browser);
  EXPECT_FALSE(probed()->foreground);
}

TEST_F(GameWindowOnX, DialogOfTheGameInFront) {
  auto game = start_game({.x = 10, .y = 20, .width = 1280, .height = 720, .take_focus = true, .dialog = true});
  ASSERT_TRUE(game);
  // Without a dialog the game itself would have the focus and the next check would pass without
  // testing anything.
  ASSERT_NE(game->dialog(), 0u);
  EXPECT_EQ(probed(), (GameWindowRect{10, 20, 1280, 720, 1.0, true}));
}

// Under a reparenting window manager: the focus may rest on the frame, the client inside it is the
// game, and its client area is where the frame put it. A dialog in a frame of its own leads to the
// game through its owner.
TEST_F(GameWindowOnX, InsideWindowManagerFrames) {
  auto game = start_game({.width = 1280, .height = 720, .take_focus = true, .dialog = true});
  ASSERT_TRUE(game);
  const std::uint64_t frame = desktop_->frame(game->window(), 40, 30, 4, 24);
  const std::uint64_t dialog_frame = desktop_->frame(game->dialog(), 200, 200, 4, 24);
  // The game's frame stands at 40, 30 with a border of 4 at the left and 24 at the top, so the
  // client area starts at 40 + 4 = 44 and 30 + 24 = 54. Its size is unchanged.
  const GameWindowRect framed{44, 54, 1280, 720, 1.0, true};
  const struct {
    const char* focused;
    std::uint64_t window;
  } cases[] = {{"game frame", frame}, {"game", game->window()}, {"dialog frame", dialog_frame}, {"dialog", game->dialog()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focused);
    desktop_->focus(c.window);
    EXPECT_EQ(probed(), framed);
    // Every row expects the same rectangle, so an answer kept from the row before would pass
    // without the new focus having been looked at.
    testing::forget_kept_answer();
    EXPECT_EQ(find_game_window_rect(), framed);
  }
}

TEST_F(GameWindowOnX, WithoutProcessIdByClassAndTitleOnly) {
  auto game = start_game({.with_pid = false, .take_focus = true});
  ASSERT_TRUE(game);
  EXPECT_EQ(probed(), (GameWindowRect{0, 0, 1280, 720, 1.0, true}));
  // Without a process id there is no executable to look up, so the enumeration finds nothing,
  // while class and title still identify the window to the other paths.
  EXPECT_EQ(enumerated(), std::nullopt);
  desktop_->focus(desktop_->add_window("Browser", 0, 0, 800, 600));
  EXPECT_EQ(probed(), (GameWindowRect{0, 0, 1280, 720, 1.0, false}));
}

TEST_F(GameWindowOnX, UnusableWindows) {
  auto flat = start_game({.width = 1280, .height = 359, .take_focus = true});
  ASSERT_TRUE(flat);
  EXPECT_EQ(probed(), std::nullopt);
  // The first game has to be gone before the second starts, so that the checks below speak of the
  // minimised window alone.
  flat.reset();
  auto minimised = start_game({.take_focus = true, .minimised = true});
  ASSERT_TRUE(minimised);
  EXPECT_EQ(probed(), std::nullopt);
  EXPECT_EQ(enumerated(), std::nullopt);
}

TEST_F(GameWindowOnX, NativeCopyFoundByItsExecutableTopmostFirst) {
  // Another title: only the enumeration finds them, by the executable /proc links to.
  auto lower = start_game({.x = 0, .title = "League of Legends", .copy_into = root_ / "lower"});
  // Started later, this copy lies on top. The two differ in x, so 50 or 0 tells which one was
  // picked.
  auto upper = start_game({.x = 50, .title = "League of Legends", .copy_into = root_ / "upper"});
  ASSERT_TRUE(lower && upper);
  EXPECT_EQ(probed()->x, 50);
  desktop_->raise(lower->window());
  EXPECT_EQ(probed()->x, 0);
  // A window manager's stacking list, bottom to top, orders the windows when it is published.
  desktop_->set_stacking_list({lower->window(), upper->window()});
  EXPECT_EQ(probed()->x, 50);
}

TEST_F(GameWindowOnX, WindowsVanishingWhileProbing) {
  std::atomic<bool> done{false};
  std::atomic<int> probes{0};
  // Probes without pause while the main thread creates and destroys windows, so a window can
  // vanish between being listed and being asked about. The server answers such a request with an
  // error, which must end neither the probe nor the process.
  std::thread prober([&] {
    while (!done) {
      find_game_window_rect();
      enumerated();
      ++probes;
    }
  });
  for (int round = 0; round < 6; ++round) {
    // Varies what the probe meets: rounds 0, 2 and 4 take the focus, rounds 0 and 3 have a dialog.
    auto game = start_game({.take_focus = round % 2 == 0, .dialog = round % 3 == 0});
    std::vector<std::uint64_t> others;
    for (int i = 0; i < 20; ++i) others.push_back(desktop_->add_window("Other " + std::to_string(i), i, i, 700, 400));
    // A plain check instead of an ASSERT: leaving the test here would destroy a thread not yet
    // joined, which ends the whole process.
    if (game) desktop_->set_active_window(game->window());
    for (const auto window : others) desktop_->destroy_window(window);
    game.reset();
  }
  done = true;
  prober.join();
  EXPECT_GT(probes.load(), 0);
  // With the games gone nothing may be found any more, whatever the probes saw in between.
  EXPECT_EQ(probed(), std::nullopt);
}

// The kept answer follows the game: moved, resized, behind another window and back, hidden, gone.
// Between changes nothing is reported and the answer is the one kept.
TEST_F(GameWindowOnX, TheKeptAnswerFollowsEveryReportedChange) {
  auto game = start_game({.x = 100, .y = 60, .width = 1024, .height = 700, .take_focus = true});
  ASSERT_TRUE(game);
  // The kept answer belongs to the process and not to the fixture, so it could stem from an
  // earlier test's server.
  testing::forget_kept_answer();
  EXPECT_EQ(find_game_window_rect(), (GameWindowRect{100, 60, 1024, 700, 1.0, true}));
  const std::uint64_t settled = stamp();
  EXPECT_EQ(find_game_window_rect(), (GameWindowRect{100, 60, 1024, 700, 1.0, true}));
  // Asking must not itself count as a change, or the kept answer would never be used.
  EXPECT_EQ(stamp(), settled) << "an unchanged desktop reports nothing";

  const std::uint64_t window = game->window();
  // Each step starts from the desktop the one before it left, so their order matters: the scale of
  // 1.5 expected after "shown" comes from "denser screen". That step also sets the focus again,
  // because X takes it away from a window that is unmapped.
  const struct {
    const char* change;
    std::function<void()> make;
    std::optional<GameWindowRect> expected;
  } steps[] = {
      {"moved", [&] { desktop_->move_resize(window, 300, 200, 1024, 700); }, GameWindowRect{300, 200, 1024, 700, 1.0, true}},
      {"resized", [&] { desktop_->move_resize(window, 300, 200, 1600, 900); }, GameWindowRect{300, 200, 1600, 900, 1.0, true}},
      {"too flat", [&] { desktop_->move_resize(window, 300, 200, 1600, 300); }, std::nullopt},
      {"usable again", [&] { desktop_->move_resize(window, 0, 0, 1280, 720); }, GameWindowRect{0, 0, 1280, 720, 1.0, true}},
      {"behind a browser", [&] { desktop_->focus(desktop_->add_window("Browser", 0, 0, 800, 600)); }, GameWindowRect{0, 0, 1280, 720, 1.0, false}},
      {"in front again", [&] { desktop_->focus(window); }, GameWindowRect{0, 0, 1280, 720, 1.0, true}},
      {"denser screen", [&] { desktop_->set_xft_dpi("144"); }, GameWindowRect{0, 0, 1280, 720, 1.5, true}},
      {"hidden", [&] { desktop_->unmap(window); }, std::nullopt},
      {"shown", [&] { desktop_->map(window); desktop_->focus(window); }, GameWindowRect{0, 0, 1280, 720, 1.5, true}},
      {"destroyed", [&] { desktop_->destroy_window(window); }, std::nullopt},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    const std::uint64_t before = stamp();
    step.make();
    EXPECT_EQ(after_report(before), step.expected);
    EXPECT_EQ(probed(), step.expected) << "the kept answer is the one a fresh probe gives";
  }
}

TEST_F(GameWindowOnX, DeveloperTool) {
  const auto run_tool = [&] {
    return testing_support::run_child(LV_GAME_WINDOW_PATH, {}, testing_support::environment_with({}));
  };
  // The tool is a process of its own and finds the test's server through the DISPLAY it inherits.
  // No game runs yet, hence null.
  EXPECT_EQ(run_tool().out, "null\n");
  auto game = start_game({.x = 100, .y = 50, .width = 1280, .height = 720, .take_focus = true});
  ASSERT_TRUE(game);
  desktop_->set_xft_dpi("144");
  const auto answer = run_tool();
  EXPECT_EQ(answer.exit_code, 0) << answer.err;
  EXPECT_EQ(answer.out, R"({"x":100.0,"y":50.0,"width":1280.0,"height":720.0,"scale":1.5,"foreground":true})" "\n");
}

}  // namespace
}  // namespace lv::game_window
