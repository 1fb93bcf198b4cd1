#pragma once
// Puts every HUD store and switch back to its start value, so cases never see each other's state.
#include <cstdlib>

#include "hud/render/render_log.h"
#include "hud/state/build_feed.h"
#include "hud/state/coaching_feeds.h"
#include "hud/state/hud_state.h"
#include "hud/state/layout_file.h"

namespace lv::hud::testing {

inline void reset_hud_state() {
  unsetenv("LUMENVAULT_RELEASE_SMOKE");
  // Cases wait for their saves when they end; this only makes sure none is still running.
  wait_for_layout_saves(std::chrono::seconds(5));
  HUD_FIXED.store(true);
  HUD_FORCE.store(false);
  HUD_CALIBRATE.store(false);
  HUD_ALT_HELD.store(false);
  if (auto modules = HUD_MODULES().lock()) **modules = HudModules{};
  if (auto layout = HUD_LAYOUT().lock()) **layout = HudLayout{};
  if (auto frame = HUD_RENDER_STATE().lock()) (*frame)->last_frame_key.clear();
  if (auto build = HUD_BUILD().lock()) **build = HudBuild{};
  if (auto upgrades = HUD_UPGRADES().lock()) (*upgrades)->clear();
  if (auto route = HUD_ROUTE().lock()) (*route)->clear();
  if (auto relics = HUD_RELICS().lock()) (*relics)->clear();
  if (auto baseline = HUD_CS_BASELINE().lock()) (*baseline)->reset();
  // A case's log starts without the previous case's last renderer status.
  forget_last_render_code();
}

}  // namespace lv::hud::testing
