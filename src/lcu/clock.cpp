#include "lcu/clock.h"

#include "lcu/testing.h"
#include "util/replaceable_clock.h"

namespace lv::lcu {
namespace {

ReplaceableClock& clock() {
  static ReplaceableClock instance;
  return instance;
}

}  // namespace

MonotonicTime monotonic_now() { return clock().now(); }

std::int64_t whole_seconds_between(MonotonicTime since, MonotonicTime now) {
  if (now < since) return 0;
  return std::chrono::duration_cast<std::chrono::seconds>(now - since).count();
}

namespace testing {
void set_monotonic_clock(std::function<MonotonicTime()> replacement) { clock().replace(std::move(replacement)); }
}  // namespace testing

}  // namespace lv::lcu
