#pragma once
// The skill panel's four ability cells and the ward pill's charges, on their cards.
#include "hud/draw/raster.h"
#include "hud/model/hud_frame.h"

namespace lv::hud {

void paint_skill_content(PanelBuffer& buffer, const HudFrame& frame, double scale);
void paint_ward_pill_content(PanelBuffer& buffer, const HudFrame& frame, double scale);

}  // namespace lv::hud
