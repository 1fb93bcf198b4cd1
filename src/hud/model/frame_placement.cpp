/*
 * Computes pixel positions for one frame's panels and writes them into the HudFrame. Both
 * functions also read that frame, so its texts, rows, item ids, win_prob_known and game time must
 * be filled in before they run. Design units are multiplied by a scale and rounded last, when a
 * field is stored.
 */
#include "hud/model/frame_placement.h"

#include <algorithm>
#include <cstdint>

#include "hud/panels/panel_layout.h"
#include "hud/state/build_feed.h"
#include "util/pixel_round.h"

namespace lv::hud {
namespace {

constexpr double BENCH_WIDTH = 246.0;
constexpr double BENCH_MARGIN = 16.0;
constexpr double BUFF_WIDTH = 196.0;

}  // namespace

void place_game_hud_neighbours(HudFrame& out, const GameArea& area, double u, bool ward_shown) {
  const double bottom = area.y + area.height;
  const double cx = area.x + area.width / 2;
  if (out.skill_text) {
    // The offsets add up to 183 units left of centre and 177 above the bottom: in a 1920x1080 area
    // at the origin with u = 1, this gives (777, 903).
    out.skill_pos = {round_pixel(cx - 1.5 * 51 * u - 0.5 * 213 * u),
                     round_pixel(bottom - 59 * u - 42 * u - 62 * u - 14 * u)};
  }
  if (ward_shown) {
    out.ward_visible = true;
    const double pill_width = std::max(round_pixel(96 * u), 1);
    const double pill_height = std::max(round_pixel(30 * u), 1);
    out.ward_pos = {round_pixel(cx + 231 * u - pill_width / 2), round_pixel(bottom - 92.5 * u - pill_height - 6 * u)};
  }
  const double H = area.height;
  out.game_rect = {round_pixel(area.x), round_pixel(area.y), round_pixel(area.width), round_pixel(H)};
  out.tab_rect = {round_pixel(area.x), round_pixel(area.y + 0.2225 * H), std::max(round_pixel(area.width), 1),
                  std::max(round_pixel(0.4245 * H), 1)};
  // These three leave out area.y, unlike tab_rect, so they are distances and not screen positions.
  out.tab_totals_y = round_pixel(0.0295 * H);
  out.tab_first_row_y = round_pixel(0.105 * H);
  out.tab_row_pitch = round_pixel(0.0704 * H);
}

void place_bench_column(HudFrame& out, const GameArea& area, const HudModules& modules, double s, double u,
                        bool tab_up, bool force) {
  const double x = area.x;
  const double y = area.y;
  const double W = area.width;
  const double H = area.height;
  const double bottom = y + H;

  const bool local_exists = out.win_prob_known != 0;
  const bool next_item = modules.next_item && build_step_missing(out.lane.item_ids);
  const bool route = modules.jungle_route && out.route_text.has_value();
  // The bench's height is 64 units plus each visible row: cs, kda and a next item give 64 + 34 +
  // 34 + 44 = 176.
  double units = 64;
  if (modules.cs) units += 34;
  if (modules.kda) units += 34;
  if (modules.win_prob && local_exists) units += 50;
  if (next_item) units += 44;
  if (route) units += 34;
  const double bench_height = units * s;
  const bool bench_content =
      modules.cs || modules.kda || (modules.win_prob ? (local_exists || next_item || route) : (next_item || route));
  // An open scoreboard hides the bench unless force is set; force does not show a bench without
  // content.
  const bool bench_shown = !(tab_up && !force) && bench_content;
  const std::uint8_t corner = modules.bench_corner;
  const bool left = corner == 0 || corner == 2;
  const bool top_corner = corner == 0 || corner == 1;
  const double bx = left ? x + BENCH_MARGIN * s : x + W - BENCH_MARGIN * s - BENCH_WIDTH * s;
  // Computed even for a hidden bench, because the panels below a top corner are stacked from it.
  const double bench_top = top_corner ? y + 0.046 * H : bottom - 131 * u - bench_height;
  out.bench_pos = bench_shown ? PanelPoint{round_pixel(bx), round_pixel(bench_top)} : BENCH_OFF_SCREEN;

  const double gap = 8 * s;
  const std::int64_t relic_count = std::min<std::int64_t>(static_cast<std::int64_t>(out.relic_rows.size()), 10);
  // An empty relic list has height 0, so the stacking below also leaves out its gap. Three rows
  // under one heading take 72 + 22 + 38 = 132 units.
  const double hr = relic_count > 0 ? (24.0 * relic_count + 22.0 * relic_heading_count(out.relic_rows) + 38) * s : 0.0;
  const double banner = has_banner_candidate(out.timer_rows, out.game_time) ? 40 : 0;
  const double hm =
      (30.0 * std::min<std::int64_t>(static_cast<std::int64_t>(out.timer_rows.size()), 9) + 38 + banner) * s;
  const double hb = 100 * s;
  const double bh = bench_shown ? bench_height : 0.0;
  double relic_top = 0;
  double map_top = 0;
  double buff_top = 0;
  if (top_corner) {
    relic_top = bench_top + bh + gap;
    map_top = hr > 0 ? relic_top + hr + gap : relic_top;
    buff_top = map_top + hm + gap;
  } else {
    // Bottom corners stack upwards, so each panel's own height is subtracted too. With T = 773, s
    // = 1, hr = 132 and hm = 98, the tops are 633, 527 and 419.
    const double T = bottom - 131 * u - bench_height;
    relic_top = T - gap - hr;
    map_top = (hr > 0 ? T - gap - hr - gap : T - gap) - hm;
    buff_top = map_top - gap - hb;
  }
  // The outer max makes the area's top edge win when a panel is taller than the area.
  const auto keep_in = [&](double top, double own_height) {
    return round_pixel(std::max(y, std::min(top, bottom - own_height)));
  };
  const std::int32_t column_x = round_pixel(bx);
  out.relic_pos = {column_x, keep_in(relic_top, std::max(hr, 1.0))};
  out.map_pos = {column_x, keep_in(map_top, hm)};
  // The buff panel is 50 units narrower than the bench, so on the right it shifts by that much to
  // share the bench's right edge.
  out.buff_pos = {left ? column_x : round_pixel(bx + BENCH_WIDTH * s - BUFF_WIDTH * s), keep_in(buff_top, hb)};
}

}  // namespace lv::hud
