/*
 * Builds the lists of callables for start-up and closing; nothing here runs until a caller invokes
 * the entries.
 */
#include "app/background_tasks.h"

#include "app/client_presence_task.h"
#include "app/heap_at_rest.h"

#include "hud/feed/hud_feed.h"
#include "hud/render/panel_windows.h"
#include "windows/window_watcher.h"

namespace lv::app {

std::vector<std::function<void(shell::Shell&)>> lifetime_tasks() {
  // Starters that take no shell are wrapped in lambdas to fit the shared signature.
  return {
      [](shell::Shell&) { hud::start_native_hud_feed(); },
      windows::start_window_watcher,
      start_client_presence_task,
      [](shell::Shell&) { trim_library_pages_after_start_up(); },
  };
}

std::vector<std::function<void()>> shutdown_steps() {
  return {
      hud::close_panel_windows,
  };
}

}  // namespace lv::app
