#pragma once
// What kind of tick the HUD model is working on.
#include "live/snapshot.h"

namespace lv::hud {

// The snapshot reports a match whose clock has reached 3 s.
inline bool is_valid_tick(const live::LiveGameSnapshot& snapshot) {
  return snapshot.overlay.in_game && snapshot.overlay.game_time && *snapshot.overlay.game_time >= 3.0;
}

// Force mode without a valid tick: the panels show their sample values.
inline bool is_preview_tick(const live::LiveGameSnapshot& snapshot, bool force) {
  return force && !is_valid_tick(snapshot);
}

}  // namespace lv::hud
