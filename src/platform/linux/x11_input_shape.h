#pragma once
// Click-through on X11: an empty input shape lets every pointer event fall to the window below;
// no input shape restores normal input. An input shape may also be any set of rectangles: those
// take the pointer, the rest of the window lets it through. Shared by the HUD panels and the
// web-view overlays.
#include <X11/Xlib.h>

#include <vector>

namespace lv::platform {

void set_x11_click_through(Display* display, Window window, bool click_through);
// Only `rectangles` (window pixels) take the pointer; none makes the whole window click-through.
void set_x11_input_rectangles(Display* display, Window window, std::vector<XRectangle> rectangles);

}  // namespace lv::platform
