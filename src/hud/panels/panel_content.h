#pragma once
// What each panel draws on top of its card.
#include "hud/draw/raster.h"
#include "hud/model/hud_frame.h"
#include "hud/render/panel_windows.h"
#include "hud/state/hud_state.h"

namespace lv::hud {

// The card first, then the content; `buffer` is zeroed and sized by the pass. Main thread only
// (the icon lookups).
void paint_panel(PanelSlot slot, PanelBuffer& buffer, const HudFrame& frame, const HudModules& modules, double scale);

}  // namespace lv::hud
