/*
 * Each helper downcasts with the pointer form of dynamic_cast, so an object of another backend
 * yields null, an empty list or no effect instead of an exception.
 */
#include "shell/gtk/testing.h"

#include "shell/gtk/gtk_shell.h"
#include "shell/gtk/shell_window.h"

namespace lv::shell::gtk {

WebKitWebView* web_view_of(Window& window) {
  auto* native = dynamic_cast<ShellWindow*>(&window);
  return native == nullptr ? nullptr : native->web_view();
}

GtkWindow* gtk_window_of(Window& window) {
  auto* native = dynamic_cast<ShellWindow*>(&window);
  return native == nullptr ? nullptr : native->gtk_window();
}

void set_run_event_handler(Shell& shell, RunEventHandler handler) {
  if (auto* native = dynamic_cast<GtkShell*>(&shell)) native->set_run_event_handler(std::move(handler));
}

// Returns a copy, which later refusals in the window do not change.
std::vector<std::string> refused_navigations(Window& window) {
  auto* native = dynamic_cast<ShellWindow*>(&window);
  return native == nullptr ? std::vector<std::string>{} : native->refused_navigations();
}

}  // namespace lv::shell::gtk
