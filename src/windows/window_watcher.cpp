#include "windows/window_watcher.h"

#include <memory>
#include <vector>

#include "game_window/game_window.h"
#include "runtime/beat.h"
#include "runtime/runtime.h"
#include "windows/click_through_style.h"
#include "windows/live_probe.h"
#include "windows/loading_window.h"
#include "windows/overlay_switches.h"
#include "windows/overlay_windows.h"

namespace lv::windows {
namespace {

asio::awaitable<void> hide_overlays(shell::Shell& shell, std::vector<WindowPtr> overlays) {
  auto work = [overlays = std::move(overlays)]() -> Status {
    for (const auto& overlay : overlays) {
      apply_overlay_window_style_now(*overlay);
      (void)overlay->hide();
    }
    return {};
  };
  (void)co_await shell::on_main_thread(shell, work);
}

asio::awaitable<void> tidy_loading_window(shell::Shell& shell, WindowPtr loading) {
  const auto phase = co_await probe_loading_phase();
  const auto live = co_await probe_live_overlay();
  if (!phase) {
    (void)co_await window_op(shell, std::move(loading), [](shell::Window& window) { return window.hide(); });
    co_return;
  }
  if (!loading_phase_active(phase, live)) {
    (void)co_await window_op(shell, std::move(loading), [](shell::Window& window) {
      (void)window.hide();
      return window.close();
    });
    co_return;
  }
  const auto game = game_window::find_game_window_rect();
  if (game && game->foreground) {
    (void)co_await window_op(shell, std::move(loading), [](shell::Window& window) -> Status {
      (void)window.set_always_on_top(true);
      (void)window.show();
      apply_overlay_window_style_now(window);
      return {};
    });
  } else {
    (void)co_await window_op(shell, std::move(loading), [](shell::Window& window) { return window.hide(); });
  }
}

struct WatchedWindows {
  std::vector<WindowPtr> overlays;
  WindowPtr loading;
};

// Every window a pass tidies, looked up in one trip to the main thread.
asio::awaitable<WatchedWindows> find_watched_windows(shell::Shell& shell) {
  auto work = [&shell]() -> Result<WatchedWindows> {
    WatchedWindows found;
    for (const auto label : OVERLAY_WINDOW_LABELS) {
      if (WindowPtr window = shell.get_window(label)) found.overlays.push_back(std::move(window));
    }
    found.loading = shell.get_window(LOADING_LABEL);
    return found;
  };
  auto found = co_await shell::on_main_thread(shell, work);
  co_return found ? std::move(found).value() : WatchedWindows{};
}

bool is_watched(std::string_view label) {
  for (const auto watched : OVERLAY_WINDOW_LABELS) {
    if (label == watched) return true;
  }
  return label == LOADING_LABEL;
}

bool any_watched_window_may_be_open(const shell::Shell& shell) {
  for (const auto label : OVERLAY_WINDOW_LABELS) {
    if (shell.window_may_be_open(label)) return true;
  }
  return shell.window_may_be_open(LOADING_LABEL);
}

}  // namespace

asio::awaitable<void> window_watcher_pass(shell::Shell& shell) {
  // At rest none of them is open and the main thread is left asleep; a window opened later is seen
  // by the next pass, as one opened just after the lookup always was.
  if (!any_watched_window_may_be_open(shell)) co_return;
  WatchedWindows found = co_await find_watched_windows(shell);
  std::vector<WindowPtr> overlays = std::move(found.overlays);
  WindowPtr loading = std::move(found.loading);
  if (overlays.empty() && !loading) co_return;
  if (!overlays.empty() && !hud_preview_enabled()) {
    const auto live = co_await probe_live_overlay();
    if (!overlay_match_running(live)) co_await hide_overlays(shell, std::move(overlays));
  }
  if (loading) co_await tidy_loading_window(shell, std::move(loading));
}

asio::awaitable<void> window_watcher(shell::Shell& shell, std::chrono::steady_clock::duration period) {
  // Held by the shell's listener too, which may outlive this task.
  auto opened = std::make_shared<runtime::Beat>();
  const bool told_of_new_windows = shell.on_window_created([opened](std::string_view label) {
    if (is_watched(label)) opened->ring();
  });
  for (;;) {
    // While none of its windows is open a pass would find nothing: rather than waking every period
    // for that, the watcher waits for one to be created, and its first pass comes a period later.
    if (told_of_new_windows) co_await opened->next_unless([&shell] { return any_watched_window_may_be_open(shell); });
    co_await runtime::sleep_for(period);
    // A pass that fails in an unforeseen way must not end the task.
    try {
      co_await window_watcher_pass(shell);
    } catch (const std::exception&) {
    }
  }
}

void start_window_watcher(shell::Shell& shell) { runtime::spawn(window_watcher(shell)); }

}  // namespace lv::windows
