// Held keys and buttons as the HUD's hold-to-show key reads them, pressed and released through
// XTest on the display CTest runs under, as the user's keyboard would.
// gtest before Xlib, whose macros clash with its names.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// clang-format on

#include <chrono>
#include <cstdint>

#include "platform/key_state.h"
#include "support/eventually.h"

namespace lv::platform {
namespace {

// The user's side: a connection of its own that presses and releases.
class FakeInput {
 public:
  FakeInput() : display_(XOpenDisplay(nullptr)) {}
  ~FakeInput() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  FakeInput(const FakeInput&) = delete;
  FakeInput& operator=(const FakeInput&) = delete;

  bool ok() const { return display_ != nullptr; }
  void key(KeySym symbol, bool down) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, symbol), down ? True : False, CurrentTime);
    XSync(display_, False);
  }
  void button(unsigned button, bool down) {
    XTestFakeButtonEvent(display_, button, down ? True : False, CurrentTime);
    XSync(display_, False);
  }

 private:
  Display* display_;
};

// The event reaches the watch's own connection some time after the server took the press.
bool becomes(std::uint32_t virtual_key, bool down) {
  return testing_support::eventually([&] { return is_virtual_key_down(virtual_key) == down; },
                                     std::chrono::seconds(30));
}

struct KeyCase {
  const char* name;
  std::uint32_t virtual_key;
  KeySym pressed;
};

TEST(HeldKeys, PressShowsDownAndReleaseShowsUp) {
  FakeInput user;
  ASSERT_TRUE(user.ok()) << "needs the X display CTest runs under";
  const KeyCase cases[] = {
      {"letter", 0x41, XK_a},
      {"tab", 0x09, XK_Tab},
      {"either shift, left", 0x10, XK_Shift_L},
      {"either shift, right", 0x10, XK_Shift_R},
      {"right shift only", 0xA1, XK_Shift_R},
      {"alt", 0x12, XK_Alt_L},
      {"function key", 0x70, XK_F1},
  };
  for (const KeyCase& key : cases) {
    SCOPED_TRACE(key.name);
    ASSERT_TRUE(becomes(key.virtual_key, false));
    user.key(key.pressed, true);
    EXPECT_TRUE(becomes(key.virtual_key, true));
    user.key(key.pressed, false);
    EXPECT_TRUE(becomes(key.virtual_key, false));
  }
}

TEST(HeldKeys, OtherKeysDoNotCount) {
  FakeInput user;
  ASSERT_TRUE(user.ok()) << "needs the X display CTest runs under";
  user.key(XK_Shift_L, true);
  ASSERT_TRUE(becomes(0x10, true));
  // Left shift held: the right one and the letters stay up.
  EXPECT_FALSE(is_virtual_key_down(0xA1));
  EXPECT_FALSE(is_virtual_key_down(0x09));
  user.key(XK_Shift_L, false);
  EXPECT_TRUE(becomes(0x10, false));
}

TEST(HeldKeys, PointerButtonsAsKeys) {
  FakeInput user;
  ASSERT_TRUE(user.ok()) << "needs the X display CTest runs under";
  const struct {
    const char* name;
    std::uint32_t virtual_key;
    unsigned button;
  } cases[] = {{"left", 0x01, 1}, {"right", 0x02, 3}, {"middle", 0x04, 2}};
  for (const auto& pointer : cases) {
    SCOPED_TRACE(pointer.name);
    ASSERT_TRUE(becomes(pointer.virtual_key, false));
    user.button(pointer.button, true);
    EXPECT_TRUE(becomes(pointer.virtual_key, true));
    user.button(pointer.button, false);
    EXPECT_TRUE(becomes(pointer.virtual_key, false));
  }
}

// The question is asked on every HUD tick: with nothing pressed or released in between, it is
// answered from the events already read, with no request to the server.
TEST(HeldKeys, RepeatedQuestionsSendNoRequest) {
  FakeInput user;
  ASSERT_TRUE(user.ok()) << "needs the X display CTest runs under";
  user.key(XK_Tab, true);
  ASSERT_TRUE(becomes(0x09, true));
  ASSERT_FALSE(is_virtual_key_down(0x41));
  const std::uint64_t before = testing::key_state_requests_sent();
  for (int tick = 0; tick < 100; ++tick) {
    EXPECT_TRUE(is_virtual_key_down(0x09));
    EXPECT_FALSE(is_virtual_key_down(0x41));
  }
  EXPECT_EQ(testing::key_state_requests_sent(), before);
  user.key(XK_Tab, false);
  EXPECT_TRUE(becomes(0x09, false));
}

}  // namespace
}  // namespace lv::platform
