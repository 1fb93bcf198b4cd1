#pragma once
// A monotonic clock that moves only when a test says so. `Install` hands the clock to the module
// under test (each module has its own `testing::set_monotonic_clock`).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace lv::test_support {

template <void (*Install)(std::function<std::chrono::steady_clock::time_point()>)>
class FakeMonotonicClock {
 public:
  FakeMonotonicClock() : base_(std::chrono::steady_clock::now()), offset_(std::make_shared<std::atomic<std::int64_t>>(0)) {}
  void install() const {
    auto offset = offset_;
    auto base = base_;
    Install([offset, base] { return base + std::chrono::milliseconds(offset->load()); });
  }
  void advance(std::chrono::milliseconds by) const { offset_->fetch_add(by.count()); }

 private:
  std::chrono::steady_clock::time_point base_;
  std::shared_ptr<std::atomic<std::int64_t>> offset_;
};

}  // namespace lv::test_support
