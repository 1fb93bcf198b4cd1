// One HUD tick as the program runs it: the model pass over a ten-player snapshot with 200 events,
// then the render pass into real panel windows at 1920 x 1080. Beside it the unchanged tick (the
// frame key ends the pass), and a ten-minute match replayed at 100 ms ticks with its mean and
// 99th percentile per tick. Goals: a full tick well under 2 ms, an unchanged one under 0.2 ms.
// Needs an X display (xvfb-run).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "fakes/game/fake_desktop.h"
#include "full_match.h"
#include "hud/model/hud_model.h"
#include "hud/render/panel_windows.h"
#include "hud/render/render_pass.h"
#include "hud/state/hud_state.h"
#include "platform/key_state.h"
#include "platform/screen_size.h"

namespace {

using namespace lv;

// A focused 1920 x 1080 game window and no key held, for the life of the benchmark.
struct Desktop {
  Desktop() {
    desktop.add(fakes::fake_game_window(7));
    desktop.set_foreground(7);
    platform::testing::set_desktop(&desktop);
    platform::testing::set_key_state([](std::uint32_t) { return false; });
  }
  ~Desktop() {
    platform::testing::set_desktop(nullptr);
    platform::testing::set_key_state(nullptr);
    hud::close_panel_windows();
  }
  fakes::FakeDesktop desktop;
};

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

void BM_FullTick(benchmark::State& state) {
  Desktop desktop;
  const live::LiveGameSnapshot snapshot = bench::full_match();
  hud::HudModelState model;
  for (auto _ : state) {
    forget_painted();
    const hud::HudFrame frame = model_tick(snapshot, model);
    benchmark::DoNotOptimize(hud::render_hud(frame));
  }
}
BENCHMARK(BM_FullTick)->Unit(benchmark::kMicrosecond);

void BM_UnchangedTick(benchmark::State& state) {
  Desktop desktop;
  const live::LiveGameSnapshot snapshot = bench::full_match();
  hud::HudModelState model;
  hud::render_hud(model_tick(snapshot, model));
  for (auto _ : state) {
    const hud::HudFrame frame = model_tick(snapshot, model);
    benchmark::DoNotOptimize(hud::render_hud(frame));
  }
}
BENCHMARK(BM_UnchangedTick)->Unit(benchmark::kMicrosecond);

// The two halves of an unchanged tick apart: the model alone, and the pass that ends at the key.
void BM_ModelPassOnly(benchmark::State& state) {
  Desktop desktop;
  const live::LiveGameSnapshot snapshot = bench::full_match();
  hud::HudModelState model;
  for (auto _ : state) benchmark::DoNotOptimize(model_tick(snapshot, model));
}
BENCHMARK(BM_ModelPassOnly)->Unit(benchmark::kMicrosecond);

void BM_UnchangedRenderOnly(benchmark::State& state) {
  Desktop desktop;
  const live::LiveGameSnapshot snapshot = bench::full_match();
  hud::HudModelState model;
  const hud::HudFrame frame = model_tick(snapshot, model);
  hud::render_hud(frame);
  for (auto _ : state) benchmark::DoNotOptimize(hud::render_hud(frame));
}
BENCHMARK(BM_UnchangedRenderOnly)->Unit(benchmark::kMicrosecond);

// 6000 ticks of 100 ms from 20:00 on: the clock moves, so the bench repaints once a second.
void BM_TenMinuteMatch(benchmark::State& state) {
  Desktop desktop;
  live::LiveGameSnapshot snapshot = bench::full_match();
  std::vector<double> micros;
  for (auto _ : state) {
    hud::HudModelState model;
    micros.clear();
    for (int tick = 0; tick < 6000; ++tick) {
      snapshot.overlay.game_time = 1200.0 + tick * 0.1;
      snapshot.overlay.cs = 150 + tick / 100;
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(hud::render_hud(model_tick(snapshot, model)));
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::vector<double> sorted = micros;
  std::sort(sorted.begin(), sorted.end());
  state.counters["mean_us"] = std::accumulate(micros.begin(), micros.end(), 0.0) / static_cast<double>(micros.size());
  state.counters["p99_us"] = sorted[sorted.size() * 99 / 100];
  state.counters["max_us"] = sorted.back();
}
BENCHMARK(BM_TenMinuteMatch)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
