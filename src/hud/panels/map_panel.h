#pragma once
// The objective timer panel's spawn banner, heading and rows, on its list card.
#include <cstdint>

#include "hud/draw/raster.h"
#include "hud/model/hud_frame.h"

namespace lv::hud {

void paint_map_content(PanelBuffer& buffer, const HudFrame& frame, double scale);

// Rows whose objective icon is already in the icon cache; part of the signature.
std::int64_t loaded_objective_icons(const HudFrame& frame);

}  // namespace lv::hud
