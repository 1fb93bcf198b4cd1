/*
 * Works out how large each panel is, at which scale it is drawn and where it sits, without keeping
 * any state. The scale comes first, the size is derived from it, and the position needs that size
 * to hold the panel inside the game area. The banner choice and the bench, map and relic measures
 * are tied to what the painters draw, so a changed row height has to be changed on both sides.
 */
#include "hud/panels/panel_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "hud/draw/raster.h"
#include "util/pixel_round.h"

namespace lv::hud {
namespace {

// A sum past the 32-bit range stops at its end instead of wrapping to the other side of the
// screen.
std::int32_t saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::optional<PanelSize> checked(std::int64_t width, std::int64_t height) {
  // Tested in 64 bits, before the casts could cut a value that is too large down to a plausible
  // one.
  if (width < 1 || height < 1 || width > MAX_PANEL_SIDE || height > MAX_PANEL_SIDE) return std::nullopt;
  return PanelSize{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

PanelPoint moved(PanelPoint point, const LayoutNudge& nudge) {
  return {saturate(std::int64_t{point.x} + nudge.dx), saturate(std::int64_t{point.y} + nudge.dy)};
}

}  // namespace

HudLayout effective_layout(const HudLayout& stored, bool fixed) { return fixed ? HudLayout{} : stored; }

double held_scale(double value, double low, double high) {
  // std::clamp would hand NaN back unchanged. Positive infinity gives the lower bound as well, not
  // the upper one.
  if (!std::isfinite(value)) return low;
  return std::clamp(value, low, high);
}

std::int64_t relic_heading_count(const std::vector<NativeHudRelicRow>& rows) {
  std::int64_t headings = 0;
  // Empty at first, which differs from both groups, so the first row always opens a heading.
  // Augment, augment, anvil, augment gives 3.
  std::optional<bool> previous;
  for (std::size_t i = 0; i < rows.size() && i < 10; ++i) {
    if (previous != rows[i].augment) ++headings;
    previous = rows[i].augment;
  }
  return headings;
}

const ObjectiveTimerRow* banner_candidate(const std::vector<ObjectiveTimerRow>& rows,
                                          const std::optional<double>& clock) {
  if (!clock) return nullptr;
  const ObjectiveTimerRow* best = nullptr;
  double best_left = 0;
  for (const ObjectiveTimerRow& row : rows) {
    if (row.due || !row.banner || !row.spawn_at) continue;
    if (row.kind != ObjectiveKind::Dragon && row.kind != ObjectiveKind::Baron) continue;
    const double left = *row.spawn_at - *clock;
    // Written as a negated whole so that NaN is skipped. Exactly 30 seconds counts, 0 no longer
    // does.
    if (!(std::isfinite(left) && left > 0 && left <= 30)) continue;
    // Ties keep the earlier row.
    if (best == nullptr || left < best_left) {
      best = &row;
      best_left = left;
    }
  }
  // Points into the caller's list and is valid only as long as that list is not changed.
  return best;
}

bool has_banner_candidate(const std::vector<ObjectiveTimerRow>& rows, const std::optional<double>& clock) {
  return banner_candidate(rows, clock) != nullptr;
}

double panel_scale(PanelSlot slot, const HudFrame& frame, const HudLayout& layout) {
  switch (slot) {
    case SLOT_BENCH:
      // The layout's scale is a percentage: 120 at a HUD scale of 1.5 gives 1.8, while 50 at 1.0
      // gives 0.5 and is raised to 0.74.
      return held_scale(layout[LAYOUT_CS].scale * frame.hud_scale / 100.0, 0.74, 3.5);
    case SLOT_SKILL:
      return held_scale(layout[LAYOUT_SKILL].scale * frame.ui_scale / 100.0, 0.74, 3.0);
    case SLOT_WARDPILL:
      return held_scale(frame.ui_scale, 0.5, 3.5);
    case SLOT_TAB:
      return held_scale(frame.hud_scale, 0.67, 2.5);
    case SLOT_RELIC:
      return held_scale(frame.hud_scale, 0.74, 3.5);
    case SLOT_MAP:
      return held_scale(layout[LAYOUT_TIMERS].scale * frame.hud_scale / 100.0, 0.74, 3.5);
    case SLOT_BUFF:
      return held_scale(frame.hud_scale, 0.6, 3.0);
  }
  return 1.0;
}

std::optional<PanelSize> panel_size(PanelSlot slot, const HudFrame& frame, const HudLayout& layout) {
  const double s = panel_scale(slot, frame, layout);
  const auto px = [s](double n) -> std::int64_t { return round_pixel(s * n); };
  switch (slot) {
    case SLOT_BENCH:
      return checked(px(246), px(296));
    case SLOT_SKILL:
      return checked(px(213), px(62));
    case SLOT_WARDPILL:
      return checked(std::max<std::int64_t>(px(96), 1), std::max<std::int64_t>(px(30), 1));
    case SLOT_TAB:
      // Takes the frame's rectangle as it is, without the scale. The floor of 1 means only a side
      // above the maximum can refuse the panel.
      return checked(std::max<std::int64_t>(frame.tab_rect.width, 1), std::max<std::int64_t>(frame.tab_rect.height, 1));
    case SLOT_RELIC: {
      const auto rows = std::min<std::int64_t>(static_cast<std::int64_t>(frame.relic_rows.size()), 10);
      // Five rows under two headings need 38 + 44 + 120 = 202 units. Ten rows under three headings
      // would need 344 and are cut to 322.
      const double units = 38.0 + 22.0 * relic_heading_count(frame.relic_rows) + 24.0 * rows;
      return checked(px(246), std::min<std::int64_t>(px(322), px(units)));
    }
    case SLOT_MAP:
      return checked(px(246), px(348));
    case SLOT_BUFF: {
      const std::int64_t entries = static_cast<std::int64_t>(frame.buff_timers.size());
      // There is a gap between strips but none after the last: three timers at scale 1 give 3 × 50
      // - 6 = 144. No timers give a negative height, and so no panel.
      return checked(px(196), entries * (px(44) + px(6)) - px(6));
    }
  }
  return std::nullopt;
}

PanelPoint keep_inside(PanelPoint point, PanelSize size, const PanelRect& area) {
  if (area.width <= 0 || area.height <= 0) return point;
  const std::int64_t x =
      std::max<std::int64_t>(area.x, std::min<std::int64_t>(point.x, std::int64_t{area.x} + area.width - size.width));
  const std::int64_t y =
      std::max<std::int64_t>(area.y, std::min<std::int64_t>(point.y, std::int64_t{area.y} + area.height - size.height));
  return {saturate(x), saturate(y)};
}

PanelPoint panel_position(PanelSlot slot, const HudFrame& frame, const HudLayout& layout, PanelSize size) {
  switch (slot) {
    case SLOT_BENCH:
      // The nudge comes before the hold, so a stored nudge cannot push the panel out of an area
      // that has room for it.
      return keep_inside(moved(frame.bench_pos, layout[LAYOUT_CS]), size, frame.game_rect);
    case SLOT_SKILL:
      // Nudged but not held inside the game area, as is the tab panel; the ward pill is neither
      // nudged nor held.
      return moved(frame.skill_pos, layout[LAYOUT_SKILL]);
    case SLOT_WARDPILL:
      return frame.ward_pos;
    case SLOT_TAB:
      return moved({frame.tab_rect.x, frame.tab_rect.y}, layout[LAYOUT_TAB]);
    case SLOT_RELIC:
      return keep_inside(frame.relic_pos, size, frame.game_rect);
    case SLOT_MAP:
      return keep_inside(moved(frame.map_pos, layout[LAYOUT_TIMERS]), size, frame.game_rect);
    case SLOT_BUFF:
      return keep_inside(frame.buff_pos, size, frame.game_rect);
  }
  return {};
}

}  // namespace lv::hud
