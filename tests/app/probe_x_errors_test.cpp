// A window the program closes between a probe's listing and its next request about it answers
// that request with an X error; the probe takes it as "no such window" and the test goes on.
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/private_display.h"

// After the others: Xlib's macros (Bool, None) stay out of them.
#include "app/titled_windows.h"
#include "app/x11_probe.h"

namespace lv::testing_support {
namespace {

// A window made by another connection and gone again, as a program's closed window is.
Window gone_window(const std::string& display_name) {
  Display* other = XOpenDisplay(display_name.c_str());
  if (other == nullptr) return 0;
  const Window window = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 32, 32, 0, 0, 0);
  XSync(other, False);
  XDestroyWindow(other, window);
  XCloseDisplay(other);
  return window;
}

TEST(ProbeXErrors, AWindowGoneBeforeTheProbesRequestIsNoWindowAndTheProbeGoesOn) {
  PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start: " << display.failures();
  X11Probe probe(display.name().c_str());
  TitledWindows titled(display.name());
  ASSERT_TRUE(probe.usable());
  ASSERT_TRUE(titled.usable());
  const Window window = gone_window(display.name());
  ASSERT_NE(window, 0u);

  EXPECT_EQ(probe.window_pid(window), std::nullopt);
  // Both connections still answer after the error.
  EXPECT_TRUE(probe.visible_windows_of(::getpid()).empty());
  EXPECT_TRUE(titled.windows().empty());
}

}  // namespace
}  // namespace lv::testing_support
