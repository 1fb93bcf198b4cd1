/*
 * Rules out null and windows of other backends, such as Wayland, before reading the X11 id.
 */
#include "shell/gtk/x11_window_id.h"

#include <gdk/gdkx.h>

namespace lv::shell::gtk {

std::uint64_t x11_window_id(GdkWindow* window) {
  if (window == nullptr || !GDK_IS_X11_WINDOW(window)) return 0;
  return static_cast<std::uint64_t>(gdk_x11_window_get_xid(window));
}

}  // namespace lv::shell::gtk
