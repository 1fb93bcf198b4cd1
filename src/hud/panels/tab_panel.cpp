/*
 * Paints gold totals on the two team cards, the lead between them and one difference badge per
 * scoreboard row. Every lead goes through lead_of, which turns a signed difference into unsigned
 * text, a direction and a colour, and the chevron and badge are then drawn from that result.
 * Vertical positions come from the frame, horizontal ones from the panel's own width. Sizes are
 * scaled with lower limits, so that small scales stay legible.
 */
#include "hud/panels/tab_panel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "hud/draw/number_format.h"
#include "hud/draw/shapes.h"
#include "hud/panels/panel_paint_kit.h"

namespace lv::hud {
namespace {

constexpr std::uint32_t BLUE_SIDE = hud_colour(101, 164, 235);
constexpr std::uint32_t RED_SIDE = hud_colour(235, 103, 124);
constexpr std::uint32_t UNKNOWN_SIDE = hud_colour(146, 151, 171);
constexpr std::uint32_t LEVEL_CENTRE = hud_colour(218, 221, 224);
constexpr std::uint32_t LEVEL_ROW = hud_colour(210, 214, 218);
constexpr std::uint32_t BLACK = hud_colour(0, 0, 0);
constexpr std::uint32_t COIN = hud_colour(232, 176, 74);
constexpr std::uint32_t COIN_CENTRE = hud_colour(8, 10, 15);
// One character but three bytes in UTF-8, which is why badge widths are counted with characters()
// and not with size().
constexpr std::string_view UNKNOWN = "—";
// These three codes are the direction values handed to draw_chevron.
constexpr std::uint8_t POINT_LEFT = 0;
constexpr std::uint8_t POINT_RIGHT = 1;
constexpr std::uint8_t LEVEL = 2;

// round(k s), raised to `least`.
std::int32_t at_least(Scaled px, double k, std::int32_t least) { return std::max(px(k), least); }

std::int32_t characters(std::string_view text) {
  // Counts the bytes that do not have the form 10xxxxxx, the UTF-8 continuation bytes, so the long
  // dash counts as 1.
  return static_cast<std::int32_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Shadow, body, bottom line, top line and outline: the layers of a card and of a badge.
void paint_badge(PanelBuffer& b, Scaled px, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                 std::uint32_t outline) {
  // Painted first and shifted by 2 pixels, so the body covers all but its right and lower edges.
  fill_rounded_rect(b.span(), b.width, x + 2, y + 2, w, h, px.f(3), BLACK, 112);
  fill_rounded_rect(b.span(), b.width, x, y, w, h, px.f(3), PANEL_CARD, 212);
  fill_rounded_rect(b.span(), b.width, x, y + h - 1, w, 1, 0, BLACK, 120);
  fill_rounded_rect(b.span(), b.width, x, y, w, 1, 0, PANEL_TINT, 34);
  stroke_rounded_rect(b.span(), b.width, x, y, w, h, px.f(3), px.f(1), outline, 142);
}

// How one difference is shown. The defaults describe an unknown or undecided one.
struct Lead {
  std::string text;
  std::uint8_t direction = LEVEL;
  std::uint32_t colour = UNKNOWN_SIDE;
  bool known = false;
};

// The sign is carried by direction and colour, not by the text: -1500 is formatted as 1500 and
// points right in the right team's colour.
Lead lead_of(bool known, std::int64_t diff, std::string (*format)(std::int64_t), std::uint32_t left,
             std::uint32_t right, std::uint32_t level) {
  if (!known) return {std::string(UNKNOWN), LEVEL, UNKNOWN_SIDE, false};
  if (diff > 0) return {format(diff), POINT_LEFT, left, true};
  // The smallest 64-bit value has no positive counterpart, and negating it would overflow, so the
  // largest value stands in for it.
  if (diff < 0) return {format(diff == INT64_MIN ? INT64_MAX : -diff), POINT_RIGHT, right, true};
  return {"0", LEVEL, level, true};
}

// Left minus right, held to the 64-bit range instead of wrapping.
std::int64_t gold_lead(std::int64_t left, std::int64_t right) {
  std::int64_t diff = 0;
  // The builtin returns true on overflow. The comparison below then gives the side: a larger left
  // total means the range was passed at the top.
  if (!__builtin_sub_overflow(left, right, &diff)) return diff;
  return left > right ? INT64_MAX : INT64_MIN;
}

}  // namespace

void paint_tab_content(PanelBuffer& b, const HudFrame& frame, double scale) {
  const Scaled px{scale};
  const std::int32_t W = b.width;
  const std::int32_t H = b.height;
  // The colours follow the flags in the frame, because either team can be on the left.
  const std::uint32_t left = frame.tab_left_is_blue ? BLUE_SIDE : RED_SIDE;
  const std::uint32_t right = frame.tab_right_is_blue ? BLUE_SIDE : RED_SIDE;
  // Distance of each card's centre from the middle. With H 849 the first term is about 3556; a W
  // of 1200 is smaller and wins, so the offset is 84.
  const double offset = std::min(H / 0.4245 * 16.0 / 9.0, static_cast<double>(W)) * 0.07;
  // The inner max keeps the upper bound from falling below 0 on an empty buffer, as std::clamp
  // requires ordered bounds.
  const std::int32_t cy = std::clamp(frame.tab_totals_y, 0, std::max(H - 1, 0));
  const std::int32_t cw = at_least(px, 92, 62);
  const std::int32_t ch = at_least(px, 22, 16);
  const std::int32_t top = cy - ch / 2;

  // Coins and totals on the cards.
  const std::int32_t r = at_least(px, 3, 3);
  const std::int32_t p = at_least(px, 7, 5);
  const std::int32_t g = at_least(px, 4, 3);
  const struct {
    std::int32_t cx;
    std::int64_t gold;
    std::uint32_t colour;
  } sides[] = {{round_pixel(W * 0.5 - offset), frame.tab_left_gold, left},
               {round_pixel(W * 0.5 + offset), frame.tab_right_gold, right}};
  for (const auto& side : sides) {
    const std::int32_t x0 = side.cx - cw / 2;
    // Unknown totals take the neutral colour and, below, a dash, so a stored 0 is not shown as
    // real gold.
    const std::uint32_t colour = frame.tab_totals_known ? side.colour : UNKNOWN_SIDE;
    fill_disc(b.span(), W, x0 + p + r, cy, static_cast<float>(r), COIN, 235);
    fill_disc(b.span(), W, x0 + p + r, cy, std::max(0.42f * static_cast<float>(r), 1.0f), COIN_CENTRE, 210);
    // The text starts after the padding, the coin and a gap: at scale 1 that is 7 + 6 + 4 = 17
    // from the card's left edge.
    const std::int32_t tx = x0 + p + 2 * r + g;
    const std::string total = frame.tab_totals_known ? format_grouped(side.gold) : std::string(UNKNOWN);
    // The width left for the text is held to at least 1, since the rounded parts can use up a
    // small card.
    draw_text_shadowed(b.span(), W, tx, top, std::max(x0 + cw - p - tx, 1), ch, total, at_least(px, 11.5, 9), colour);
  }

  // The lead between the cards.
  const std::int32_t a = at_least(px, 3.2, 3);
  const std::int32_t gap = at_least(px, 1.5, 1);
  const std::int32_t chevron_y = top + ch + gap + a;
  // Leaves room for the chevron with a gap on both sides. The room is kept when the totals are
  // unknown, so the badge does not jump.
  const std::int32_t badge_y = top + ch + 2 * gap + 2 * a;
  const std::int32_t badge_h = at_least(px, 17, 14);
  const Lead centre = lead_of(frame.tab_totals_known, gold_lead(frame.tab_left_gold, frame.tab_right_gold),
                              format_grouped, left, right, LEVEL_CENTRE);
  if (centre.known)
    draw_chevron(b.span(), W, static_cast<float>(W / 2), static_cast<float>(chevron_y), static_cast<float>(a),
                 centre.direction, centre.colour, scale);
  // The width follows the character count: at scale 1 five characters give 51, while a single one
  // gives 21 and is raised to 24.
  const std::int32_t bw =
      std::max({px(24), round_pixel(scale * (7.4 * characters(centre.text) + 14)), std::int32_t{18}});
  paint_badge(b, px, W / 2 - bw / 2, badge_y, bw, badge_h, centre.colour);
  draw_text_shadowed(b.span(), W, W / 2 - bw / 2, badge_y, bw, badge_h, centre.text, at_least(px, 12, 9),
                     centre.colour);

  // One badge per scoreboard row.
  const std::int32_t e = at_least(px, 2.5, 2);
  const std::int32_t rh = at_least(px, 15, 12);
  const std::int32_t inset = at_least(px, 2, 2);
  const std::int32_t font = at_least(px, 10.5, 9);
  const std::int32_t mw = px(16);
  for (std::size_t i = 0; i < frame.tab_row_diff.size(); ++i) {
    // Computed in 64 bits and checked against the panel before it is narrowed to 32 bits.
    const std::int64_t y = static_cast<std::int64_t>(i) * frame.tab_row_pitch + frame.tab_first_row_y;
    // A row whose anchor lies outside the panel is skipped and the loop goes on, because a later
    // row may still be inside.
    if (y < 0 || y >= H) continue;
    const auto row_y = static_cast<std::int32_t>(y);
    const Lead row = lead_of(frame.tab_row_known[i], frame.tab_row_diff[i], format_k, left, right, LEVEL_ROW);
    // The chevron sits above the row's anchor and the badge below it, each e away from it.
    if (row.known)
      draw_chevron(b.span(), W, static_cast<float>(W / 2), static_cast<float>(row_y - a - e), static_cast<float>(a),
                   row.direction, row.colour, scale);
    // At scale 1 four characters give 34; a single one gives 15 and is raised to 16.
    const std::int32_t width = std::max({mw, round_pixel(scale * (6.6 * characters(row.text) + 8)), std::int32_t{14}});
    const std::int32_t x0 = W / 2 - width / 2;
    paint_badge(b, px, x0, row_y + e, width, rh, row.colour);
    draw_text_shadowed(b.span(), W, x0 + inset, row_y + e, std::max(width - 2 * inset, 1), rh, row.text, font,
                       row.colour);
  }
}

}  // namespace lv::hud
