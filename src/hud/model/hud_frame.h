#pragma once
// One tick of the native HUD: everything the render pass needs to place and paint the seven
// panels, built by the model on the feed task and moved whole to the main thread.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hud/commands/hud_payloads.h"
#include "hud/figures/lane_figures.h"
#include "hud/figures/objective_timers.h"

namespace lv::hud {

struct PanelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const PanelPoint&) const = default;
};

struct PanelRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const PanelRect&) const = default;
};

// Where the model sends the bench while it must not be seen.
inline constexpr PanelPoint BENCH_OFF_SCREEN{-10000, -10000};

// A hidden frame is a default-made one: `visible` false, every other field zero, absent or empty.
struct HudFrame {
  // The score line and the comparisons with the lane opponent, as the figures made them.
  LaneFigures lane;
  std::optional<std::int64_t> cs;
  std::optional<double> cs_per_min;
  std::optional<double> game_time;
  std::optional<double> dragon_respawn_in;
  std::optional<double> baron_respawn_in;
  std::optional<std::int64_t> ward_charges;
  std::optional<std::int64_t> ward_recharge_secs;
  std::string champion;
  std::string dragon_initials;
  std::vector<double> cs_history;
  std::string champion_key;
  std::string data_version;
  std::vector<ObjectiveTimerRow> timer_rows;
  std::vector<BuffTimer> buff_timers;
  std::string data_version_2;
  std::vector<NativeHudRelicRow> relic_rows;
  std::vector<std::string> win_reasons;
  std::optional<std::string> skill_text;
  std::optional<std::string> route_text;
  std::uint32_t win_prob_known = 0;
  std::int32_t win_prob = 0;
  double hud_scale = 0.0;
  std::uint64_t level = 0;
  std::uint64_t ally_dragons = 0;
  std::uint64_t enemy_dragons = 0;
  std::uint64_t ally_barons = 0;
  std::uint64_t enemy_barons = 0;
  std::array<std::int64_t, 4> skill_ranks{};
  double ui_scale = 0.0;
  std::int64_t tab_left_gold = 0;
  std::int64_t tab_right_gold = 0;
  std::array<std::int64_t, 5> tab_row_diff{};
  std::uint64_t ward_max_charges = 0;
  PanelPoint bench_pos;
  PanelPoint skill_pos;
  PanelPoint ward_pos;
  PanelRect game_rect;
  PanelRect tab_rect;
  std::int32_t tab_totals_y = 0;
  std::int32_t tab_first_row_y = 0;
  std::int32_t tab_row_pitch = 0;
  PanelPoint map_pos;
  PanelPoint buff_pos;
  PanelPoint relic_pos;
  bool visible = false;
  bool show_cs = false;
  bool show_kda = false;
  bool mode_without_objectives = false;
  bool ward_visible = false;
  bool ward_flash = false;
  bool tab_visible = false;
  bool tab_totals_known = false;
  std::array<bool, 5> tab_row_known{};
  bool tab_left_is_blue = false;
  bool tab_right_is_blue = false;
  bool map_visible = false;
  bool objectives_mode_flag = false;
  bool ward_flash_2 = false;

  bool operator==(const HudFrame&) const = default;
};

// Nothing to show: no panel, no skill text, no scoreboard, no ward pill.
inline bool is_hidden_frame(const HudFrame& frame) {
  return !frame.visible && !frame.skill_text && !frame.tab_visible && !frame.ward_visible;
}

}  // namespace lv::hud
