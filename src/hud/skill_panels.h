#pragma once
// The skill panel's four ability cells and the ward pill's charges, on their cards.
#include "hud/hud_frame.h"
#include "hud/raster.h"

namespace lv::hud {

void paint_skill_content(PanelBuffer& buffer, const HudFrame& frame, double scale);
void paint_ward_pill_content(PanelBuffer& buffer, const HudFrame& frame, double scale);

}  // namespace lv::hud
