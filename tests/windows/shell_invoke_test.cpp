// lv-shell-invoke end to end: the real shell with the program's web interface over the stand-in
// game, the fake client and live runners as separate processes, on an X server of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "app/child_process.h"
#include "app/private_display.h"
#include "commands/json.h"
#include "fakes/game/stand_in_game.h"
#include "support/release_smoke_snapshot.h"
#include "x11_desktop.h"

namespace lv::windows {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Child;
using testing_support::eventually;

void write_file(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::trunc) << text; }

// Waits for the child's next stdout line after `seen` lines. The limit only ends a wait for a line
// that never comes: the shell answers late while a busy machine starves its web processes.
std::optional<std::string> line_after(Child& child, std::size_t seen, std::chrono::milliseconds limit = 90s) {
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

// Asks the game-flow phase until the client answers it, counting the tool's lines in `answered`.
// A fake client starved on a busy machine can miss the client link's connection time-out, and the
// tool then answers null, as the program must; only a phase answer ends the asking early.
std::optional<std::string> phase_answer(Child& tool, std::size_t& answered, std::chrono::milliseconds limit = 90s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::optional<std::string> answer;
  do {
    tool.send("get_gameflow_phase\n");
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    answer = line_after(tool, answered++, std::max(left, std::chrono::milliseconds(0)));
  } while (answer && *answer == R"({"ok":true,"value":null})" && std::chrono::steady_clock::now() < deadline);
  return answer;
}

class ShellInvoke : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start: " << display.failures();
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
    EXPECT_TRUE(eventually([&] { return child->so_far().out.find("ready") != std::string::npos; }, 60s))
        << program << ": " << child->so_far().err;
    return child;
  }

  // The tool's environment on this display, with the test's own data folders.
  std::vector<std::string> tool_environment(std::map<std::string, std::optional<std::string>> changes = {}) {
    changes.emplace("DISPLAY", display.name());
    changes.emplace("WINEPREFIX", (root / "wine").string());
    changes.emplace("LOCALAPPDATA", (root / "appdata").string());
    changes.emplace("LUMENVAULT_RELEASE_SMOKE", std::nullopt);
    changes.emplace("WEBKIT_DISABLE_DMABUF_RENDERER", "1");
    changes.emplace("LIBGL_ALWAYS_SOFTWARE", "1");
    return testing_support::environment_with(changes);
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

  // A pass every 250 ms in place of the program's 4 s: what a pass does shows without waiting for it.
  Child tool(LV_SHELL_INVOKE, {"--watcher", "--watcher-period", "250"},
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

  // The phase ends: the watcher's next pass closes the loading window.
  write_file(root / "control.json", R"({"phase":"None"})");
  EXPECT_TRUE(eventually([&] { return desktop.find_by_role("loading") == 0; }, 60s));
  EXPECT_NE(desktop.find_by_role("overlay-skill"), 0u) << "preview keeps the overlays";

  // Closing an overlay hides it first; its window is gone from the display.
  EXPECT_EQ(ask(R"(close_overlay {"label":"overlay-skill"})"), ok_null);
  EXPECT_TRUE(eventually([&] { return desktop.find_by_role("overlay-skill") == 0; }, 10s));
  EXPECT_EQ(ask(R"(close_overlay {"label":"overlay-skill"})"), ok_null) << "nothing left to close";

  tool.close_input();
  EXPECT_EQ(tool.wait(20s).exit_code, 0) << tool.so_far().err;
}

// The requests the fake client logged, by target.
std::vector<std::string> logged_targets(const fs::path& log) {
  std::vector<std::string> targets;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    const Json request = Json::parse(line, nullptr, false);
    if (request.is_object()) targets.push_back(request.value("target", ""));
  }
  return targets;
}

TEST_F(ShellInvoke, TheMainWindowRunsTheWebInterfaceOnlyWhenAskedTo) {
  write_file(root / "control.json", R"({"phase":"ChampSelect"})");
  for (const bool app_page : {true, false}) {
    SCOPED_TRACE(app_page ? "--app-page" : "blank");
    const fs::path log = root / (app_page ? "app.log" : "blank.log");
    auto client = start_runner(LV_FAKE_CLIENT_RUNNER, {"--wine-prefix", (root / "wine").string(), "--control",
                                                       (root / "control.json").string(), "--log", log.string()});
    Child tool(LV_SHELL_INVOKE, app_page ? std::vector<std::string>{"--app-page"} : std::vector<std::string>{},
               tool_environment(), true);
    std::size_t answered = 0;
    ASSERT_EQ(phase_answer(tool, answered).value_or(tool.so_far().err), R"({"ok":true,"value":"ChampSelect"})");
    const auto only_the_command = [&] {
      const auto targets = logged_targets(log);
      return std::all_of(targets.begin(), targets.end(),
                         [](const std::string& target) { return target == "/lol-gameflow/v1/gameflow-phase"; });
    };
    if (app_page) {
      // The web interface asks the client for more than the phase on its own.
      EXPECT_TRUE(eventually([&] { return !only_the_command(); }, 60s));
    }
    tool.send("get_gameflow_phase\n");
    ASSERT_TRUE(line_after(tool, answered));
    tool.close_input();
    EXPECT_EQ(tool.wait(20s).exit_code, 0) << tool.so_far().err;
    if (!app_page) {
      EXPECT_TRUE(only_the_command()) << testing::PrintToString(logged_targets(log));
    }
  }
}

TEST_F(ShellInvoke, ARecordsFieldGivenTwiceIsRefusedAsThePageBridgeRefusesIt) {
  Child tool(LV_SHELL_INVOKE, {}, tool_environment(), true);
  tool.send(R"(release_smoke_report {"surface":"main","snapshot":{"schema":1,"schema":2}})"
            "\n");
  const auto answer = line_after(tool, 0);
  ASSERT_TRUE(answer) << tool.so_far().err;
  EXPECT_EQ(Json::parse(*answer, nullptr, false).value("error", ""),
            "invalid args `snapshot` for command `release_smoke_report`: duplicate field `schema`");
  tool.close_input();
  EXPECT_EQ(tool.wait(20s).exit_code, 0) << tool.so_far().err;
}

// A self-test report the verdict accepts, for one of the main window's two surfaces.
std::string passing_report(const char* surface) {
  return "release_smoke_report " +
         Json{{"surface", surface}, {"snapshot", testing_support::valid_release_smoke_snapshot()}}.dump() + "\n";
}

TEST_F(ShellInvoke, TheToolEndsWithTheShellAfterTheSelfTestVerdict) {
  std::string pattern = (fs::temp_directory_path() / "lumenvault-release-smoke-XXXXXX").string();
  const fs::path smoke_root = ::mkdtemp(pattern.data());
  Child tool(LV_SHELL_INVOKE, {},
             tool_environment({{"LUMENVAULT_RELEASE_SMOKE", "1"}, {"LUMENVAULT_RELEASE_SMOKE_ROOT", smoke_root.string()}}),
             true);
  // Both surfaces report the same state round after round until the verdict passes (it needs some
  // seconds of agreement) and the shell ends; the tool's input stays open all along.
  std::size_t sent = 0;
  const bool ended = eventually(
      [&] {
        if (!tool.running()) return true;
        if (sent == 0 || line_after(tool, sent - 1, 0ms)) {
          tool.send(passing_report(sent % 2 == 0 ? "main" : "draft"));
          ++sent;
        }
        return false;
      },
      90s);
  ASSERT_TRUE(ended) << "still running after " << sent << " reports; stderr: " << tool.so_far().err;
  EXPECT_EQ(tool.wait(5s).exit_code, 0) << tool.so_far().err;
  EXPECT_TRUE(fs::exists(smoke_root / "webview-result.json"));
  std::error_code ignored;
  fs::remove_all(smoke_root, ignored);
}

}  // namespace
}  // namespace lv::windows
