#pragma once
// WebDriver sessions through WebKitGTK's own driver (WebKitWebDriver), which starts the program
// with --automation: the web context allows automation and each session drives the main window.
#include <webkit2/webkit2.h>

namespace lv::shell::gtk {

class GtkShell;

// Call once, right after the web context is made and before any web view exists.
void allow_automation(WebKitWebContext* context, GtkShell& shell);

}  // namespace lv::shell::gtk
