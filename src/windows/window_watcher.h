#pragma once
// The task that tidies the windows laid over the game every 4 s: overlays hidden while no match
// clock runs (unless preview is on); the loading window shown while the game is in front during
// the loading phase, hidden otherwise, closed once the phase is over.
#include <asio/awaitable.hpp>
#include <chrono>

#include "windows/window_ops.h"

namespace lv::windows {

inline constexpr std::chrono::seconds WATCHER_PERIOD{4};

// One pass's work, without the sleep before it.
asio::awaitable<void> window_watcher_pass(shell::Shell& shell);
// Sleeps `period`, then runs a pass, for ever; while none of its windows may be open and the shell
// tells of new windows, it first waits for one to be created.
asio::awaitable<void> window_watcher(shell::Shell& shell, std::chrono::steady_clock::duration period = WATCHER_PERIOD);
// Starts window_watcher on the runtime.
void start_window_watcher(shell::Shell& shell);

}  // namespace lv::windows
