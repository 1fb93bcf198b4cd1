#include "hud/panels/panel_cards.h"

#include <algorithm>
#include <cmath>

#include "hud/draw/shapes.h"
#include "hud/panels/panel_layout.h"
#include "hud/panels/panel_paint_kit.h"
#include "hud/state/build_feed.h"
#include "util/pixel_round.h"

namespace lv::hud {
namespace {

constexpr std::uint32_t FLASH_BACKDROP = hud_colour(46, 36, 14);
constexpr std::uint32_t BLACK = hud_colour(0, 0, 0);
constexpr std::uint32_t BLUE_SIDE = hud_colour(101, 164, 235);
constexpr std::uint32_t RED_SIDE = hud_colour(235, 103, 124);
constexpr std::uint32_t UNKNOWN_SIDE = hud_colour(146, 151, 171);
constexpr std::uint32_t STRIP = hud_colour(16, 20, 28);

void paint_bench(PanelBuffer& b, const HudFrame& frame, const HudModules& modules, Scaled px) {
  const std::int32_t w = b.width;
  const std::int32_t h = bench_content_height(frame, modules, px.s, b.height);
  paint_panel_backdrop(b.span(), w, h, px.f(14), PANEL_BACKDROP);
  fill_rounded_rect(b.span(), w, px(1), px(1), w - px(2), h - px(2), px.f(13), PANEL_TINT, 9);
  stroke_rounded_rect(b.span(), w, 0, 0, w, h, px.f(14), std::max(px.f(1.4), 1.0f), PANEL_TINT, 152);
  fill_rounded_rect(b.span(), w, px(14), px(7), px(30), std::max(px(2), 1), px.f(1), PANEL_TINT, 230);
}

void paint_skill(PanelBuffer& b, Scaled px) {
  const std::int32_t cell = px(38);
  const std::int32_t pitch = px(51);
  const std::int32_t x = px(8) - px(5);
  const std::int32_t y = px(16) - px(5);
  const std::int32_t w = cell + 3 * pitch + px(10);
  const std::int32_t h = cell + px(10);
  fill_rounded_rect(b.span(), b.width, x, y, w, h, px.f(8), PANEL_CARD, 190);
  stroke_rounded_rect(b.span(), b.width, x, y, w, h, px.f(8), std::max(px.f(1), 1.0f), PANEL_TINT, 92);
}

void paint_ward_pill(PanelBuffer& b, const HudFrame& frame) {
  paint_panel_backdrop(b.span(), b.width, b.height, static_cast<float>(b.height) / 2.0f,
                       frame.ward_flash_2 ? FLASH_BACKDROP : PANEL_BACKDROP);
}

// The two team cards left and right of the centre, without their coins and totals.
void paint_tab(PanelBuffer& b, const HudFrame& frame, Scaled px) {
  const double W = b.width;
  const double H = b.height;
  const double offset = std::min(H / 0.4245 * 16.0 / 9.0, W) * 0.07;
  const std::int32_t cy = std::clamp(frame.tab_totals_y, 0, std::max(b.height - 1, 0));
  const std::int32_t cw = std::max(px(92), 62);
  const std::int32_t ch = std::max(px(22), 16);
  const std::int32_t top = cy - ch / 2;
  const auto side = [&](bool blue) { return frame.tab_totals_known ? (blue ? BLUE_SIDE : RED_SIDE) : UNKNOWN_SIDE; };
  const std::pair<std::int32_t, std::uint32_t> cards[] = {
      {round_pixel(W * 0.5 - offset), side(frame.tab_left_is_blue)},
      {round_pixel(W * 0.5 + offset), side(frame.tab_right_is_blue)}};
  for (const auto& [cx, colour] : cards) {
    const std::int32_t x0 = cx - cw / 2;
    fill_rounded_rect(b.span(), b.width, x0 + 2, top + 2, cw, ch, px.f(3), BLACK, 112);
    fill_rounded_rect(b.span(), b.width, x0, top, cw, ch, px.f(3), PANEL_CARD, 212);
    fill_rounded_rect(b.span(), b.width, x0, top + ch - 1, cw, 1, 0, BLACK, 120);
    fill_rounded_rect(b.span(), b.width, x0, top, cw, 1, 0, PANEL_TINT, 34);
    stroke_rounded_rect(b.span(), b.width, x0, top, cw, ch, px.f(3), px.f(1), colour, 142);
  }
}

void paint_relic(PanelBuffer& b, Scaled px) {
  paint_panel_backdrop(b.span(), b.width, b.height, px.f(14), PANEL_BACKDROP);
  stroke_rounded_rect(b.span(), b.width, 0, 0, b.width, b.height, px.f(14), std::max(px.f(1.4), 1.0f), PANEL_TINT, 152);
}

// The list card under the rows, below the banner when one is due within 30 s.
void paint_map(PanelBuffer& b, const HudFrame& frame, Scaled px) {
  const std::int32_t bt = has_banner_candidate(frame.timer_rows, frame.game_time) ? px(34) + px(6) : 0;
  const auto rows = std::min<std::int64_t>(static_cast<std::int64_t>(frame.timer_rows.size()), 9);
  const std::int32_t hr = std::min(b.height - bt, px(38.0 + 30.0 * static_cast<double>(rows)));
  paint_panel_band(b.span(), b.width, b.height, bt, hr, px.f(14), PANEL_BACKDROP, 220);
  stroke_rounded_rect(b.span(), b.width, 0, bt, b.width, hr, px.f(14), std::max(px.f(1.4), 1.0f), PANEL_TINT, 152);
}

void paint_buff(PanelBuffer& b, const HudFrame& frame, Scaled px) {
  const std::int32_t h = px(44);
  const std::int32_t pitch = h + px(6);
  std::int32_t top = 0;
  for (const BuffTimer& row : frame.buff_timers) {
    double fade = std::clamp(row.remaining / 10.0, 0.0, 1.0);
    if (!(fade >= 0.35)) fade = 0.35;
    paint_panel_band(b.span(), b.width, b.height, top, h, px.f(8), STRIP, static_cast<std::uint8_t>(fade * 148));
    top += pitch;
  }
}

}  // namespace

std::int32_t bench_content_height(const HudFrame& frame, const HudModules& modules, double scale,
                                  std::int32_t buffer_height) {
  double units = frame.show_cs ? 98 : 64;
  if (frame.show_kda) units += 34;
  if (modules.win_prob && frame.win_prob_known != 0) units += 50;
  if (modules.next_item && next_build_step(frame.item_ids)) units += 44;
  if (modules.jungle_route && frame.route_text) units += 34;
  return std::min(round_pixel(scale * units), buffer_height);
}

void paint_panel_card(PanelSlot slot, PanelBuffer& buffer, const HudFrame& frame, const HudModules& modules,
                      double scale) {
  const Scaled px{scale};
  switch (slot) {
    case SLOT_BENCH:
      return paint_bench(buffer, frame, modules, px);
    case SLOT_SKILL:
      return paint_skill(buffer, px);
    case SLOT_WARDPILL:
      return paint_ward_pill(buffer, frame);
    case SLOT_TAB:
      return paint_tab(buffer, frame, px);
    case SLOT_RELIC:
      return paint_relic(buffer, px);
    case SLOT_MAP:
      return paint_map(buffer, frame, px);
    case SLOT_BUFF:
      return paint_buff(buffer, frame, px);
  }
}

}  // namespace lv::hud
