#pragma once
// The buff panel's names, remaining times and holder portraits, on its strips.
#include <cstdint>

#include "hud/draw/raster.h"
#include "hud/model/hud_frame.h"

namespace lv::hud {

void paint_buff_content(PanelBuffer& buffer, const HudFrame& frame, double scale);

// Holder portraits (of the five drawn per entry) already in the icon cache; part of the signature.
std::int64_t loaded_holder_portraits(const HudFrame& frame);

}  // namespace lv::hud
