/*
 * Compares the totem's charge count with the one kept from the tick before to find gains and to
 * time the recharge. The caller has to pass the same tracker on each tick, since a single snapshot
 * says nothing about when a charge was spent. A tick without a usable reading resets the tracking.
 */
#include "hud/figures/trinket_figures.h"

#include <algorithm>
#include <cmath>

#include "hud/model/hud_tick.h"
#include "hud/model/preview_values.h"

namespace lv::hud {
namespace {

constexpr std::int64_t FULL_CHARGES = 2;
constexpr double FLASH_SECONDS = 6.0;
// The totem's recharge shortens with the match's average level: 240 s at 1, 120 s at 18.
constexpr double RECHARGE_AT_LEVEL_ONE = 240.0;
constexpr double RECHARGE_SHORTENING = 120.0;
constexpr double LEVEL_SPAN = 17.0;

double average_level(const live::LiveGameSnapshot& snapshot) {
  const auto& players = snapshot.roster.players;
  if (!players.empty()) {
    double sum = 0.0;
    for (const live::LivePlayer& player : players) sum += static_cast<double>(player.level);
    return sum / static_cast<double>(players.size());
  }
  return static_cast<double>(snapshot.overlay.level.value_or(1));
}

}  // namespace

TrinketFigures trinket_figures(const live::LiveGameSnapshot& snapshot, bool force, TrinketTracker& tracker) {
  TrinketFigures figures;
  const live::LiveOverlayState& overlay = snapshot.overlay;
  if (!is_valid_tick(snapshot) || overlay.trinket_item_id != WARDING_TOTEM_ID || !overlay.trinket_count) {
    // Forgetting the last count keeps the first reading after a gap from passing for a gain or a
    // spent charge.
    tracker.known = false;
    tracker.gained = false;
    tracker.counting = false;
    if (force) {
      figures.ward_charges = preview::WARD_CHARGES;
      figures.ward_recharge_secs = preview::WARD_RECHARGE_SECS;
    }
    return figures;
  }

  const std::int64_t count = *overlay.trinket_count;
  const std::optional<double> clock = overlay.game_time;
  const double now = clock.value_or(0.0);
  if (tracker.known && count > tracker.last_count) {
    tracker.gained = clock.has_value();
    tracker.gained_at = now;
  }
  if (count >= FULL_CHARGES || !clock) {
    tracker.counting = false;
  } else if (tracker.known && (tracker.last_count >= FULL_CHARGES || count > tracker.last_count)) {
    tracker.counting = true;
    tracker.cycle_start = now;
  }
  tracker.known = true;
  // Stored only after both comparisons above have used the previous count.
  tracker.last_count = count;

  figures.trinket_read = true;
  figures.ward_charges = count;
  // The lower bound stops the flash if the game clock jumps back before the gain.
  figures.ward_flash = tracker.gained && clock && now - tracker.gained_at >= 0 && now - tracker.gained_at <= FLASH_SECONDS;
  figures.ward_flash_2 = figures.ward_flash;
  if (tracker.counting && clock) {
    const double t = std::clamp((average_level(snapshot) - 1.0) / LEVEL_SPAN, 0.0, 1.0);
    // At average level 9.5 t is 0.5, so a cycle lasts 180 s; begun at 600, it has 130 s left at
    // 650.
    const double left = std::ceil(tracker.cycle_start - now + RECHARGE_AT_LEVEL_ONE - RECHARGE_SHORTENING * t);
    figures.ward_recharge_secs = static_cast<std::int64_t>(std::max(left, 0.0));
  }
  return figures;
}

}  // namespace lv::hud
