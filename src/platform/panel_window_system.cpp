#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/linux/x11_panel_windows.h"
#include "platform/main_thread.h"
#include "platform/panel_windows.h"
#include "platform/testing.h"
#include "util/replaceable_clock.h"

namespace lv::platform {
namespace {

using Clock = std::chrono::steady_clock;

ReplaceableClock& clock() {
  static ReplaceableClock instance;
  return instance;
}

Clock::time_point clock_now() { return clock().now(); }

// A display that cannot be opened is not tried again on every call: each try costs a connection
// attempt on the main thread.
struct FailedOpen {
  Clock::time_point when;
  PlatformError error;
};

std::atomic<PanelWindowSystem*> stand_in{nullptr};

}  // namespace

PanelWindowSystem* panel_window_system(PlatformError* error) {
  if (PanelWindowSystem* replaced = stand_in.load()) return replaced;
  // Made once and never destroyed: its event watcher lives as long as the process.
  static PanelWindowSystem* system = nullptr;
  static std::optional<FailedOpen> failed;
  if (system == nullptr) {
    const Clock::time_point now = clock_now();
    if (failed && now - failed->when < PANEL_DISPLAY_RETRY_INTERVAL && now >= failed->when) {
      if (error != nullptr) *error = failed->error;
      return nullptr;
    }
    PlatformError opened;
    system = open_x11_panel_windows(opened).release();
    if (system == nullptr) {
      failed = FailedOpen{now, opened};
      if (error != nullptr) *error = opened;
    } else {
      failed.reset();
    }
  }
  if (system != nullptr && main_thread_poster_installed()) system->start_event_watch();
  return system;
}

namespace testing {

void set_panel_window_system(PanelWindowSystem* system) { stand_in.store(system); }

void set_monotonic_clock(std::function<std::chrono::steady_clock::time_point()> replacement) {
  clock().replace(std::move(replacement));
}

}  // namespace testing

}  // namespace lv::platform
