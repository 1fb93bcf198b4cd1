#pragma once
// Loaders of saved state, shared by the app's setup step and the lv-invoke tool so that one run's
// saved state is the next run's start state in both. Each subsystem that owns one adds its line in
// saved_state_loaders.cpp.
#include <functional>
#include <vector>

namespace lv::app {

// Called once on the main thread outside the self-test mode. They report nothing back: a missing
// or damaged file leaves the defaults.
std::vector<std::function<void()>> saved_state_loaders();

}  // namespace lv::app
