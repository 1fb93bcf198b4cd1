/*
 * Paints one strip per buff timer: the name with its holder count, the time left and the holders'
 * portraits, which fade towards the end. Missing portraits are requested while painting and
 * replaced by a disc until the cache has them. The count of loaded portraits uses the same lookup
 * and the same limit as the painting, so it rises when a drawn placeholder can become a portrait.
 */
#include "hud/panels/buff_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hud/icons/icon_cache.h"
#include "hud/panels/panel_paint_kit.h"

namespace lv::hud {
namespace {

constexpr std::uint32_t BARON_NAME = hud_colour(150, 92, 220);
constexpr std::uint32_t ELDER_NAME = hud_colour(222, 168, 62);
constexpr std::uint32_t ENEMY_NAME = hud_colour(239, 102, 108);
constexpr std::uint32_t PLACEHOLDER_RING = hud_colour(44, 52, 66);
constexpr std::uint32_t PLACEHOLDER_CENTRE = hud_colour(16, 20, 28);
// Used by the painting and by the count; with separate limits the two would no longer speak of the
// same portraits.
constexpr std::size_t PORTRAITS_SHOWN = 5;

SharedIcon holder_portrait(const HudFrame& frame, const std::string& key) {
  if (frame.data_version_2.empty()) return nullptr;
  return cached_icon(frame.data_version_2, "champ~" + key);
}

std::string buff_clock(double remaining) {
  // Rounded up, so 0:00 appears only when nothing is left: 0.2 gives 0:01 and 59.1 gives 1:00. A
  // NaN fails the comparison and counts as 0.
  const std::int64_t secs = remaining > 0 ? static_cast<std::int64_t>(std::ceil(std::min(remaining, 1e15))) : 0;
  const std::int64_t rest = secs % 60;
  return std::to_string(secs / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace

void paint_buff_content(PanelBuffer& b, const HudFrame& frame, double scale) {
  const Scaled px{scale};
  const std::int32_t W = b.width;
  const std::int32_t pitch = px(44) + px(6);
  std::int32_t top = 0;
  for (const BuffTimer& row : frame.buff_timers) {
    double fade = std::clamp(row.remaining / 10.0, 0.0, 1.0);
    // The portraits fade over the last ten seconds, 5 s giving half, but not below 0.35. The
    // negated comparison also catches a NaN.
    if (!(fade >= 0.35)) fade = 0.35;
    const auto portrait_alpha = static_cast<std::uint8_t>(fade * 255);
    std::string name = row.label;
    // A peak of 0 leaves the count out; otherwise three holders of a peak of five read 3/5.
    if (row.peak_holders != 0)
      name += " " + std::to_string(row.holders.size()) + "/" + std::to_string(row.peak_holders);
    // The enemy colour wins over the buff's own, and any label other than ELDER takes the Baron
    // colour.
    const std::uint32_t colour = row.enemy ? ENEMY_NAME : (row.label == "ELDER" ? ELDER_NAME : BARON_NAME);
    panel_text(b, {px(8), top + px(4), px(70), px(12)}, name, px(9.5), 600, colour);
    panel_text(b, {W - px(48), top + px(4), px(40), px(12)}, buff_clock(row.remaining), px(11), 600, TEXT_BRIGHT);
    const std::int32_t q = px(20);
    for (std::size_t k = 0; k < std::min(row.holders.size(), PORTRAITS_SHOWN); ++k) {
      const std::int32_t x = px(8) + static_cast<std::int32_t>(k) * px(24);
      const std::int32_t y = top + px(19);
      if (!frame.data_version_2.empty()) ensure_champion_icon(frame.data_version_2, row.holders[k]);
      if (const SharedIcon icon = holder_portrait(frame, row.holders[k])) {
        draw_icon(b.span(), W, b.height, x, y, q, q, icon->view(), portrait_alpha, 0.28f * static_cast<float>(q));
      } else {
        // Two discs make the placeholder, the smaller one on top so that a ring remains: a side of
        // 20 gives radii of 9 and 6.
        fill_disc(b.span(), W, x + q / 2, y + q / 2, 0.45f * static_cast<float>(q), PLACEHOLDER_RING, portrait_alpha);
        fill_disc(b.span(), W, x + q / 2, y + q / 2, 0.3f * static_cast<float>(q), PLACEHOLDER_CENTRE, portrait_alpha);
      }
    }
    top += pitch;
  }
}

std::int64_t loaded_holder_portraits(const HudFrame& frame) {
  std::int64_t loaded = 0;
  for (const BuffTimer& row : frame.buff_timers)
    for (std::size_t k = 0; k < std::min(row.holders.size(), PORTRAITS_SHOWN); ++k)
      if (holder_portrait(frame, row.holders[k])) ++loaded;
  return loaded;
}

}  // namespace lv::hud
