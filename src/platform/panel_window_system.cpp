#include <memory>

#include "platform/linux/x11_panel_windows.h"
#include "platform/main_thread.h"
#include "platform/panel_windows.h"

namespace lv::platform {

PanelWindowSystem* panel_window_system(PlatformError* error) {
  // Made once and never destroyed: its event watcher lives as long as the process. A failed open
  // is retried on the next call.
  static PanelWindowSystem* system = nullptr;
  if (system == nullptr) {
    PlatformError opened;
    system = open_x11_panel_windows(opened).release();
    if (system == nullptr && error != nullptr) *error = opened;
  }
  if (system != nullptr && main_thread_poster_installed()) system->start_event_watch();
  return system;
}

}  // namespace lv::platform
