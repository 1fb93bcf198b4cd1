#include "shell/gtk/automation.h"

#include "config/application_context.h"
#include "shell/gtk/gtk_shell.h"

namespace lv::shell::gtk {
namespace {

// The driver asks for a browsing context; the program has one window to offer, made with
// "is-controlled-by-automation" set, which WebKit requires of every view it hands to a session.
WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer shell) {
  return static_cast<GtkShell*>(shell)->automation_view();
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer shell) {
  const auto& config = static_cast<GtkShell*>(shell)->context().config;
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, config.product_name.c_str());
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), shell);
}

}  // namespace

void allow_automation(WebKitWebContext* context, GtkShell& shell) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), &shell);
}

}  // namespace lv::shell::gtk
