/*
 * Derives the bench panel's player figures and lane comparisons from one live snapshot, or from
 * fixed sample values on a preview tick. creep_score_figures handles the farm rate and its sample
 * history, which the caller owns and passes in again on the next tick; lane_figures fills the rest
 * and keeps no state. The opponent comes from a chain: local_position settles the player's lane,
 * then lane_opponent looks for an enemy on it. When that chain finds nobody, the opponent's
 * figures stay unset rather than zero.
 */
#include "hud/figures/lane_figures.h"

#include <algorithm>
#include <cmath>

#include "hud/model/hud_tick.h"
#include "hud/model/preview_values.h"

namespace lv::hud {
namespace {

using live::LiveGameSnapshot;
using live::LivePlayer;

constexpr const char* LANE_POSITIONS[] = {"TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"};

// Share of the team's kills the player took part in, 0 to 100; none while the team has none.
std::optional<double> kill_participation(const LivePlayer& player, const PlayerGroups& groups) {
  // The player's own side supplies the total, so one function serves both the local player and the
  // opponent. Stopping below one kill also keeps the division from dividing by zero.
  const std::int64_t kills = is_order_team(player) ? team_kills(groups.order) : team_kills(groups.chaos);
  if (kills < 1) return std::nullopt;
  // 7 kills and 5 assists out of 20 team kills give 60; 3 and 8 out of 10 would give 110, which
  // the clamp holds at 100.
  const double share = static_cast<double>(player.kills + player.assists) / static_cast<double>(kills) * 100.0;
  return std::clamp(share, 0.0, 100.0);
}

LaneFigures preview_lane_figures() {
  LaneFigures figures;
  figures.kills = preview::KILLS;
  figures.deaths = preview::DEATHS;
  figures.assists = preview::ASSISTS;
  figures.item_ids.assign(preview::ITEM_IDS.begin(), preview::ITEM_IDS.end());
  figures.items_gold = preview::ITEMS_GOLD;
  figures.opponent_items_gold = preview::OPPONENT_ITEMS_GOLD;
  figures.cs_diff = preview::CS_DIFF;
  figures.opponent_cs_per_min = preview::OPPONENT_CS_PER_MIN;
  figures.kill_participation = preview::KILL_PARTICIPATION;
  figures.opponent_kill_participation = preview::OPPONENT_KILL_PARTICIPATION;
  figures.opponent_kda = preview::OPPONENT_KDA;
  figures.opponent_level = preview::OPPONENT_LEVEL;
  return figures;
}

}  // namespace

double per_minute(std::int64_t count, double game_time) {
  // 80 creeps at 600 s give 8.0. A missing clock, passed in as 0, gives 0 instead of a division by
  // zero.
  return game_time > 60.0 ? static_cast<double>(count) / (game_time / 60.0) : 0.0;
}

CreepScoreFigures creep_score_figures(const LiveGameSnapshot& snapshot, const HudModules& modules, bool force,
                                      std::vector<double>& cs_history) {
  CreepScoreFigures figures;
  const live::LiveOverlayState& overlay = snapshot.overlay;
  const bool valid = is_valid_tick(snapshot);
  if (is_preview_tick(snapshot, force)) {
    figures.cs = preview::CS;
    figures.cs_per_min = per_minute(preview::CS, preview::CS_GAME_TIME);
  } else if (overlay.local_known && overlay.cs) {
    figures.cs = *overlay.cs;
    figures.cs_per_min = per_minute(*overlay.cs, overlay.game_time.value_or(0.0));
  }

  if (valid && figures.cs && figures.cs_per_min && *figures.cs_per_min > 0) {
    // Rounding comes before the comparison, so 7.81 after 7.84 is the same 7.8 and adds nothing;
    // the history records changes of the rate, not ticks.
    const double sample = std::round(*figures.cs_per_min * 10.0) / 10.0;
    if (cs_history.empty() || cs_history.back() != sample) cs_history.push_back(sample);
    if (cs_history.size() > CS_HISTORY_LIMIT)
      cs_history.erase(cs_history.begin(), cs_history.end() - static_cast<std::ptrdiff_t>(CS_HISTORY_LIMIT));
  } else if (!valid && force && cs_history.empty()) {
    cs_history.assign(preview::CS_HISTORY.begin(), preview::CS_HISTORY.end());
  }
  // The switch affects only the copy in the figures; the caller's history keeps collecting while
  // it is off.
  if (modules.cs && figures.cs) figures.cs_history = cs_history;
  return figures;
}

std::optional<std::string> local_position(const PlayerGroups& groups) {
  if (groups.local == nullptr) return std::nullopt;
  if (auto own = normalized_position(*groups.local)) return own;
  const auto& team = groups.own();
  // Inference by elimination needs a full team with exactly four distinct known positions. TOP,
  // JUNGLE, MIDDLE and UTILITY leave BOTTOM; two players both on TOP leave only three distinct
  // ones, and the lane stays unknown.
  if (team.size() != 5) return std::nullopt;
  std::vector<std::string> taken;
  for (const LivePlayer* player : team) {
    if (auto position = normalized_position(*player)) taken.push_back(std::move(*position));
  }
  // Both std::unique and the binary search below rely on this order.
  std::sort(taken.begin(), taken.end());
  taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
  if (taken.size() != 4) return std::nullopt;
  for (const char* position : LANE_POSITIONS) {
    if (!std::binary_search(taken.begin(), taken.end(), std::string(position))) return std::string(position);
  }
  return std::nullopt;
}

const LivePlayer* lane_opponent(const PlayerGroups& groups) {
  const auto position = local_position(groups);
  if (!position) return nullptr;
  for (const LivePlayer* player : groups.enemy()) {
    if (normalized_position(*player) == position) return player;
  }
  return nullptr;
}

LaneFigures lane_figures(const LiveGameSnapshot& snapshot, bool force) {
  if (is_preview_tick(snapshot, force)) return preview_lane_figures();
  LaneFigures figures;
  const live::LiveOverlayState& overlay = snapshot.overlay;
  const double now = overlay.game_time.value_or(0.0);
  const PlayerGroups groups = player_groups(snapshot.roster.players);
  const LivePlayer* opponent = lane_opponent(groups);

  if (groups.local != nullptr) {
    figures.items_gold = inventory_value(*groups.local);
    figures.kill_participation = kill_participation(*groups.local, groups);
    figures.item_ids = groups.local->item_ids;
  }
  if (opponent != nullptr) {
    if (overlay.local_known && overlay.cs) figures.cs_diff = *overlay.cs - opponent->cs;
    figures.opponent_cs_per_min = per_minute(opponent->cs, now);
    figures.opponent_items_gold = inventory_value(*opponent);
    figures.opponent_kill_participation = kill_participation(*opponent, groups);
    // Zero deaths count as one, so 5 kills and 3 assists without a death give 8.0.
    figures.opponent_kda = static_cast<double>(opponent->kills + opponent->assists) /
                           static_cast<double>(std::max<std::int64_t>(opponent->deaths, 1));
    figures.opponent_level = opponent->level;
    figures.opponent_champion = opponent->champion;
  }
  // The score line comes from the overlay, not from the roster entry used above, so it can be set
  // even when the roster has no local player.
  if (overlay.local_known) {
    figures.kills = overlay.kills;
    figures.deaths = overlay.deaths;
    figures.assists = overlay.assists;
  }
  return figures;
}

}  // namespace lv::hud
