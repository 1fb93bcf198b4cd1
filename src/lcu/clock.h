#pragma once
// The monotonic clock of the client link's caches. Tests replace it (lcu/testing.h) so the
// 3-, 14- and 30-second rules are checked without sleeping.
#include <chrono>
#include <cstdint>

namespace lv::lcu {

using MonotonicTime = std::chrono::steady_clock::time_point;

MonotonicTime monotonic_now();
// Whole seconds from `since` to `now`, rounded down; a clock that went backwards counts as 0.
std::int64_t whole_seconds_between(MonotonicTime since, MonotonicTime now);

}  // namespace lv::lcu
