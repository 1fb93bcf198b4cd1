/*
 * Supplies wall and monotonic time through a replaceable process-wide pointer, falling back to the
 * system clock when it is null. The pointer is not owned, so an installed clock must outlive its
 * use.
 */
#include "store/store_clock.h"

#include <atomic>

namespace lv::store {
namespace {

class SystemStoreClock final : public StoreClock {
 public:
  std::uint64_t wall_ms() override {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count();
    // A negative count cast to unsigned would become a huge time.
    return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
  }
  std::chrono::steady_clock::time_point monotonic() override { return std::chrono::steady_clock::now(); }
};

std::atomic<StoreClock*> installed{nullptr};

}  // namespace

StoreClock& system_store_clock() {
  static SystemStoreClock clock;
  return clock;
}

StoreClock& store_clock() {
  StoreClock* clock = installed.load(std::memory_order_acquire);
  return clock != nullptr ? *clock : system_store_clock();
}

void set_store_clock(StoreClock* clock) { installed.store(clock, std::memory_order_release); }

}  // namespace lv::store
