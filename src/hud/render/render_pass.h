#pragma once
// The main-thread step that turns one HudFrame into the panel windows: decides whether anything
// must be drawn at all, then hides, repaints and presents each panel by its own rules. Only
// changed panels are painted; an unchanged frame touches no window.
#include "hud/model/hud_frame.h"

namespace lv::hud {

// True when the frame went through the paint pass; false for a hidden frame (everything is hidden)
// and for a frame equal to the last fully presented one. Main thread only.
bool render_hud(const HudFrame& frame);

}  // namespace lv::hud
