/*
 * Builds the same snapshot on every call, from constants and loop indexes alone, so that timings
 * from separate runs compare. The caller gets its own copy by value and may change it between
 * ticks, as the ten-minute replay does with the clock and creep score.
 */
#pragma once
// A late classic match as the benchmarks replay it: ten players with full inventories and 200
// objective events.
#include "live/champion_keys.h"
#include "live/snapshot.h"

namespace lv::bench {

inline live::LiveGameSnapshot full_match() {
  live::LiveGameSnapshot snapshot;
  snapshot.overlay.in_game = true;
  snapshot.overlay.game_mode = "CLASSIC";
  snapshot.overlay.game_time = 1830.5;
  snapshot.overlay.local_known = true;
  snapshot.overlay.cs = 214;
  snapshot.overlay.map_terrain = "Infernal";
  snapshot.overlay.trinket_item_id = 3340;
  snapshot.overlay.trinket_count = 1;
  const char* champions[] = {"Garen",  "Lee Sin", "Ahri",   "Jinx",    "Thresh",
                             "Darius", "Kha'Zix", "Syndra", "Caitlyn", "Lulu"};
  const char* positions[] = {"TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"};
  for (int i = 0; i < 10; ++i) {
    live::LivePlayer player;
    player.champion = champions[i];
    player.champion_key = live::champion_key_of(std::nullopt, champions[i]);
    player.team = i < 5 ? "ORDER" : "CHAOS";
    // Both teams run through the same five positions: i = 7 gives CHAOS and positions[2], MIDDLE,
    // so the one dead player stands opposite the local player, i = 2.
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
    // Times rise with the index and stay behind the match clock: the last event, i = 199, falls at
    // 300 + 1492.5 = 1792.5, before 1830.5. More than 205 events would pass it.
    event.game_time = 300.0 + i * 7.5;
    if (event.kind == "inhibitor") event.subtype = i % 2 ? "Barracks_TChaos_L1_P1_3468090163" : "Barracks_T1_C1";
    if (event.kind == "dragon") event.subtype = "Fire";
    snapshot.objectives.push_back(event);
  }
  return snapshot;
}

}  // namespace lv::bench
