#pragma once
// A value kept for a few seconds after it was made, so a poll that asks every second makes it far
// more rarely. It reads the time from the clock it is given (a replaceable clock in the process,
// a hand-moved one in tests), so its rules are checked without sleeping. It does not lock: the
// holder keeps it behind its own lock.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace lv {

using SteadyTime = std::chrono::steady_clock::time_point;

// How long a kept value is reused, in whole seconds since it was made (rounded down; a clock that
// went backwards counts as 0): either at most that many, or fewer than that many.
class ReuseWindow {
 public:
  static constexpr ReuseWindow at_most(std::int64_t seconds) { return ReuseWindow(seconds, true); }
  static constexpr ReuseWindow under(std::int64_t seconds) { return ReuseWindow(seconds, false); }

  bool covers(SteadyTime made, SteadyTime now) const {
    const std::int64_t age = now < made ? 0 : std::chrono::duration_cast<std::chrono::seconds>(now - made).count();
    return inclusive_ ? age <= seconds_ : age < seconds_;
  }

 private:
  constexpr ReuseWindow(std::int64_t seconds, bool inclusive) : seconds_(seconds), inclusive_(inclusive) {}
  std::int64_t seconds_;
  bool inclusive_;
};

template <class T>
class Reused {
 public:
  using Clock = std::function<SteadyTime()>;

  explicit Reused(Clock clock) : clock_(std::move(clock)) {}

  // The kept value while the window covers its age, else nothing.
  std::optional<T> fresh(ReuseWindow window) const {
    return fresh([window](const T&) { return window; });
  }
  // The same, with a window chosen by the kept value (a hit may be reused longer than a miss).
  template <class WindowFor>
    requires std::is_invocable_r_v<ReuseWindow, WindowFor, const T&>
  std::optional<T> fresh(WindowFor window_for) const {
    if (!value_ || !window_for(*value_).covers(made_, clock_())) return std::nullopt;
    return value_;
  }

  // The kept value whatever its age.
  const std::optional<T>& kept() const { return value_; }

  void keep(T value) {
    value_ = std::move(value);
    made_ = clock_();
  }
  void forget() { value_.reset(); }

 private:
  Clock clock_;
  std::optional<T> value_;
  SteadyTime made_{};
};

}  // namespace lv
