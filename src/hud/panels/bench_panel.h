#pragma once
// The bench's content on its card: portrait, name and clock, creep score, KDA, win chance, the
// next item and the jungle route.
#include "hud/draw/raster.h"
#include "hud/model/hud_frame.h"
#include "hud/state/hud_state.h"

namespace lv::hud {

void paint_bench_content(PanelBuffer& buffer, const HudFrame& frame, const HudModules& modules, double scale);

}  // namespace lv::hud
