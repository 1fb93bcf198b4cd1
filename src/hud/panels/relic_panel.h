#pragma once
// The relic panel's title, group headings and entries, on its card.
#include "hud/draw/raster.h"
#include "hud/model/hud_frame.h"

namespace lv::hud {

void paint_relic_content(PanelBuffer& buffer, const HudFrame& frame, double scale);

}  // namespace lv::hud
