#pragma once
// Hooks for the live-data tests: a fake monotonic clock and a way back to an empty cache.
#include <chrono>
#include <functional>

namespace lv::live::testing {

// An empty function restores the steady clock.
void set_monotonic_clock(std::function<std::chrono::steady_clock::time_point()> clock);
void reset_snapshot_cache();
// Leaves the snapshot cache's lock poisoned, as a holder that failed would.
void poison_snapshot_cache();
// Callers queued for the right to request.
std::size_t fetch_waiters();

}  // namespace lv::live::testing
