#pragma once
// The Tab panel's coins, team totals, centre lead and per-row gold differences, on its cards.
#include "hud/hud_frame.h"
#include "hud/raster.h"

namespace lv::hud {

void paint_tab_content(PanelBuffer& buffer, const HudFrame& frame, double scale);

}  // namespace lv::hud
