/*
 * Replaces a window's input shape through XFixes; requests are only queued, so a caller needing
 * the change in force must sync.
 */
#include "platform/linux/x11_input_shape.h"

#include <X11/extensions/Xfixes.h>
#include <X11/extensions/shape.h>

namespace lv::platform {

void set_x11_click_through(Display* display, Window window, bool click_through) {
  if (click_through) {
    set_x11_input_rectangles(display, window, {});
  } else {
    // Region 0 removes the shape, whereas an empty region would block all pointer input.
    XFixesSetWindowShapeRegion(display, window, ShapeInput, 0, 0, 0);
  }
}

void set_x11_input_rectangles(Display* display, Window window, std::vector<XRectangle> rectangles) {
  const XserverRegion region =
      XFixesCreateRegion(display, rectangles.empty() ? nullptr : rectangles.data(), static_cast<int>(rectangles.size()));
  XFixesSetWindowShapeRegion(display, window, ShapeInput, 0, 0, region);
  // The window's shape keeps its own copy of the region.
  XFixesDestroyRegion(display, region);
}

}  // namespace lv::platform
