/*
 * Keeps one process-wide count under a mutex: each live token adds one, its destruction takes it
 * away, and every change wakes the waiters so they test for zero again.
 */
#include "runtime/background_work.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace lv::runtime {
namespace {

struct Pending {
  std::mutex mutex;
  std::condition_variable changed;
  int count = 0;
};

Pending& pending() {
  static Pending instance;
  return instance;
}

void add(int delta) {
  auto& state = pending();
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    state.count += delta;
  }
  state.changed.notify_all();
}

}  // namespace

BackgroundWork::BackgroundWork() { add(1); }

BackgroundWork::~BackgroundWork() {
  if (counted_) add(-1);
}

// The source stops counting, so a move leaves the total unchanged and just one destructor
// subtracts.
BackgroundWork::BackgroundWork(BackgroundWork&& other) noexcept : counted_(std::exchange(other.counted_, false)) {}

BackgroundWork& BackgroundWork::operator=(BackgroundWork&& other) noexcept {
  if (this != &other) {
    // The overwritten token's own share is given back first; otherwise the total could never
    // return to zero.
    if (counted_) add(-1);
    counted_ = std::exchange(other.counted_, false);
  }
  return *this;
}

BackgroundWork begin_background_work() { return BackgroundWork(); }

int pending_background_work() {
  auto& state = pending();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.count;
}

bool wait_for_background_work(std::chrono::milliseconds limit) {
  auto& state = pending();
  std::unique_lock<std::mutex> lock(state.mutex);
  // With nothing pending this returns at once, even for a zero limit.
  return state.changed.wait_for(lock, limit, [&] { return state.count == 0; });
}

}  // namespace lv::runtime
