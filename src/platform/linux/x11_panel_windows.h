#pragma once
// The X11 panel windows: override-redirect windows of a 32-bit ARGB visual, shown from a pixmap
// set as their background, click-through through an empty input shape.
#include <memory>

#include "platform/panel_windows.h"

namespace lv::platform {

// Null (with `error`) when the display cannot be opened or lacks a 32-bit visual or XFixes.
std::unique_ptr<PanelWindowSystem> open_x11_panel_windows(PlatformError& error);

}  // namespace lv::platform
