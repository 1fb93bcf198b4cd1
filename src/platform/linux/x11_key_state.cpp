#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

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

unsigned pointer_button_mask(std::uint32_t vk) {
  switch (vk) {
    case 0x01: return Button1Mask;
    case 0x02: return Button3Mask;
    case 0x04: return Button2Mask;
    default: return 0;
  }
}

// One connection of our own for the whole process; asked from the request thread only.
std::mutex display_mutex;
Display* display() {
  static Display* connection = XOpenDisplay(nullptr);
  return connection;
}

std::function<bool(std::uint32_t)> stand_in_keys;

}  // namespace

bool is_virtual_key_down(std::uint32_t virtual_key) {
  std::lock_guard<std::mutex> lock(display_mutex);
  if (stand_in_keys) return stand_in_keys(virtual_key);
  Display* connection = display();
  if (connection == nullptr) return false;
  if (const unsigned mask = pointer_button_mask(virtual_key)) {
    Window root, child;
    int root_x, root_y, x, y;
    unsigned state = 0;
    XQueryPointer(connection, DefaultRootWindow(connection), &root, &child, &root_x, &root_y, &x, &y, &state);
    return (state & mask) != 0;
  }
  char keys[32];
  XQueryKeymap(connection, keys);
  for (const KeySym symbol : key_symbols(virtual_key)) {
    const KeyCode code = XKeysymToKeycode(connection, symbol);
    if (code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0) return true;
  }
  return false;
}

namespace testing {
void set_key_state(std::function<bool(std::uint32_t)> keys) {
  std::lock_guard<std::mutex> lock(display_mutex);
  stand_in_keys = std::move(keys);
}
}  // namespace testing

}  // namespace lv::platform
