/*
 * Runs the lv-invoke program as a child process and compares the exact line of JSON it prints. The
 * single test goes through the answers in order, each building on the logs and the game left by
 * the one before: no game, a game without a log, the same game with its log, and finally a log
 * alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/private_display.h"
#include "fakes/game/game_log_tree.h"
#include "fakes/game/stand_in_game.h"

namespace lv::hud {
namespace {
namespace fs = std::filesystem;
using testing_support::environment_with;

// get_native_hud_compatibility through lv-invoke, as the settings page reaches it, with real log
// folders under a Wine prefix and, for one answer, the stand-in game on an X server of its own.
class CompatibilityInvoke : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lv-compatibility-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(root_, error);
  }
  testing_support::ChildResult invoke(std::optional<std::string> display) {
    // Both folders lie under the test's own root, so game logs already on the machine cannot
    // change the answer.
    return testing_support::run_child(LV_INVOKE_PATH, {"get_native_hud_compatibility"},
                                      environment_with({{"WINEPREFIX", (root_ / "wine").string()},
                                                        {"LOCALAPPDATA", (root_ / "appdata").string()},
                                                        {"LUMENVAULT_RELEASE_SMOKE", std::nullopt},
                                                        {"DISPLAY", display}}));
  }
  fs::path root_;
};

TEST_F(CompatibilityInvoke, AnswerShapes) {
  EXPECT_EQ(invoke(std::nullopt).out, R"({"presentMode":null,"exclusiveFullscreen":false,"modeDetectionFailed":false})" "\n");

  testing_support::PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start: " << display.failures();
  auto game = fakes::StandInGame::start(
      {.display = display.name(), .argv0 = "D:\\Games\\League of Legends\\Game\\League of Legends.exe"});
  ASSERT_TRUE(game);
  // The game runs but has no log yet, which counts as a failed detection. The call is still a
  // success, with exit code 0; without a game the same lack of logs was no failure.
  const auto failed = invoke(display.name());
  EXPECT_EQ(failed.exit_code, 0) << failed.err;
  EXPECT_EQ(failed.out, R"({"presentMode":null,"exclusiveFullscreen":false,"modeDetectionFailed":true})" "\n");

  // The running game's own install, off the usual folders, holds the log.
  const fs::path logs = root_ / "wine" / "drive_d" / "Games" / "League of Legends" / "Logs" / "GameLogs";
  // The game's path on D: corresponds to drive_d under the prefix, and the logs lie beside its
  // Game folder.
  fakes::write_game_log(logs, "2024-05-02T09-00-00", fakes::renderer_log_text("FullscreenExclusive"));
  EXPECT_EQ(invoke(display.name()).out,
            R"({"presentMode":"FullscreenExclusive","exclusiveFullscreen":true,"modeDetectionFailed":false})" "\n");
  // With the game gone no process points to the install on D:, so the answer has to come from the
  // newer log in the usual folder on C:.
  game.reset();
  fakes::write_game_log(fakes::install_game_logs(root_ / "wine", 'c'), "2024-05-03T09-00-00",
                        fakes::renderer_log_text("Windowed"));
  EXPECT_EQ(invoke(display.name()).out,
            R"({"presentMode":"Windowed","exclusiveFullscreen":false,"modeDetectionFailed":false})" "\n");
}

}  // namespace
}  // namespace lv::hud
