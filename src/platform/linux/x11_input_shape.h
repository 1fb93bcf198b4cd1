#pragma once
// Click-through on X11: an empty input shape lets every pointer event fall to the window below;
// no input shape restores normal input. Shared by the HUD panels and the web-view overlays.
#include <X11/Xlib.h>

namespace lv::platform {

void set_x11_click_through(Display* display, Window window, bool click_through);

}  // namespace lv::platform
