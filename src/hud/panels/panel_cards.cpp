/*
 * Paints the background of a panel and keeps the finished pixels per slot and thread. A call first
 * packs the figures the card depends on into a byte key; if that equals the slot's kept key, the
 * kept pixels are copied over the whole buffer, otherwise the card is painted and then kept. A
 * painter that starts to read another figure of the frame therefore needs it in card_key too, or a
 * stale card is shown. Content must be drawn after this step, because the copy overwrites the
 * buffer and the kept pixels are taken from it.
 */
#include "hud/panels/panel_cards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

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
  // The card ends with the content, not with the buffer, so its lower edge moves up when rows are
  // switched off.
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
  // One cell and three pitches span four cells, with 5 units of margin on both sides. At scale 1
  // the card is 38 + 153 + 10 = 201 wide and 48 high, starting at 3, 11.
  const std::int32_t w = cell + 3 * pitch + px(10);
  const std::int32_t h = cell + px(10);
  fill_rounded_rect(b.span(), b.width, x, y, w, h, px.f(8), PANEL_CARD, 190);
  stroke_rounded_rect(b.span(), b.width, x, y, w, h, px.f(8), std::max(px.f(1), 1.0f), PANEL_TINT, 92);
}

void paint_ward_pill(PanelBuffer& b, const HudFrame& frame) {
  // A radius of half the height makes the short ends full half circles.
  paint_panel_backdrop(b.span(), b.width, b.height, static_cast<float>(b.height) / 2.0f,
                       frame.ward_flash_2 ? FLASH_BACKDROP : PANEL_BACKDROP);
}

// The two team cards left and right of the centre, without their coins and totals.
void paint_tab(PanelBuffer& b, const HudFrame& frame, Scaled px) {
  const double W = b.width;
  const double H = b.height;
  // The distance from the centre is 7% of the width, but the width counted is limited by the
  // height. A buffer of 2560 × 424.5 would count as 1777.8 wide, giving 124.4 instead of 179.2.
  const double offset = std::min(H / 0.4245 * 16.0 / 9.0, W) * 0.07;
  // The inner max keeps the upper bound from falling below 0 for a buffer without height;
  // std::clamp needs its bounds in order.
  const std::int32_t cy = std::clamp(frame.tab_totals_y, 0, std::max(b.height - 1, 0));
  const std::int32_t cw = std::max(px(92), 62);
  const std::int32_t ch = std::max(px(22), 16);
  const std::int32_t top = cy - ch / 2;
  // While the totals are not known both cards get the neutral outline, whatever the side flags
  // say.
  const auto side = [&](bool blue) { return frame.tab_totals_known ? (blue ? BLUE_SIDE : RED_SIDE) : UNKNOWN_SIDE; };
  const std::pair<std::int32_t, std::uint32_t> cards[] = {
      {round_pixel(W * 0.5 - offset), side(frame.tab_left_is_blue)},
      {round_pixel(W * 0.5 + offset), side(frame.tab_right_is_blue)}};
  for (const auto& [cx, colour] : cards) {
    const std::int32_t x0 = cx - cw / 2;
    // The shadow goes first, shifted by 2 pixels, so that the card covers all but its right and
    // lower rim. The edge lines and the team outline follow on top of the card.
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
  // The same test and the same two rounded lengths as in the content painter, so the card starts
  // where the heading and rows do.
  const std::int32_t bt = has_banner_candidate(frame.timer_rows, frame.game_time) ? px(34) + px(6) : 0;
  const auto rows = std::min<std::int64_t>(static_cast<std::int64_t>(frame.timer_rows.size()), 9);
  // Height for the heading and up to nine rows, cut to what the banner leaves of the buffer. Three
  // rows at scale 1 give 128 pixels.
  const std::int32_t hr = std::min(b.height - bt, px(38.0 + 30.0 * static_cast<double>(rows)));
  paint_panel_band(b.span(), b.width, b.height, bt, hr, px.f(14), PANEL_BACKDROP, 220);
  stroke_rounded_rect(b.span(), b.width, 0, bt, b.width, hr, px.f(14), std::max(px.f(1.4), 1.0f), PANEL_TINT, 152);
}

// A timer's strip fades over its last ten seconds, to a floor.
std::uint8_t strip_alpha(const BuffTimer& row) {
  double fade = std::clamp(row.remaining / 10.0, 0.0, 1.0);
  // The negated test also catches NaN, which std::clamp lets through and which must not reach the
  // integer cast. Ten seconds or more give 148, five give 74, and 3.5 or less stay at 51.
  if (!(fade >= 0.35)) fade = 0.35;
  return static_cast<std::uint8_t>(fade * 148);
}

void paint_buff(PanelBuffer& b, const HudFrame& frame, Scaled px) {
  const std::int32_t h = px(44);
  // The panel's height is worked out from the same px(44) and px(6), so the last strip ends
  // exactly at the buffer's lower edge.
  const std::int32_t pitch = h + px(6);
  std::int32_t top = 0;
  for (const BuffTimer& row : frame.buff_timers) {
    paint_panel_band(b.span(), b.width, b.height, top, h, px.f(8), STRIP, strip_alpha(row));
    top += pitch;
  }
}

void paint_card(PanelSlot slot, PanelBuffer& buffer, const HudFrame& frame, const HudModules& modules, Scaled px) {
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

template <class Value>
void append_bytes(std::string& key, const Value& value) {
  // Copies the value's raw bytes, which suits plain numbers, flags and enums. A type with padding
  // or pointers could give different bytes for equal values.
  key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

// Everything a card is painted from: the buffer's size, the scale and the few figures of the
// frame that the painter above reads for that panel.
void card_key(std::string& key, PanelSlot slot, const PanelBuffer& b, const HudFrame& frame,
              const HudModules& modules, double scale) {
  key.clear();
  append_bytes(key, slot);
  append_bytes(key, b.width);
  append_bytes(key, b.height);
  append_bytes(key, scale);
  switch (slot) {
    case SLOT_BENCH:
      // The resulting height stands in for all the switches behind it: a change that leaves the
      // height alone keeps the card.
      append_bytes(key, bench_content_height(frame, modules, scale, b.height));
      break;
    case SLOT_WARDPILL:
      append_bytes(key, frame.ward_flash_2);
      break;
    case SLOT_TAB:
      append_bytes(key, frame.tab_totals_y);
      append_bytes(key, frame.tab_totals_known);
      append_bytes(key, frame.tab_left_is_blue);
      append_bytes(key, frame.tab_right_is_blue);
      break;
    case SLOT_MAP:
      // Whether a banner shows is stored rather than the clock, so a running clock does not force
      // a repaint each pass.
      append_bytes(key, has_banner_candidate(frame.timer_rows, frame.game_time));
      // Capped like the painter's row count: going from 9 to 12 timers leaves the card unchanged.
      append_bytes(key, std::min<std::size_t>(frame.timer_rows.size(), 9));
      break;
    case SLOT_BUFF:
      // One byte per strip, so the number of strips is part of the key. A timer going from 14 to
      // 13 seconds keeps its byte of 148.
      for (const BuffTimer& row : frame.buff_timers) key.push_back(static_cast<char>(strip_alpha(row)));
      break;
    case SLOT_SKILL:
    // These cards depend on size and scale alone, which are already in the key.
    case SLOT_RELIC:
      break;
  }
}

// Each panel's last card: a repainted panel mostly lies on the card it had, which is then copied
// instead of painted. Per thread, like the laid-out texts.
struct KeptCards {
  // Indexed by slot, as are the pixels, so a new slot needs both arrays enlarged. An empty entry
  // matches no card, since a built key has at least the slot's bytes.
  std::array<std::string, 7> keys;
  std::array<std::vector<std::uint8_t>, 7> pixels;
  // Working text for the key of the current call, held here so that its storage can be reused.
  std::string key;
};

KeptCards& kept_cards() {
  // Each thread has its own cards, so no lock is needed.
  thread_local KeptCards kept;
  return kept;
}

}  // namespace

std::int32_t bench_content_height(const HudFrame& frame, const HudModules& modules, double scale,
                                  std::int32_t buffer_height) {
  // Unscaled height, summed first and rounded once. With every row present it is 98 + 34 + 50 + 44
  // + 34 = 260, below the 296 of the full panel. A row counts when its switch is on and its figure
  // is there, so the content painter has to follow the same conditions.
  double units = frame.show_cs ? 98 : 64;
  if (frame.show_kda) units += 34;
  if (modules.win_prob && frame.win_prob_known != 0) units += 50;
  if (modules.next_item && next_build_step(frame.lane.item_ids)) units += 44;
  if (modules.jungle_route && frame.route_text) units += 34;
  return std::min(round_pixel(scale * units), buffer_height);
}

void paint_panel_card(PanelSlot slot, PanelBuffer& buffer, const HudFrame& frame, const HudModules& modules,
                      double scale) {
  KeptCards& kept = kept_cards();
  card_key(kept.key, slot, buffer, frame, modules, scale);
  std::vector<std::uint8_t>& pixels = kept.pixels[slot];
  // The size test guards the copy below: source and target must be equally long.
  if (kept.keys[slot] == kept.key && pixels.size() == buffer.bytes.size()) {
    std::memcpy(buffer.bytes.data(), pixels.data(), pixels.size());
    return;
  }
  paint_card(slot, buffer, frame, modules, Scaled{scale});
  kept.keys[slot] = kept.key;
  // Taken now, while the buffer holds the card and no content yet.
  pixels.assign(buffer.bytes.begin(), buffer.bytes.end());
}

namespace testing {

void forget_kept_cards() {
  KeptCards& kept = kept_cards();
  // Clearing the keys is enough: the pixels are no longer matched and are replaced at the next
  // painting.
  for (std::string& key : kept.keys) key.clear();
}

}  // namespace testing

}  // namespace lv::hud
