/*
 * Reads the time through one function-local ReplaceableClock, so a replacement set by a test
 * reaches the monotonic_now calls after it.
 */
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

namespace testing {
void set_monotonic_clock(std::function<MonotonicTime()> replacement) { clock().replace(std::move(replacement)); }
}  // namespace testing

}  // namespace lv::lcu
