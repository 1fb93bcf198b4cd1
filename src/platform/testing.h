#pragma once
// Hooks for the platform layer's tests.
#include <chrono>
#include <functional>

namespace lv::platform::testing {

// The clock that spaces out attempts to open a display that failed; an empty function restores it.
void set_monotonic_clock(std::function<std::chrono::steady_clock::time_point()> clock);

}  // namespace lv::platform::testing
