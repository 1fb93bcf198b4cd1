/*
 * Paints the four ability cells in a row and, separately, the ward pill's circles with the
 * recharge time. Both painters take their sizes from the scale and their values from the frame,
 * and keep nothing between calls. Within a cell the layers go from back to front: backdrop, icon
 * or letter, outline, rank badge, and last the highlight of the next skill.
 */
#include "hud/panels/skill_panels.h"

#include <array>
#include <string>

#include "hud/draw/shapes.h"
#include "hud/icons/icon_cache.h"
#include "hud/panels/panel_icons.h"
#include "hud/panels/panel_paint_kit.h"

namespace lv::hud {
namespace {

constexpr std::uint32_t PLACEHOLDER = hud_colour(24, 30, 36);
constexpr std::uint32_t PLACEHOLDER_LETTER = hud_colour(198, 201, 204);
constexpr std::uint32_t BADGE = hud_colour(6, 10, 14);
constexpr std::uint32_t RANK = hud_colour(232, 234, 236);
constexpr std::uint32_t MAXED_RANK = hud_colour(150, 153, 156);
constexpr std::uint32_t FLASH_AMBER = hud_colour(245, 181, 66);
// The position in this list also selects the rank and the icon key, so the order has to agree with
// both.
constexpr std::array<std::string_view, 4> LETTERS = {"Q", "W", "E", "R"};

// round(n s), or `fallback` when that is below `least`.
std::int32_t text_size(Scaled px, double n, std::int32_t least, std::int32_t fallback) {
  // The fallback may be smaller than the limit. For the rank text (10, 9, 8), scale 1 gives 10,
  // while scale 0.5 gives 5, which is under 9 and becomes 8.
  const std::int32_t size = px(n);
  return size < least ? fallback : size;
}

void paint_next_arrow(PanelBuffer& b, Scaled px, float cx) {
  const float top = static_cast<float>(px(3));
  const float foot = static_cast<float>(px(12));
  // The wide faint stroke goes first so that the narrow bright one lies on top of it and the arrow
  // seems to glow.
  for (const auto& [width, colour, alpha] :
       {std::tuple{px.f(6), PANEL_TINT, 60}, std::tuple{px.f(2.8), TEXT_SOFT_BLUE, 250}}) {
    // Both strokes end at the same tip. The foot has the larger y, so the arrow points up.
    stroke_segment(b.span(), b.width, cx - px.f(7), foot, cx, top, width, colour, static_cast<std::uint8_t>(alpha));
    stroke_segment(b.span(), b.width, cx + px.f(7), foot, cx, top, width, colour, static_cast<std::uint8_t>(alpha));
  }
}

}  // namespace

void paint_skill_content(PanelBuffer& b, const HudFrame& frame, double scale) {
  const Scaled px{scale};
  const std::int32_t cell = px(38);
  // At scale 1 the cells are 38 wide and start 51 apart, which leaves 13 between them; the
  // backdrops take 2 on each side, so 9 stay free.
  const std::int32_t pitch = px(51);
  const std::int32_t left = px(8);
  const std::int32_t top = px(16);
  const bool icons_possible = !frame.champion_key.empty() && !frame.data_version.empty();
  // Asked for before the lookups below, and only when both the champion key and the data version
  // are known.
  if (icons_possible) ensure_champion_ability_icons(frame.data_version, frame.champion_key);
  const std::array<std::string, 4> keys = ability_icon_keys(frame);

  for (std::size_t i = 0; i < LETTERS.size(); ++i) {
    const std::int32_t x = left + static_cast<std::int32_t>(i) * pitch;
    // An absent skill text matches no letter, so no cell is highlighted.
    const bool next = frame.skill_text && *frame.skill_text == LETTERS[i];
    const std::int64_t rank = frame.skill_ranks[i];
    fill_rounded_rect(b.span(), b.width, x - px(2), top - px(2), cell + px(4), cell + px(4), px.f(6), PANEL_BACKDROP,
                      196);
    const SharedIcon icon = ability_icon(frame, keys[i]);
    if (icon) {
      // An ability without a rank is drawn at about half opacity.
      draw_icon(b.span(), b.width, b.height, x, top, cell, cell, icon->view(), rank < 1 ? 130 : 255, px.f(4));
    } else {
      fill_rounded_rect(b.span(), b.width, x, top, cell, cell, px.f(4), PLACEHOLDER, 200);
      // Without an icon the cell shows its letter, so it stays readable.
      panel_text(b, {x, top + cell / 4, cell, px(16)}, LETTERS[i], text_size(px, 13, 11, 10), 600, PLACEHOLDER_LETTER);
    }
    // The next skill gets no grey outline because it receives the wider tinted ring below.
    if (!next) {
      stroke_rounded_rect(b.span(), b.width, x, top, cell, cell, px.f(4), std::max(px.f(1), 1.0f), TEXT_GREY,
                          rank < 1 ? 60 : 90);
    }
    const std::int32_t bw = px(15);
    const std::int32_t bh = px(13);
    fill_rounded_rect(b.span(), b.width, x + cell - bw, top + cell - bh, bw, bh, px.f(2), BADGE, 232);
    // The clamp limits the digit alone: a rank of 6 shows "5" and takes the maxed colour, and a
    // negative one shows "0".
    panel_text(b, {x + cell - bw, top + cell - bh - px(1), bw, bh},
               std::to_string(std::clamp<std::int64_t>(rank, 0, 5)), text_size(px, 10, 9, 8), 600,
               rank < 5 ? RANK : MAXED_RANK);
    // Drawn after the badge so that no other layer of this cell covers the ring or the arrow.
    if (next) {
      stroke_rounded_rect(b.span(), b.width, x - px(2), top - px(2), cell + px(4), cell + px(4), px.f(6),
                          std::max(px.f(2), 1.5f), PANEL_TINT, 255);
      paint_next_arrow(b, px, static_cast<float>(x) + static_cast<float>(cell) / 2.0f);
    }
  }
}

void paint_ward_pill_content(PanelBuffer& b, const HudFrame& frame, double scale) {
  // Unknown charges leave the card blank, which differs from zero charges, drawn as hollow
  // circles.
  if (!frame.ward_charges) return;
  const Scaled px{scale};
  // A reported maximum of 0 still gives one circle, and one above 4 gives four.
  const std::uint64_t circles = std::clamp<std::uint64_t>(frame.ward_max_charges, 1, 4);
  std::string row;
  for (std::uint64_t i = 0; i < circles; ++i) {
    if (i > 0) row += ' ';
    // Filled circles come first: 2 charges of 3 give "● ● ○". The signed comparison makes a
    // negative count leave all circles hollow.
    row += static_cast<std::int64_t>(i) < *frame.ward_charges ? "●" : "○";
  }
  const std::int32_t size = text_size(px, 12.5, 9, 8);
  panel_text(b, {px(12), px(8), px(40), px(14)}, row, size, 600, frame.ward_flash_2 ? FLASH_AMBER : PANEL_TINT);
  if (frame.ward_recharge_secs) {
    panel_text(b, {b.width - px(50), px(8), px(42), px(14)}, "~" + std::to_string(*frame.ward_recharge_secs) + "s",
               size, 600, TEXT_BRIGHT, Align::Right);
  }
}

}  // namespace lv::hud
