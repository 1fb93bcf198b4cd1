// A display that cannot be opened is remembered: the next calls answer at once without a new
// connection attempt, until the retry interval has passed. One case per process: the panel window
// system, once open, stays open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/panel_windows.h"
#include "platform/testing.h"
#include "support/fake_monotonic_clock.h"

namespace lv::platform {
namespace {

using FakeClock = test_support::FakeMonotonicClock<&testing::set_monotonic_clock>;

TEST(PanelDisplay, FailedOpenIsRetriedOnlyAfterTheInterval) {
  const char* display = std::getenv("DISPLAY");
  ASSERT_NE(display, nullptr) << "needs the X display CTest runs under";
  const std::string real_display = display;
  FakeClock clock;
  clock.install();

  ::setenv("DISPLAY", ":4093", 1);  // no server there
  PlatformError error;
  EXPECT_EQ(panel_window_system(&error), nullptr);
  EXPECT_EQ(error.text, "cannot open the X display");

  // The display would open now, but the failure is still fresh.
  ::setenv("DISPLAY", real_display.c_str(), 1);
  clock.advance(PANEL_DISPLAY_RETRY_INTERVAL - std::chrono::milliseconds(1));
  PlatformError remembered;
  EXPECT_EQ(panel_window_system(&remembered), nullptr);
  EXPECT_EQ(remembered.text, "cannot open the X display");

  clock.advance(std::chrono::milliseconds(1));
  EXPECT_NE(panel_window_system(), nullptr);
  testing::set_monotonic_clock({});
}

}  // namespace
}  // namespace lv::platform
