// One HUD tick's figures for a full match: timer rows, buff timers, creep score, lane, team and
// trinket figures over ten players and 200 objective events; beside it the champion name lookup
// alone. The whole model pass has 0.5 ms a tick.
#include <benchmark/benchmark.h>

#include "hud/champion_tables.h"
#include "hud/hud_model_state.h"
#include "hud/lane_figures.h"
#include "hud/team_figures.h"
#include "hud/trinket_figures.h"

namespace {

using namespace lv;

live::LiveGameSnapshot full_match() {
  live::LiveGameSnapshot snapshot;
  snapshot.overlay.in_game = true;
  snapshot.overlay.game_mode = "CLASSIC";
  snapshot.overlay.game_time = 1830.5;
  snapshot.overlay.local_known = true;
  snapshot.overlay.cs = 214;
  snapshot.overlay.map_terrain = "Infernal";
  snapshot.overlay.trinket_item_id = 3340;
  snapshot.overlay.trinket_count = 1;
  const char* champions[] = {"Garen", "Lee Sin", "Ahri", "Jinx", "Thresh", "Darius", "Kha'Zix", "Syndra", "Caitlyn", "Lulu"};
  const char* positions[] = {"TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"};
  for (int i = 0; i < 10; ++i) {
    live::LivePlayer player;
    player.champion = champions[i];
    player.team = i < 5 ? "ORDER" : "CHAOS";
    player.position = positions[i % 5];
    player.is_local = i == 2;
    player.is_dead = i == 7;
    player.level = 14;
    player.kills = i % 4;
    player.item_ids = {3031, 3006, 6672, 1038, 1055, 3340};
    player.inventory_known = true;
    snapshot.roster.players.push_back(player);
  }
  const char* kinds[] = {"tower", "dragon", "grubs", "herald", "baron", "inhibitor", "tower", "dragon"};
  for (int i = 0; i < 200; ++i) {
    live::ObjectiveEvent event;
    event.kind = kinds[i % 8];
    event.team = i % 3 == 0 ? "enemy" : "ally";
    event.game_time = 300.0 + i * 7.5;
    if (event.kind == "inhibitor") event.subtype = i % 2 ? "Barracks_TChaos_L1_P1_3468090163" : "Barracks_T1_C1";
    if (event.kind == "dragon") event.subtype = "Fire";
    snapshot.objectives.push_back(event);
  }
  return snapshot;
}

void BM_FiguresOfOneTick(benchmark::State& state) {
  const live::LiveGameSnapshot snapshot = full_match();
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
