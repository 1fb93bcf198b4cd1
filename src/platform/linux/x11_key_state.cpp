#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

#include <bitset>
#include <cstddef>

#include <mutex>
#include <vector>

#include "platform/key_state.h"

namespace lv::platform {
namespace {

// Every key the game lets a player bind, from its virtual-key code to the X key symbols that
// produce it (left and right variants both count).
std::vector<KeySym> key_symbols(std::uint32_t vk) {
  if (vk >= 0x30 && vk <= 0x39) return {static_cast<KeySym>(XK_0 + (vk - 0x30))};
  if (vk >= 0x41 && vk <= 0x5A) return {static_cast<KeySym>(XK_a + (vk - 0x41))};
  if (vk >= 0x60 && vk <= 0x69) return {static_cast<KeySym>(XK_KP_0 + (vk - 0x60))};
  if (vk >= 0x70 && vk <= 0x87) return {static_cast<KeySym>(XK_F1 + (vk - 0x70))};
  switch (vk) {
    case 0x08: return {XK_BackSpace};
    case 0x09: return {XK_Tab, XK_ISO_Left_Tab};
    case 0x0D: return {XK_Return, XK_KP_Enter};
    case 0x10: return {XK_Shift_L, XK_Shift_R};
    case 0x11: return {XK_Control_L, XK_Control_R};
    case 0x12: return {XK_Alt_L, XK_Alt_R};
    case 0x14: return {XK_Caps_Lock};
    case 0x1B: return {XK_Escape};
    case 0x20: return {XK_space};
    case 0x21: return {XK_Prior};
    case 0x22: return {XK_Next};
    case 0x23: return {XK_End};
    case 0x24: return {XK_Home};
    case 0x25: return {XK_Left};
    case 0x26: return {XK_Up};
    case 0x27: return {XK_Right};
    case 0x28: return {XK_Down};
    case 0x2D: return {XK_Insert};
    case 0x2E: return {XK_Delete};
    case 0x6A: return {XK_KP_Multiply};
    case 0x6B: return {XK_KP_Add};
    case 0x6D: return {XK_KP_Subtract};
    case 0x6E: return {XK_KP_Decimal};
    case 0x6F: return {XK_KP_Divide};
    case 0xA0: return {XK_Shift_L};
    case 0xA1: return {XK_Shift_R};
    case 0xA2: return {XK_Control_L};
    case 0xA3: return {XK_Control_R};
    case 0xA4: return {XK_Alt_L};
    case 0xA5: return {XK_Alt_R};
    case 0xBA: return {XK_semicolon};
    case 0xBB: return {XK_equal};
    case 0xBC: return {XK_comma};
    case 0xBD: return {XK_minus};
    case 0xBE: return {XK_period};
    case 0xBF: return {XK_slash};
    case 0xC0: return {XK_grave};
    case 0xDB: return {XK_bracketleft};
    case 0xDC: return {XK_backslash};
    case 0xDD: return {XK_bracketright};
    case 0xDE: return {XK_apostrophe};
    default: return {};
  }
}

unsigned pointer_button(std::uint32_t vk) {
  switch (vk) {
    case 0x01: return 1;
    case 0x02: return 3;
    case 0x04: return 2;
    default: return 0;
  }
}

// The keys and pointer buttons held down, followed through raw input events on a connection of
// our own, so that a question asked on every HUD tick is answered without a round trip: the
// events the server has already sent are read without blocking, and the state is asked for once,
// when the watch starts. Raw events reach the root whichever window has the focus or a grab.
class HeldInput {
 public:
  HeldInput() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    int event = 0;
    int error = 0;
    int major = 2;
    int minor = 2;
    watching_ = XQueryExtension(display_, "XInputExtension", &xi_opcode_, &event, &error) &&
                XIQueryVersion(display_, &major, &minor) == Success;
    if (watching_) {
      unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
      XIEventMask mask{XIAllMasterDevices, sizeof(bits), bits};
      XISetMask(bits, XI_RawKeyPress);
      XISetMask(bits, XI_RawKeyRelease);
      XISetMask(bits, XI_RawButtonPress);
      XISetMask(bits, XI_RawButtonRelease);
      XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
    }
    // Read after selecting: a change in between arrives as an event too and is applied on top.
    seed();
  }
  ~HeldInput() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  HeldInput(const HeldInput&) = delete;
  HeldInput& operator=(const HeldInput&) = delete;

  Display* display() const { return display_; }

  bool key_down(KeyCode code) {
    refresh();
    return keys_.test(code);
  }
  bool button_down(unsigned button) {
    refresh();
    return button < buttons_.size() && buttons_.test(button);
  }

 private:
  void seed() {
    char keys[32];
    XQueryKeymap(display_, keys);
    for (std::size_t code = 0; code < keys_.size(); ++code) keys_[code] = (keys[code / 8] & (1 << (code % 8))) != 0;
    Window root, child;
    int root_x, root_y, x, y;
    unsigned state = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &root_x, &root_y, &x, &y, &state);
    buttons_[1] = (state & Button1Mask) != 0;
    buttons_[2] = (state & Button2Mask) != 0;
    buttons_[3] = (state & Button3Mask) != 0;
  }

  // Without the extension every question asks the server, as there is nothing to follow.
  void refresh() {
    if (!watching_) return seed();
    // Xlib reads from the connection only once its own queue is empty; nothing is flushed.
    while (XEventsQueued(display_, QueuedAfterReading) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
        continue;
      }
      if (event.type != GenericEvent || event.xcookie.extension != xi_opcode_) continue;
      if (XGetEventData(display_, &event.xcookie) == 0) continue;
      apply(event.xcookie.evtype, *static_cast<const XIRawEvent*>(event.xcookie.data));
      XFreeEventData(display_, &event.xcookie);
    }
  }

  void apply(int type, const XIRawEvent& raw) {
    const auto detail = static_cast<std::size_t>(raw.detail);
    switch (type) {
      case XI_RawKeyPress:
      case XI_RawKeyRelease:
        if (detail < keys_.size()) keys_[detail] = type == XI_RawKeyPress;
        break;
      case XI_RawButtonPress:
      case XI_RawButtonRelease:
        if (detail < buttons_.size()) buttons_[detail] = type == XI_RawButtonPress;
        break;
      default:
        break;
    }
  }

  Display* display_;
  bool watching_ = false;
  int xi_opcode_ = 0;
  std::bitset<256> keys_;
  std::bitset<8> buttons_;
};

// Made on the first question; asked from the request thread only.
std::mutex display_mutex;
HeldInput& held_input() {
  static HeldInput input;
  return input;
}

std::function<bool(std::uint32_t)> stand_in_keys;

}  // namespace

bool is_virtual_key_down(std::uint32_t virtual_key) {
  std::lock_guard<std::mutex> lock(display_mutex);
  if (stand_in_keys) return stand_in_keys(virtual_key);
  HeldInput& input = held_input();
  Display* connection = input.display();
  if (connection == nullptr) return false;
  if (const unsigned button = pointer_button(virtual_key)) return input.button_down(button);
  for (const KeySym symbol : key_symbols(virtual_key)) {
    const KeyCode code = XKeysymToKeycode(connection, symbol);
    if (code != 0 && input.key_down(code)) return true;
  }
  return false;
}

namespace testing {
void set_key_state(std::function<bool(std::uint32_t)> keys) {
  std::lock_guard<std::mutex> lock(display_mutex);
  stand_in_keys = std::move(keys);
}

std::uint64_t key_state_requests_sent() {
  std::lock_guard<std::mutex> lock(display_mutex);
  Display* connection = held_input().display();
  return connection == nullptr ? 0 : NextRequest(connection) - 1;
}
}  // namespace testing

}  // namespace lv::platform
