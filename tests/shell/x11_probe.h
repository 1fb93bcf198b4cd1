#pragma once
// X11 queries kept apart from the rest of the tests (Xlib's macros clash with our names).
#include <gtk/gtk.h>

namespace lv::shell::testing {

// The number of rectangles in the window's X input shape (0: every click falls through).
int input_shape_rectangles(GtkWindow* window);

}  // namespace lv::shell::testing
