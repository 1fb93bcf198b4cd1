#include "lcu/clock.h"

#include <functional>
#include <mutex>

#include "lcu/testing.h"

namespace lv::lcu {
namespace {

std::mutex clock_mutex;
std::function<MonotonicTime()>& clock_override() {
  static std::function<MonotonicTime()> instance;
  return instance;
}

}  // namespace

MonotonicTime monotonic_now() {
  std::lock_guard<std::mutex> lock(clock_mutex);
  if (clock_override()) return clock_override()();
  return std::chrono::steady_clock::now();
}

std::int64_t whole_seconds_between(MonotonicTime since, MonotonicTime now) {
  if (now < since) return 0;
  return std::chrono::duration_cast<std::chrono::seconds>(now - since).count();
}

namespace testing {
void set_monotonic_clock(std::function<MonotonicTime()> clock) {
  std::lock_guard<std::mutex> lock(clock_mutex);
  clock_override() = std::move(clock);
}
}  // namespace testing

}  // namespace lv::lcu
