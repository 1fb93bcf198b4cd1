#pragma once
// The Tab panel's coins, team totals, centre lead and per-row gold differences, on its cards.
#include "hud/draw/raster.h"
#include "hud/model/hud_frame.h"

namespace lv::hud {

void paint_tab_content(PanelBuffer& buffer, const HudFrame& frame, double scale);

}  // namespace lv::hud
