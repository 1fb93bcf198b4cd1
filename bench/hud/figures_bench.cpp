// One HUD tick's figures for a full match: timer rows, buff timers, creep score, lane, team and
// trinket figures over ten players and 200 objective events; beside it the champion name lookup
// alone. The whole model pass has 0.5 ms a tick.
#include <benchmark/benchmark.h>

#include "full_match.h"
#include "hud/figures/lane_figures.h"
#include "hud/figures/team_figures.h"
#include "hud/figures/trinket_figures.h"
#include "hud/model/hud_model_state.h"
#include "hud/tables/champion_tables.h"

namespace {

using namespace lv;

void BM_FiguresOfOneTick(benchmark::State& state) {
  const live::LiveGameSnapshot snapshot = bench::full_match();
  const hud::HudModules modules;
  const lcu::GameHudSettings settings;
  hud::HudModelState model;
  for (auto _ : state) {
    auto buffs = hud::buff_timers_of_tick(snapshot, model.buff_entries);
    auto objectives = hud::objective_figures(snapshot, modules, model.relic_tracker);
    auto cs = hud::creep_score_figures(snapshot, modules, false, model.cs_history);
    auto lane = hud::lane_figures(snapshot, false);
    auto team = hud::team_figures(snapshot, settings, false);
    auto ward = hud::trinket_figures(snapshot, false, model.trinket_tracker);
    benchmark::DoNotOptimize(buffs);
    benchmark::DoNotOptimize(objectives);
    benchmark::DoNotOptimize(cs);
    benchmark::DoNotOptimize(lane);
    benchmark::DoNotOptimize(team);
    benchmark::DoNotOptimize(ward);
  }
}
BENCHMARK(BM_FiguresOfOneTick)->Unit(benchmark::kMicrosecond);

void BM_ResolveChampionKey(benchmark::State& state) {
  const char* names[] = {"Kai'Sa", "Lee Sin", "Nunu & Willump", "Wukong", "Ahri", "Nobody"};
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(hud::resolve_champion_key(names[index++ % 6]));
  }
}
BENCHMARK(BM_ResolveChampionKey);

}  // namespace
