#pragma once
// What the setup step starts besides the windows: the saved state to load (not in self-test mode)
// and the tasks that live as long as the process. Each subsystem that owns one adds its line in
// background_tasks.cpp.
#include <functional>
#include <vector>

#include "app/saved_state_loaders.h"
#include "shell/shell.h"

namespace lv::app {

// Started once, in this order, and never awaited or cancelled.
std::vector<std::function<void(shell::Shell&)>> lifetime_tasks();
// Run on the main thread when the main window closes, after the companion windows are gone and
// before the process exits (the HUD hides and destroys its panel windows here).
std::vector<std::function<void()>> shutdown_steps();

}  // namespace lv::app
