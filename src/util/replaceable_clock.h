#pragma once
// A steady clock that tests may replace, so rules about seconds are checked
// without sleeping.
#include <chrono>
#include <functional>
#include <mutex>
#include <utility>

namespace lv {

class ReplaceableClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  TimePoint now() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return replacement_ ? replacement_() : std::chrono::steady_clock::now();
  }
  // An empty function goes back to the real clock.
  void replace(std::function<TimePoint()> clock) {
    std::lock_guard<std::mutex> lock(mutex_);
    replacement_ = std::move(clock);
  }

 private:
  mutable std::mutex mutex_;
  std::function<TimePoint()> replacement_;
};

}  // namespace lv
