/*
 * Adds up both team lists into one TeamTotals, with every difference counted as ORDER minus CHAOS,
 * and turns the result towards the local player only at the end of team_figures. Row gold and
 * total gold carry separate known flags, because one unreadable inventory spoils the totals but
 * not the other rows. The win probability and its reasons are worked out from the same three
 * differences, so they appear together or not at all.
 */
#include "hud/figures/team_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "hud/figures/player_groups.h"
#include "hud/model/preview_values.h"

namespace lv::hud {
namespace {

using live::LivePlayer;

// Has to equal the length of the row arrays in TeamFigures, which are filled from arrays of this
// size.
constexpr std::size_t TEAM_SIZE = 5;
constexpr double WIN_PROBABILITY_FROM = 300.0;
// Averages of whole levels differ by multiples of 0.2; the margin only keeps 0.3 itself in.
constexpr double LEVEL_REASON_FROM = 0.3 - 1e-9;

// What both team lists add up to, as the win probability and the scoreboard rows read them.
struct TeamTotals {
  std::array<std::int64_t, TEAM_SIZE> row_diff{};
  std::array<bool, TEAM_SIZE> row_known{};
  bool totals_known = false;
  std::int64_t order_gold = 0;
  std::int64_t chaos_gold = 0;
  std::int64_t order_kills = 0;
  std::int64_t chaos_kills = 0;
  double order_level = 1.0;
  double chaos_level = 1.0;
};

double average_level(const std::vector<const LivePlayer*>& players) {
  // An empty list counts as level 1, which also avoids a division by zero.
  if (players.empty()) return 1.0;
  double sum = 0.0;
  for (const LivePlayer* player : players) sum += static_cast<double>(player->level);
  return sum / static_cast<double>(players.size());
}

TeamTotals preview_totals() {
  TeamTotals totals;
  totals.row_diff = preview::TAB_ROW_DIFF;
  totals.row_known.fill(true);
  totals.totals_known = true;
  totals.order_gold = preview::ORDER_GOLD;
  totals.chaos_gold = preview::CHAOS_GOLD;
  totals.order_kills = preview::ORDER_KILLS;
  totals.chaos_kills = preview::CHAOS_KILLS;
  totals.order_level = preview::ORDER_AVERAGE_LEVEL;
  totals.chaos_level = preview::CHAOS_AVERAGE_LEVEL;
  return totals;
}

TeamTotals team_totals(const PlayerGroups& groups) {
  TeamTotals totals;
  totals.order_kills = team_kills(groups.order);
  totals.chaos_kills = team_kills(groups.chaos);
  totals.order_level = average_level(groups.order);
  totals.chaos_level = average_level(groups.chaos);
  // Rows pair players by list index, so gold is compared only with exactly five on each side.
  // Otherwise the rows and totals stay unknown, though kills and levels are already filled in.
  if (groups.order.size() != TEAM_SIZE || groups.chaos.size() != TEAM_SIZE) return totals;
  bool all_known = true;
  std::int64_t order_gold = 0;
  std::int64_t chaos_gold = 0;
  for (std::size_t row = 0; row < TEAM_SIZE; ++row) {
    const auto order_value = inventory_value(*groups.order[row]);
    const auto chaos_value = inventory_value(*groups.chaos[row]);
    totals.row_known[row] = order_value && chaos_value;
    // A row with either side unknown keeps a difference of 0, so row_known has to be read along
    // with it.
    if (totals.row_known[row]) totals.row_diff[row] = *order_value - *chaos_value;
    all_known = all_known && totals.row_known[row];
    order_gold += order_value.value_or(0);
    chaos_gold += chaos_value.value_or(0);
  }
  // The sums count a missing value as 0, so they are published only when all ten inventories had
  // one.
  if (all_known) {
    totals.totals_known = true;
    totals.order_gold = order_gold;
    totals.chaos_gold = chaos_gold;
  }
  return totals;
}

// Expects a non-negative count of tenths: 12 gives "1.2", while a negative one would put a second
// minus sign after the point. Both callers pass magnitudes.
std::string one_decimal(std::int64_t tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

std::int32_t order_win_probability(std::int64_t gold_diff, std::int64_t gold_total, std::int64_t kill_diff,
                                   double level_diff) {
  // Half the total is the average team's gold; the floor of 1 keeps the division below defined
  // when the total is 0.
  const double average_gold = std::max(static_cast<double>(gold_total) * 0.5, 1.0);
  const double x = static_cast<double>(kill_diff) / 10.0 * 0.25 +
                   (0.35 * level_diff + static_cast<double>(gold_diff) / average_gold * 3.5);
  // The logistic curve is squeezed into 0.15 to 0.85, so equal teams give 0.7 * 0.5 + 0.15, or 50.
  // A lead of 2000 gold out of 40000, 5 kills and 0.4 levels gives x = 0.125 + 0.14 + 0.35 = 0.615
  // and 60 percent.
  const double p = std::round((0.7 / (1.0 + std::exp(-x)) + 0.15) * 100.0);
  return static_cast<std::int32_t>(std::clamp(p, 15.0, 85.0));
}

std::vector<std::string> win_probability_reasons(std::int64_t gold_diff, std::int64_t kill_diff, double level_diff) {
  std::vector<std::string> reasons;
  // Negated as unsigned, since negating the lowest int64 value would overflow.
  const std::uint64_t gold = gold_diff < 0 ? 0 - static_cast<std::uint64_t>(gold_diff) : static_cast<std::uint64_t>(gold_diff);
  // Adding 50 rounds to the nearest hundred: 1249 becomes 12 tenths and "1.2k", 1250 becomes
  // "1.3k".
  if (gold >= 1000) reasons.push_back(one_decimal(static_cast<std::int64_t>((gold + 50) / 100)) + "k Alt\u0131n fark\u0131");
  else if (gold >= 500) reasons.push_back(std::to_string(gold) + " Alt\u0131n fark\u0131");
  const double levels = std::fabs(level_diff);
  if (levels >= LEVEL_REASON_FROM)
    reasons.push_back("+" + one_decimal(static_cast<std::int64_t>(std::round(levels * 10.0))) + " Ort. Seviye");
  const std::uint64_t kills = kill_diff < 0 ? 0 - static_cast<std::uint64_t>(kill_diff) : static_cast<std::uint64_t>(kill_diff);
  if (kills >= 3) reasons.push_back(std::to_string(kills) + " Skor \u00f6nde");
  return reasons;
}

TeamFigures team_figures(const live::LiveGameSnapshot& snapshot, const lcu::GameHudSettings& settings, bool force) {
  const PlayerGroups groups = player_groups(snapshot.roster.players);
  const TeamTotals totals =
      force && groups.order.empty() && groups.chaos.empty() ? preview_totals() : team_totals(groups);
  const double now = snapshot.overlay.game_time.value_or(0.0);

  TeamFigures figures;
  std::int32_t order_chance = 50;
  // Force skips the wait for 300 seconds of game time but not the need for known totals. If any
  // condition fails, the chance stays at 50 with no reasons.
  if (totals.totals_known && (now >= WIN_PROBABILITY_FROM || force) &&
      (totals.order_gold != 0 || totals.chaos_gold != 0)) {
    const std::int64_t gold_diff = totals.order_gold - totals.chaos_gold;
    const std::int64_t kill_diff = totals.order_kills - totals.chaos_kills;
    const double level_diff = totals.order_level - totals.chaos_level;
    order_chance = order_win_probability(gold_diff, totals.order_gold + totals.chaos_gold, kill_diff, level_diff);
    figures.win_reasons = win_probability_reasons(gold_diff, kill_diff, level_diff);
  }
  // Without a local player this is ORDER's chance, and win_prob_known is 0.
  figures.win_prob = groups.local_on_chaos() ? 100 - order_chance : order_chance;
  figures.win_prob_known = groups.local != nullptr ? 1 : 0;

  const bool flip = groups.local_on_chaos() && settings.mirrored_scoreboard;
  figures.tab_left_gold = flip ? totals.chaos_gold : totals.order_gold;
  figures.tab_right_gold = flip ? totals.order_gold : totals.chaos_gold;
  // Differences are left minus right, so swapping the sides also changes the sign: 300 becomes
  // -300. The known flags hold for a pair and need no swap.
  for (std::size_t row = 0; row < TEAM_SIZE; ++row) figures.tab_row_diff[row] = flip ? -totals.row_diff[row] : totals.row_diff[row];
  figures.tab_row_known = totals.row_known;
  figures.tab_totals_known = totals.totals_known;
  const bool relative_colours = groups.local_on_chaos() && settings.relative_team_colors;
  // Left is blue when both or neither of flip and relative_colours hold. With relative colours, a
  // CHAOS player's own team is therefore blue on whichever side it stands.
  figures.tab_left_is_blue = relative_colours != !flip;
  figures.tab_right_is_blue = !figures.tab_left_is_blue;
  return figures;
}

}  // namespace lv::hud
