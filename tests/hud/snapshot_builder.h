#pragma once
// Live snapshots made in a test, for the HUD model's figures.
#include <optional>
#include <string>
#include <vector>

#include "live/champion_keys.h"
#include "live/snapshot.h"

namespace lv::hud::testing {

inline live::LivePlayer player(std::string champion, std::string team, std::string position = "",
                               bool is_local = false) {
  live::LivePlayer out;
  // Keyed as the parse keys a player whose raw name the game left out.
  out.champion_key = live::champion_key_of(std::nullopt, champion);
  out.champion = std::move(champion);
  out.team = std::move(team);
  out.position = std::move(position);
  out.is_local = is_local;
  out.inventory_known = true;
  return out;
}

// A running match at `game_time` in `mode`, with the local player first when one is given.
inline live::LiveGameSnapshot match(double game_time, std::string mode = "CLASSIC",
                                    std::vector<live::LivePlayer> players = {},
                                    std::vector<live::ObjectiveEvent> events = {}) {
  live::LiveGameSnapshot snapshot;
  snapshot.overlay.in_game = true;
  snapshot.overlay.game_mode = mode;
  snapshot.overlay.game_time = game_time;
  snapshot.roster.in_game = true;
  snapshot.roster.game_mode = mode;
  snapshot.roster.game_time = game_time;
  snapshot.roster.players = std::move(players);
  snapshot.objectives = std::move(events);
  return snapshot;
}

inline live::ObjectiveEvent event(std::string kind, double game_time, std::optional<std::string> team = "ally",
                                  std::optional<std::string> subtype = std::nullopt) {
  return live::ObjectiveEvent{std::move(kind), std::move(subtype), std::move(team), game_time};
}

// Five ORDER and five CHAOS players on the five positions, the local one on ORDER's mid.
inline std::vector<live::LivePlayer> two_full_teams() {
  const char* positions[] = {"TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"};
  const char* order[] = {"Garen", "Lee Sin", "Ahri", "Jinx", "Thresh"};
  const char* chaos[] = {"Darius", "Kha'Zix", "Syndra", "Caitlyn", "Lulu"};
  std::vector<live::LivePlayer> players;
  for (int i = 0; i < 5; ++i) players.push_back(player(order[i], "ORDER", positions[i], i == 2));
  for (int i = 0; i < 5; ++i) players.push_back(player(chaos[i], "CHAOS", positions[i]));
  return players;
}

}  // namespace lv::hud::testing
