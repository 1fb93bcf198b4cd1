/*
 * Asks the X server how many rectangles make up a GTK window's input shape, so that tests can tell
 * whether clicks reach it.
 */
#include "x11_probe.h"

#include <X11/extensions/shape.h>
#include <gdk/gdkx.h>

namespace lv::shell::testing {

int input_shape_rectangles(GtkWindow* window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  // Waits for the server to handle earlier requests, so a shape set just before is counted.
  gdk_display_sync(display);
  int count = -1;
  int ordering = 0;
  XRectangle* rectangles = XShapeGetRectangles(gdk_x11_display_get_xdisplay(display),
                                               gdk_x11_window_get_xid(gtk_widget_get_window(GTK_WIDGET(window))),
                                               ShapeInput, &count, &ordering);
  if (rectangles != nullptr) XFree(rectangles);
  return count;
}

}  // namespace lv::shell::testing
