#pragma once
// Time for the two leases. Expiry runs on the monotonic clock so a wall-clock jump neither locks a
// writer out nor keeps a dead holder alive; the archive generation still starts from wall-clock
// milliseconds so tickets kept from an earlier run are stale. Tests install a fake.
#include <chrono>
#include <cstdint>

namespace lv::store {

class StoreClock {
 public:
  virtual ~StoreClock() = default;
  // Whole milliseconds since 1970; 0 for a clock set before 1970.
  virtual std::uint64_t wall_ms() = 0;
  virtual std::chrono::steady_clock::time_point monotonic() = 0;
};

StoreClock& system_store_clock();
StoreClock& store_clock();
// nullptr restores the system clock. Tests only.
void set_store_clock(StoreClock* clock);

}  // namespace lv::store
