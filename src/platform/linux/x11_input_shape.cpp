#include "platform/linux/x11_input_shape.h"

#include <X11/extensions/Xfixes.h>
#include <X11/extensions/shape.h>

namespace lv::platform {

void set_x11_click_through(Display* display, Window window, bool click_through) {
  if (click_through) {
    const XserverRegion empty = XFixesCreateRegion(display, nullptr, 0);
    XFixesSetWindowShapeRegion(display, window, ShapeInput, 0, 0, empty);
    XFixesDestroyRegion(display, empty);
  } else {
    XFixesSetWindowShapeRegion(display, window, ShapeInput, 0, 0, 0);
  }
}

}  // namespace lv::platform
