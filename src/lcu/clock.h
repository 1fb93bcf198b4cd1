#pragma once
// The monotonic clock of the client link's caches. Tests replace it (lcu/testing.h) so the
// 3-, 14- and 30-second rules are checked without sleeping.
#include <chrono>

namespace lv::lcu {

using MonotonicTime = std::chrono::steady_clock::time_point;

MonotonicTime monotonic_now();

}  // namespace lv::lcu
