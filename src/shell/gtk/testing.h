#pragma once
// Reaches into the GTK backend from tests: the native widgets of a window and the run-event
// handler without running the loop.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "shell/shell.h"

namespace lv::shell::gtk {

WebKitWebView* web_view_of(Window& window);
GtkWindow* gtk_window_of(Window& window);
void set_run_event_handler(Shell& shell, RunEventHandler handler);

}  // namespace lv::shell::gtk
