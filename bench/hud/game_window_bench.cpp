// The game probe on every HUD tick and the present-mode scan behind its cache.
// find_game_window_rect runs against the stand-in game on an X server of the bench's own, with the
// game in front and with the game behind 50 other windows (aim: 1 ms or less). The scan lists the
// 48 fixed install folders (all present, all empty) plus the running game's, whose session holds a
// 5 MB renderer log; a plain read of that file runs beside it as the floor (aim: 20 ms or less).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "app/private_display.h"
#include "fakes/game/desktop_control.h"
#include "fakes/game/fake_desktop.h"
#include "fakes/game/game_log_tree.h"
#include "fakes/game/stand_in_game.h"
#include "game_window/game_window.h"
#include "hud/feed/game_logs.h"
#include "hud/feed/present_mode.h"
#include "util/atomic_file.h"

namespace {
namespace fs = std::filesystem;
using lv::game_window::find_game_window_rect;

struct BenchDesktop {
  lv::testing_support::PrivateDisplay display;
  std::unique_ptr<lv::fakes::DesktopControl> control;
  std::unique_ptr<lv::fakes::StandInGame> game;
  std::vector<std::uint64_t> others;
};

BenchDesktop& bench_desktop() {
  static BenchDesktop desktop;
  return desktop;
}

bool start_game(benchmark::State& state) {
  BenchDesktop& desktop = bench_desktop();
  if (desktop.game) return true;
  setenv("DISPLAY", desktop.display.name().c_str(), 1);
  desktop.control = lv::fakes::DesktopControl::open(desktop.display.name());
  desktop.game = lv::fakes::StandInGame::start(
      {.display = desktop.display.name(), .take_focus = true,
       .argv0 = "C:\\Riot Games\\League of Legends\\Game\\League of Legends.exe"});
  if (!desktop.control || !desktop.game) {
    state.SkipWithError("no X server or stand-in game");
    return false;
  }
  return true;
}

void ProbeGameInFront(benchmark::State& state) {
  if (!start_game(state)) return;
  bench_desktop().control->focus(bench_desktop().game->window());
  for (auto _ : state) benchmark::DoNotOptimize(find_game_window_rect());
  if (auto found = find_game_window_rect(); !found || !found->foreground) state.SkipWithError("game not in front");
}
BENCHMARK(ProbeGameInFront)->Unit(benchmark::kMicrosecond);

void ProbeGameBehind50Windows(benchmark::State& state) {
  if (!start_game(state)) return;
  BenchDesktop& desktop = bench_desktop();
  while (desktop.others.size() < 50)
    desktop.others.push_back(desktop.control->add_window("Window " + std::to_string(desktop.others.size()), 0, 0, 900, 600));
  desktop.control->focus(desktop.others.back());
  for (auto _ : state) benchmark::DoNotOptimize(find_game_window_rect());
  if (auto found = find_game_window_rect(); !found || found->foreground) state.SkipWithError("game not behind");
}
BENCHMARK(ProbeGameBehind50Windows)->Unit(benchmark::kMicrosecond);

// A Wine prefix with every fixed GameLogs folder present and empty, and the running game's own
// install (off the fixed places) holding one session with a 5 MB log whose key line is near its end.
struct LogTree {
  fs::path root;
  fs::path log;
  lv::fakes::FakeDesktop desktop;
};

LogTree& log_tree() {
  static LogTree tree = [] {
    LogTree made;
    std::string pattern = (fs::temp_directory_path() / "lv-present-mode-bench-XXXXXX").string();
    made.root = mkdtemp(pattern.data());
    setenv("WINEPREFIX", (made.root / "wine").c_str(), 1);
    for (const auto& folder : lv::hud::game_log_folder_candidates(std::nullopt)) fs::create_directories(folder);
    std::string text;
    text.reserve(5 << 20);
    while (text.size() < (5u << 20) - 4096)
      text += "001234.567| ALWAYS| r3d: frame stats avg 6.94 ms, min 6.10 ms, max 9.80 ms, draw calls 2143\r\n";
    text += lv::fakes::renderer_log_text("FullscreenExclusive");
    const fs::path logs = made.root / "wine" / "drive_e" / "Games" / "LoL" / "Logs" / "GameLogs";
    made.log = lv::fakes::write_game_log(logs, "2024-05-02T09-00-00", text);
    auto game = lv::fakes::fake_game_window(1);
    game.image = "E:\\Games\\LoL\\Game\\League of Legends.exe";
    made.desktop.add(game);
    return made;
  }();
  return tree;
}

void PresentModeScan(benchmark::State& state) {
  LogTree& tree = log_tree();
  lv::platform::testing::set_desktop(&tree.desktop);
  for (auto _ : state) {
    lv::hud::testing::reset_present_mode_cache();
    benchmark::DoNotOptimize(lv::hud::detect_present_mode());
  }
  if (lv::hud::detect_present_mode() != "FullscreenExclusive") state.SkipWithError("wrong mode");
  lv::platform::testing::set_desktop(nullptr);
}
BENCHMARK(PresentModeScan)->Unit(benchmark::kMillisecond);

void PlainReadOfTheLog(benchmark::State& state) {
  const LogTree& tree = log_tree();
  for (auto _ : state) benchmark::DoNotOptimize(lv::read_file(tree.log));
}
BENCHMARK(PlainReadOfTheLog)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code error;
  if (!log_tree().root.empty()) fs::remove_all(log_tree().root, error);
  // The stand-in game and the X server end with the process's statics.
  return 0;
}
