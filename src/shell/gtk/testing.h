#pragma once
// Reaches into the GTK backend from tests: the native widgets of a window and the run-event
// handler without running the loop.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>
#include <vector>

#include "shell/shell.h"

namespace lv::shell::gtk {

WebKitWebView* web_view_of(Window& window);
GtkWindow* gtk_window_of(Window& window);
void set_run_event_handler(Shell& shell, RunEventHandler handler);
// The addresses the navigation policy refused in the window, oldest first.
std::vector<std::string> refused_navigations(Window& window);

}  // namespace lv::shell::gtk
