// lv-shell-invoke end to end: the real shell with the program's web interface over the stand-in
// game, the fake client and live runners as separate processes, on an X server of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/child_process.h"
#include "app/private_display.h"
#include "commands/json.h"
#include "fakes/game/stand_in_game.h"
#include "x11_desktop.h"

namespace lv::windows {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Child;
using testing_support::eventually;

void write_file(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::trunc) << text; }

// Waits for the child's next stdout line after `seen` lines.
std::optional<std::string> line_after(Child& child, std::size_t seen, std::chrono::milliseconds limit = 30s) {
  std::optional<std::string> line;
  eventually(
      [&] {
        const std::string& out = child.so_far().out;
        std::size_t start = 0;
        for (std::size_t i = 0; i < seen; ++i) {
          start = out.find('\n', start);
          if (start == std::string::npos) return false;
          ++start;
        }
        const std::size_t end = out.find('\n', start);
        if (end == std::string::npos) return false;
        line = out.substr(start, end - start);
        return true;
      },
      limit);
  return line;
}

class ShellInvoke : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(display.name().empty());
    std::string pattern = (fs::temp_directory_path() / "lv-shell-invoke-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    fs::create_directories(root / "wine");
    fs::create_directories(root / "appdata");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  std::unique_ptr<Child> start_runner(const std::string& program, const std::vector<std::string>& arguments) {
    auto child = std::make_unique<Child>(program, arguments, testing_support::environment_with({}));
    EXPECT_TRUE(eventually([&] { return child->so_far().out.find("ready") != std::string::npos; }, 10s))
        << program << ": " << child->so_far().err;
    return child;
  }

  testing_support::PrivateDisplay display{"1920x1080x24"};
  fs::path root;
};

TEST_F(ShellInvoke, WindowsOpenPlaceCloseLetClicksThroughAndTheWatcherEndsTheLoadingWindow) {
  write_file(root / "control.json",
             R"({"phase":"InProgress","gameSettings":{"HUD":{"GlobalScale":0.0,"MinimapScale":1.0}}})");
  auto client =
      start_runner(LV_FAKE_CLIENT_RUNNER, {"--wine-prefix", (root / "wine").string(), "--control",
                                           (root / "control.json").string(), "--log", (root / "client.log").string()});
  auto live = start_runner(LV_FAKE_LIVE_RUNNER,
                           {"--document", (root / "live.json").string(), "--log", (root / "live.log").string()});
  fakes::StandInGameOptions shown_game;
  shown_game.display = display.name();
  shown_game.width = 1920;
  shown_game.height = 1080;
  shown_game.take_focus = true;
  shown_game.argv0 = "C:\\Riot Games\\League of Legends\\Game\\League of Legends.exe";
  auto game = fakes::StandInGame::start(shown_game);
  ASSERT_TRUE(game);
  test::X11Desktop desktop(display.name());

  Child tool(LV_SHELL_INVOKE, {"--watcher"},
             testing_support::environment_with({{"DISPLAY", display.name()},
                                                {"WINEPREFIX", (root / "wine").string()},
                                                {"LOCALAPPDATA", (root / "appdata").string()},
                                                {"WEBVIEW2_USER_DATA_FOLDER", (root / "profile").string()},
                                                {"LUMENVAULT_HUD_PREVIEW", "1"},
                                                {"LUMENVAULT_HUD_CLICKTHROUGH", std::nullopt},
                                                {"WEBKIT_DISABLE_DMABUF_RENDERER", "1"},
                                                {"LIBGL_ALWAYS_SOFTWARE", "1"}}),
             true);
  std::size_t answered = 0;
  const auto ask = [&](const std::string& line) {
    tool.send(line + "\n");
    auto answer = line_after(tool, answered++);
    return answer ? Json::parse(*answer, nullptr, false) : Json("no answer; stderr: " + tool.so_far().err);
  };
  const Json ok_null = Json::parse(R"({"ok":true,"value":null})");

  EXPECT_EQ(ask("open_loading_window"), ok_null);
  std::uint64_t loading = 0;
  ASSERT_TRUE(eventually(
      [&] {
        loading = desktop.find_by_role("loading");
        auto box = desktop.box(loading);
        return loading != 0 && box && box->mapped && box->x == 220 && box->y == 216 && box->width == 1480 &&
               box->height == 648;
      },
      10s));
  game->clicks(0ms);
  desktop.click(960, 540);
  EXPECT_EQ(game->clicks(3000ms), (std::vector<std::pair<int, int>>{{960, 540}}));

  EXPECT_EQ(ask(R"(open_overlay {"label":"overlay-skill"})"), ok_null);
  EXPECT_EQ(ask(R"(position_overlay {"corner":"skill-R","label":"overlay-skill"})"), ok_null);
  std::uint64_t skill = 0;
  ASSERT_TRUE(eventually(
      [&] {
        skill = desktop.find_by_role("overlay-skill");
        auto box = desktop.box(skill);
        return skill != 0 && box && box->mapped && box->x == 932 && box->y == 945 && box->width == 57 &&
               box->height == 76;
      },
      10s));
  game->clicks(0ms);
  desktop.click(960, 980);
  EXPECT_EQ(game->clicks(3000ms), (std::vector<std::pair<int, int>>{{960, 980}}));
  EXPECT_EQ(desktop.input_focus(), game->window());
  EXPECT_EQ(ask("hud_overlays_enabled"), Json::parse(R"({"ok":true,"value":true})"));
  EXPECT_EQ(ask(R"(open_patch_notes_window {"url":"http://www.leagueoflegends.com/"})"),
            Json::parse(R"({"ok":false,"error":"blocked: only leagueoflegends.com patch notes are allowed"})"));

  // The phase ends: the watcher closes the loading window within a pass or two.
  write_file(root / "control.json", R"({"phase":"None"})");
  EXPECT_TRUE(eventually([&] { return desktop.find_by_role("loading") == 0; }, 15s));
  EXPECT_NE(desktop.find_by_role("overlay-skill"), 0u) << "preview keeps the overlays";

  // Closing an overlay hides it first; its window is gone from the display.
  EXPECT_EQ(ask(R"(close_overlay {"label":"overlay-skill"})"), ok_null);
  EXPECT_TRUE(eventually([&] { return desktop.find_by_role("overlay-skill") == 0; }, 10s));
  EXPECT_EQ(ask(R"(close_overlay {"label":"overlay-skill"})"), ok_null) << "nothing left to close";

  tool.close_input();
  EXPECT_EQ(tool.wait(20s).exit_code, 0) << tool.so_far().err;
}

}  // namespace
}  // namespace lv::windows
