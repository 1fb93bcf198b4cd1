#pragma once
// The team comparison of one HUD tick: item gold row by row for the scoreboard panel, and a win
// probability with its short reasons for the bench panel.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lcu/hud_settings.h"
#include "live/snapshot.h"

namespace lv::hud {

struct TeamFigures {
  // 1 when a local player exists.
  std::uint32_t win_prob_known = 0;
  // Percent, from the local player's side.
  std::int32_t win_prob = 50;
  std::vector<std::string> win_reasons;
  std::int64_t tab_left_gold = 0;
  std::int64_t tab_right_gold = 0;
  std::array<std::int64_t, 5> tab_row_diff{};
  std::array<bool, 5> tab_row_known{};
  bool tab_totals_known = false;
  bool tab_left_is_blue = false;
  bool tab_right_is_blue = false;
  bool operator==(const TeamFigures&) const = default;
};

// ORDER's chance in percent, 15 to 85, from the gold, kill and average-level differences.
std::int32_t order_win_probability(std::int64_t gold_diff, std::int64_t gold_total, std::int64_t kill_diff,
                                   double level_diff);
// The reasons behind a lead: " Altın farkı" from 500 gold, " Ort. Seviye" from 0.3 levels,
// " Skor önde" from 3 kills.
std::vector<std::string> win_probability_reasons(std::int64_t gold_diff, std::int64_t kill_diff, double level_diff);

TeamFigures team_figures(const live::LiveGameSnapshot& snapshot, const lcu::GameHudSettings& settings, bool force);

}  // namespace lv::hud
