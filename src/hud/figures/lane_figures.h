#pragma once
// The bench panel's figures of one HUD tick: the player's creep score and its per-minute history,
// the score line, and the comparisons with the lane opponent.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hud/figures/player_groups.h"
#include "hud/state/hud_state.h"
#include "live/snapshot.h"

namespace lv::hud {

inline constexpr std::size_t CS_HISTORY_LIMIT = 24;

struct CreepScoreFigures {
  std::optional<std::int64_t> cs;
  std::optional<double> cs_per_min;
  // The history as the frame carries it: empty with the cs switch off or no creep score.
  std::vector<double> cs_history;
  bool operator==(const CreepScoreFigures&) const = default;
};

struct LaneFigures {
  std::optional<std::int64_t> cs_diff;
  std::optional<double> opponent_cs_per_min;
  std::optional<std::int64_t> items_gold;
  std::optional<std::int64_t> opponent_items_gold;
  std::optional<double> kill_participation;
  std::optional<double> opponent_kill_participation;
  std::optional<double> opponent_kda;
  std::optional<std::int64_t> opponent_level;
  std::optional<std::int64_t> kills;
  std::optional<std::int64_t> deaths;
  std::optional<std::int64_t> assists;
  std::vector<std::int64_t> item_ids;
  std::optional<std::string> opponent_champion;
  bool operator==(const LaneFigures&) const = default;
};

// Creep score per minute of game clock; 0 during the first minute.
double per_minute(std::int64_t count, double game_time);

// Own creep score and per-minute rate; in a valid tick a changed rate (one decimal) joins the
// history, which keeps its last 24 samples. `modules` are the switches as applied.
CreepScoreFigures creep_score_figures(const live::LiveGameSnapshot& snapshot, const HudModules& modules, bool force,
                                      std::vector<double>& cs_history);

// The local player's lane: its own position, or the one position its five-player team leaves
// free. None without a local player.
std::optional<std::string> local_position(const PlayerGroups& groups);
// The first enemy on the local player's position.
const live::LivePlayer* lane_opponent(const PlayerGroups& groups);

LaneFigures lane_figures(const live::LiveGameSnapshot& snapshot, bool force);

}  // namespace lv::hud
