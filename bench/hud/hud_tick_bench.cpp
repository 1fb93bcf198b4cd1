// One HUD tick as the program runs it, on the real path: a private X server with the stand-in game
// window focused at 1920 x 1080, the real game-window probe and key state, the model pass over a
// ten-player snapshot with 200 events, then the render pass into real panel windows.
// - Full tick: the probe's kept answer and every panel's content are forgotten first, so the tick
//   probes the desktop, repaints and presents every shown panel.
// - Unchanged tick: nothing changed since the last tick (the probe answers from what it keeps, the
//   frame key ends the pass); beside it the same tick with the probe asking the desktop afresh.
// - A ten-minute match replayed at 100 ms ticks: the clock moves, so the bench repaints once a
//   second.
// Each reports wall time (mean, p99) and this process's CPU time per tick; the replay also its
// share of one core over the ten minutes it stands for. Goals: unchanged at most 0.2 ms wall, full
// at most 1 ms mean and 2.5 ms p99, the replay at most 1 % of a core. Needs Xvfb.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <numeric>
#include <vector>

#include "app/private_display.h"
#include "fakes/game/desktop_control.h"
#include "fakes/game/stand_in_game.h"
#include "full_match.h"
#include "game_window/game_window.h"
#include "hud/model/hud_model.h"
#include "hud/render/panel_windows.h"
#include "hud/render/render_pass.h"
#include "hud/state/hud_state.h"

namespace {

using namespace lv;

// The X server, the stand-in game in front and the desktop control, for the whole process.
struct RealDesktop {
  testing_support::PrivateDisplay display{"1920x1080x24"};
  std::unique_ptr<fakes::DesktopControl> control;
  std::unique_ptr<fakes::StandInGame> game;
};

RealDesktop* real_desktop() {
  static RealDesktop desktop;
  if (!desktop.game && !desktop.display.name().empty()) {
    setenv("DISPLAY", desktop.display.name().c_str(), 1);
    desktop.control = fakes::DesktopControl::open(desktop.display.name());
    fakes::StandInGameOptions in_front;
    in_front.display = desktop.display.name();
    in_front.width = 1920;
    in_front.height = 1080;
    in_front.take_focus = true;
    in_front.argv0 = fakes::GAME_AS_WINE_SHOWS_IT;
    desktop.game = fakes::StandInGame::start(in_front);
  }
  if (!desktop.control || !desktop.game) return nullptr;
  desktop.control->focus(desktop.game->window());
  return &desktop;
}

double process_cpu_micros() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double wall_micros() {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

hud::HudFrame model_tick(const live::LiveGameSnapshot& snapshot, hud::HudModelState& state) {
  hud::HudFrame frame;
  hud::update_native_hud(frame, snapshot, lcu::GameHudSettings{}, state, std::string("Windowed"));
  return frame;
}

// Forgets every panel's content, so the pass repaints and presents all shown panels.
void forget_painted() {
  hud::clear_last_frame_key();
  if (auto keys = hud::HUD_PANEL_KEYS().lock()) (*keys)->clear();
}

// Wall and CPU time of each tick, reported as counters.
struct TickTimes {
  std::vector<double> wall;
  double cpu_total = 0;

  void report(benchmark::State& state) const {
    if (wall.empty()) return;
    std::vector<double> sorted = wall;
    std::sort(sorted.begin(), sorted.end());
    const double count = static_cast<double>(wall.size());
    state.counters["mean_us"] = std::accumulate(wall.begin(), wall.end(), 0.0) / count;
    state.counters["p99_us"] = sorted[sorted.size() * 99 / 100];
    state.counters["max_us"] = sorted.back();
    state.counters["cpu_us"] = cpu_total / count;
  }
};

template <class Tick>
void timed(TickTimes& times, Tick tick) {
  const double cpu = process_cpu_micros();
  const double start = wall_micros();
  tick();
  times.wall.push_back(wall_micros() - start);
  times.cpu_total += process_cpu_micros() - cpu;
}

void BM_FullTick(benchmark::State& state) {
  if (real_desktop() == nullptr) return state.SkipWithError("no X server or stand-in game");
  const live::LiveGameSnapshot snapshot = bench::full_match();
  hud::HudModelState model;
  TickTimes times;
  for (auto _ : state) {
    timed(times, [&] {
      game_window::testing::forget_kept_answer();
      forget_painted();
      benchmark::DoNotOptimize(hud::render_hud(model_tick(snapshot, model)));
    });
  }
  times.report(state);
}
BENCHMARK(BM_FullTick)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_UnchangedTick(benchmark::State& state) {
  if (real_desktop() == nullptr) return state.SkipWithError("no X server or stand-in game");
  const live::LiveGameSnapshot snapshot = bench::full_match();
  hud::HudModelState model;
  hud::render_hud(model_tick(snapshot, model));
  TickTimes times;
  for (auto _ : state) timed(times, [&] { benchmark::DoNotOptimize(hud::render_hud(model_tick(snapshot, model))); });
  times.report(state);
}
BENCHMARK(BM_UnchangedTick)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// An unchanged tick whose probe asks the desktop afresh, as every tick did before the probe kept
// its answer: the figure the unchanged tick is compared with.
void BM_UnchangedTickProbingAfresh(benchmark::State& state) {
  if (real_desktop() == nullptr) return state.SkipWithError("no X server or stand-in game");
  const live::LiveGameSnapshot snapshot = bench::full_match();
  hud::HudModelState model;
  hud::render_hud(model_tick(snapshot, model));
  TickTimes times;
  for (auto _ : state) {
    timed(times, [&] {
      game_window::testing::forget_kept_answer();
      benchmark::DoNotOptimize(hud::render_hud(model_tick(snapshot, model)));
    });
  }
  times.report(state);
}
BENCHMARK(BM_UnchangedTickProbingAfresh)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The probe alone: from what it keeps, and afresh after a change.
void BM_ProbeKept(benchmark::State& state) {
  if (real_desktop() == nullptr) return state.SkipWithError("no X server or stand-in game");
  game_window::find_game_window_rect();
  for (auto _ : state) benchmark::DoNotOptimize(game_window::find_game_window_rect());
}
BENCHMARK(BM_ProbeKept)->Unit(benchmark::kMicrosecond);

void BM_ProbeAfresh(benchmark::State& state) {
  if (real_desktop() == nullptr) return state.SkipWithError("no X server or stand-in game");
  for (auto _ : state) {
    game_window::testing::forget_kept_answer();
    benchmark::DoNotOptimize(game_window::find_game_window_rect());
  }
}
BENCHMARK(BM_ProbeAfresh)->Unit(benchmark::kMicrosecond);

// 6000 ticks of 100 ms from 20:00 on, as the feed makes them during ten minutes of a match.
void BM_TenMinuteMatch(benchmark::State& state) {
  if (real_desktop() == nullptr) return state.SkipWithError("no X server or stand-in game");
  live::LiveGameSnapshot snapshot = bench::full_match();
  TickTimes times;
  for (auto _ : state) {
    hud::HudModelState model;
    times = TickTimes{};
    for (int tick = 0; tick < 6000; ++tick) {
      snapshot.overlay.game_time = 1200.0 + tick * 0.1;
      snapshot.overlay.cs = 150 + tick / 100;
      timed(times, [&] { benchmark::DoNotOptimize(hud::render_hud(model_tick(snapshot, model))); });
    }
  }
  times.report(state);
  // The share of one core: the CPU time the ticks took over the ten minutes of match they stand for.
  state.counters["core_percent"] = times.cpu_total / (600.0 * 1e6) * 100.0;
}
BENCHMARK(BM_TenMinuteMatch)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  lv::hud::close_panel_windows();
  // The stand-in game and the X server end with the process's statics.
  return 0;
}
