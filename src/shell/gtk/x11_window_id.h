#pragma once
// The X11 id of a GDK window, kept apart: Xlib's macros (Status, None) clash with our names.
#include <gdk/gdk.h>

#include <cstdint>

namespace lv::shell::gtk {

// 0 for no window or a window of another backend.
std::uint64_t x11_window_id(GdkWindow* window);

}  // namespace lv::shell::gtk
