/*
 * Draws the objective timers onto a buffer that already carries the list card. The row picked by
 * banner_candidate decides whether a banner is painted at the top and by how much the heading and
 * rows move down; the card painter makes the same choice, so both must stay in step. A row's icon
 * comes from the icon cache, with a drawn glyph in its place when the lookup gives null.
 */
#include "hud/panels/map_panel.h"

#include <algorithm>
#include <string>

#include "hud/draw/shapes.h"
#include "hud/icons/icon_cache.h"
#include "hud/panels/panel_layout.h"
#include "hud/panels/panel_paint_kit.h"

namespace lv::hud {
namespace {

constexpr std::uint32_t BANNER_BODY = hud_colour(17, 19, 29);
constexpr std::uint32_t AMBER = hud_colour(245, 181, 66);
constexpr std::uint32_t SEPARATOR = hud_colour(146, 151, 171);
constexpr std::uint32_t DUE_HIGHLIGHT = hud_colour(15, 51, 39);
// The card painter and its key cap the rows at 9 as well, so the three change together. At scale 1
// nine rows need a card of 38 + 9 × 30 = 308 pixels, which with the 40 of the banner fills the
// panel's 348.
constexpr std::size_t ROWS_SHOWN = 9;

SharedIcon objective_icon(const HudFrame& frame, const ObjectiveTimerRow& row) {
  // Null tells the painters to draw the glyph instead. The icon is requested before the lookup,
  // which may still find nothing in this pass.
  if (row.icon.empty() || frame.data_version_2.empty()) return nullptr;
  ensure_objective_icon(frame.data_version_2, row.icon);
  return cached_icon(frame.data_version_2, "obj~" + row.icon);
}

std::uint32_t state_colour(const ObjectiveTimerRow& row) {
  // Due wins over the side: a due enemy row is green, not red.
  if (row.due) return TONE_GREEN;
  return row.enemy ? TONE_RED : PANEL_TINT;
}

bool is_elder_label(std::string_view label) {
  constexpr std::string_view ELDER = "elder";
  // Equal lengths keep the index within both texts. Only ASCII capitals are folded, so Elder and
  // ELDER match while "elder dragon" does not.
  if (label.size() != ELDER.size()) return false;
  for (std::size_t i = 0; i < label.size(); ++i)
    if ((label[i] >= 'A' && label[i] <= 'Z' ? label[i] - 'A' + 'a' : label[i]) != ELDER[i]) return false;
  return true;
}

std::string_view banner_name(const ObjectiveTimerRow& row) {
  if (row.kind == ObjectiveKind::Baron) return "BARON";
  if (row.kind == ObjectiveKind::Dragon) return is_elder_label(row.label) ? "ELDER" : "DRAGON";
  return "OBJEKTIF";
}

void paint_banner(PanelBuffer& b, const HudFrame& frame, const ObjectiveTimerRow& row, Scaled px, std::int32_t bh) {
  const std::int32_t W = b.width;
  paint_panel_band(b.span(), W, b.height, 0, bh, px.f(10), BANNER_BODY, 226);
  stroke_rounded_rect(b.span(), W, 0, 0, W, bh, px.f(10), std::max(px.f(1.4), 1.0f), AMBER, 214);
  fill_rounded_rect(b.span(), W, px(8), px(8), std::max(px(3), 2), bh - px(16), px.f(1.5), AMBER, 250);
  const std::int32_t q = px(18);
  const std::int32_t iy = (bh - q) / 2;
  if (const SharedIcon icon = objective_icon(frame, row))
    draw_icon(b.span(), W, b.height, px(16), iy, q, q, icon->view(), 255, 0);
  else
    draw_objective_glyph(b.span(), W, px(16) + q / 2, iy + q / 2, row.kind, AMBER, 0.82 * px.s);
  const std::int32_t x = px(16) + q + px(8);
  // The right-hand text has a fixed box and the name gets what is left. At scale 1 and width 246
  // the box starts at 166 and the name runs from 42 with 124 pixels.
  const std::int32_t right_box = W - px(14) - px(66);
  panel_text(b, {x, 0, std::max(right_box - x, px(40)), bh}, std::string(banner_name(row)) + " · " + row.text, px(10.5),
             600, TEXT_BRIGHT);
  panel_text(b, {right_box, 0, px(66), bh}, "HAZIRLAN", px(9.5), 600, AMBER, Align::Right);
}

}  // namespace

void paint_map_content(PanelBuffer& b, const HudFrame& frame, double scale) {
  const Scaled px{scale};
  const std::int32_t W = b.width;
  const ObjectiveTimerRow* banner = banner_candidate(frame.timer_rows, frame.game_time);
  const std::int32_t bh = px(34);
  // Two separately rounded lengths, as in the card painter. At scale 0.74 they give 25 + 4 = 29,
  // where a single px(40) would give 30 and put the rows a pixel off their card.
  const std::int32_t bt = banner ? bh + px(6) : 0;
  if (banner) paint_banner(b, frame, *banner, px, bh);
  panel_text(b, {px(14), bt + px(9), W - px(28), px(15)}, "OBJEKTIF", px(9.5), 600, TEXT_SOFT_BLUE);
  const std::size_t rows = std::min(frame.timer_rows.size(), ROWS_SHOWN);
  const std::int32_t p = px(22);
  for (std::size_t i = 0; i < rows; ++i) {
    const ObjectiveTimerRow& row = frame.timer_rows[i];
    // The whole offset is rounded once, so rounding errors do not add up down the list. At scale
    // 0.74 the ninth row lies at 200, not at 9 × 22 = 198.
    const std::int32_t y = bt + px(30.0 * static_cast<double>(i) + 30.0);
    const std::uint32_t c = state_colour(row);
    if (i > 0) fill_rounded_rect(b.span(), W, px(14), y, W - px(28), 1, 0, SEPARATOR, 34);
    // Painted before the icon and texts, which lie on it. At scale 1 it is 26 pixels high and
    // leaves 2 free at both ends of the 30 pixel row.
    if (row.due)
      fill_rounded_rect(b.span(), W, px(8), y + px(2), W - px(16), std::max(px(30), 1) - px(4), px.f(7), DUE_HIGHLIGHT,
                        150);
    if (const SharedIcon icon = objective_icon(frame, row))
      draw_icon(b.span(), W, b.height, px(14), y + px(2), p, p, icon->view(), 255, 0);
    else
      draw_objective_glyph(b.span(), W, px(14) + p / 2, y + px(2) + p / 2, row.kind, c, scale);
    const std::int32_t lx = px(10) + px(14) + p;
    const std::int32_t text_x = W - px(14) - px(56);
    // The label ends 6 units before the time's box, but keeps a box of at least 20 units on a
    // narrow panel.
    panel_text(b, {lx, y + px(6), std::max(text_x - (px(6) + lx), px(20)), px(17)}, row.label, px(10.5), 600,
               TEXT_BRIGHT);
    panel_text(b, {text_x, y + px(5), px(56), px(18)}, row.text, px(12), 600, c, Align::Right);
  }
}

std::int64_t loaded_objective_icons(const HudFrame& frame) {
  if (frame.data_version_2.empty()) return 0;
  std::int64_t loaded = 0;
  // Looks up the same key as the painter but requests nothing. Two rows with the same loaded icon
  // count twice.
  for (const ObjectiveTimerRow& row : frame.timer_rows)
    if (!row.icon.empty() && cached_icon(frame.data_version_2, "obj~" + row.icon)) ++loaded;
  return loaded;
}

}  // namespace lv::hud
