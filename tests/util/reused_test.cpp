// A kept value is reused while its window covers its age in whole seconds, on a clock the test
// moves by hand: the edges of both window shapes, a clock that went backwards, a window chosen by
// the value, and a value kept again or forgotten.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "util/reused.h"

namespace lv {
namespace {

using std::chrono::milliseconds;

// The reader captures this object's address, so the clock has to outlive the cache and stay where
// it is. A change to now is seen at the cache's next reading.
struct HandClock {
  SteadyTime now{};
  Reused<std::string>::Clock reader() {
    return [this] { return now; };
  }
};

struct WindowCase {
  const char* name;
  ReuseWindow window;
  milliseconds age;
  bool reused;
};

TEST(Reused, ReusesWhileTheWindowCoversTheWholeSecondsOfItsAge) {
  // Ages are cut to whole seconds before the comparison: 3999 ms counts as 3, which at_most(3)
  // still covers, and 2999 ms counts as 2, which is under 3. Even an age of 0 is not under 0.
  const WindowCase cases[] = {
      {"at most 3, just kept", ReuseWindow::at_most(3), milliseconds(0), true},
      {"at most 3, three seconds", ReuseWindow::at_most(3), milliseconds(3000), true},
      {"at most 3, just short of four", ReuseWindow::at_most(3), milliseconds(3999), true},
      {"at most 3, four seconds", ReuseWindow::at_most(3), milliseconds(4000), false},
      {"at most 3, clock went back", ReuseWindow::at_most(3), milliseconds(-60000), true},
      {"under 3, just short of three", ReuseWindow::under(3), milliseconds(2999), true},
      {"under 3, three seconds", ReuseWindow::under(3), milliseconds(3000), false},
      {"under 0, just kept", ReuseWindow::under(0), milliseconds(0), false},
  };
  for (const auto& c : cases) {
    HandClock clock;
    // Starting an hour in keeps the case that steps back 60 seconds at a time after the clock's
    // zero.
    clock.now = SteadyTime{} + std::chrono::hours(1);
    Reused<std::string> cache(clock.reader());
    cache.keep("answer");
    clock.now += c.age;
    EXPECT_EQ(cache.fresh(c.window), c.reused ? std::optional<std::string>("answer") : std::nullopt) << c.name;
    EXPECT_EQ(cache.kept(), "answer") << c.name << ": the stale value stays readable";
  }
}

TEST(Reused, ChoosesTheWindowByTheKeptValue) {
  HandClock clock;
  Reused<std::optional<int>> cache([&clock] { return clock.now; });
  const auto window_for = [](const std::optional<int>& found) {
    return found ? ReuseWindow::at_most(14) : ReuseWindow::under(30);
  };
  struct Case {
    std::optional<int> kept;
    int seconds;
    bool reused;
  };
  // A kept nullopt is an answer too. fresh wraps it in a second optional, and has_value below asks
  // about the outer one.
  const Case cases[] = {{7, 14, true}, {7, 15, false}, {std::nullopt, 29, true}, {std::nullopt, 30, false}};
  for (const auto& c : cases) {
    // One cache and clock serve all the cases; keeping again restarts the age, so the 14 seconds
    // of the first case are not added to the 15 of the second.
    cache.keep(c.kept);
    clock.now += std::chrono::seconds(c.seconds);
    EXPECT_EQ(cache.fresh(window_for).has_value(), c.reused) << c.kept.value_or(-1) << " after " << c.seconds << " s";
  }
}

TEST(Reused, KeepingAgainRestartsTheAgeAndForgettingEmptiesIt) {
  HandClock clock;
  Reused<std::string> cache(clock.reader());
  EXPECT_EQ(cache.fresh(ReuseWindow::at_most(100)), std::nullopt) << "nothing kept yet";
  cache.keep("first");
  clock.now += std::chrono::seconds(5);
  cache.keep("second");
  clock.now += std::chrono::seconds(3);
  // By now "first" would be 8 seconds old and "second" is 3, so only an age restarted by the
  // second keep fits under 4.
  EXPECT_EQ(cache.fresh(ReuseWindow::under(4)), "second");
  cache.forget();
  EXPECT_EQ(cache.fresh(ReuseWindow::at_most(100)), std::nullopt);
  EXPECT_EQ(cache.kept(), std::nullopt);
}

}  // namespace
}  // namespace lv
