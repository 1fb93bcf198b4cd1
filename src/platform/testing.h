#pragma once
// Hooks for the platform layer's tests.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/process_image.h"

namespace lv::platform {
class PanelWindowSystem;
}

namespace lv::platform::testing {

// The clock that spaces out attempts to open a display that failed; an empty function restores it.
void set_monotonic_clock(std::function<std::chrono::steady_clock::time_point()> clock);

// Answers `system` from panel_window_system in place of the process's own until called with null
// (tests wrap the real one to refuse a create or a present).
void set_panel_window_system(PanelWindowSystem* system);

// Answers `stamp` in place of the process table's own stamp to the shared process searches; an
// empty function restores it.
void set_process_table_stamp(std::function<std::optional<ProcessTableStamp>()> stamp);

// Listings of /proc the shared process searches have made so far.
std::uint64_t process_listings();

// Round trips the X11 panel windows have made to the server so far.
std::uint64_t x11_panel_round_trips();

}  // namespace lv::platform::testing
