// The style word on X11. What each bit does there:
//   WS_EX_TRANSPARENT, or WS_EX_LAYERED with a colour key: an input shape of only the window's
//   pointer region, empty unless one was given (X has no colour-keyed input, so a keyed window lets
//   every click through, as a transparent one does);
//   WS_EX_NOACTIVATE: the window asks never to be focused (WM input hint off, user time 0).
// There are no child windows to walk (the web view draws into its toplevel) and no blur-behind.
#include <atomic>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/window_styles.h"

// Xlib's macros (Status, None) collide with our names: its headers come last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/linux/x11_input_shape.h"

namespace lv::platform {
namespace {

std::atomic<Display*> style_display{nullptr};
XErrorHandler next_error_handler = nullptr;

// A window of another client may be gone by the time we style it: errors on our connection are
// dropped, every other goes to the handler installed before.
int drop_style_error(Display* display, XErrorEvent* event) {
  if (display == style_display.load()) return 0;
  return next_error_handler != nullptr ? next_error_handler(display, event) : 0;
}

std::vector<XRectangle> x11_rectangles(const std::vector<WindowRect>& region) {
  std::vector<XRectangle> rectangles;
  for (const WindowRect& rect : region) {
    if (rect.width <= 0 || rect.height <= 0) continue;
    rectangles.push_back(XRectangle{static_cast<short>(rect.x), static_cast<short>(rect.y),
                                    static_cast<unsigned short>(rect.width), static_cast<unsigned short>(rect.height)});
  }
  return rectangles;
}

class X11WindowStyles final : public WindowStyleSystem {
 public:
  explicit X11WindowStyles(Display* display) : display_(display) {
    user_time_ = XInternAtom(display_, "_NET_WM_USER_TIME", False);
    style_display.store(display_);
    static std::once_flag installed;
    std::call_once(installed, [] { next_error_handler = XSetErrorHandler(drop_style_error); });
  }

  std::uint32_t extended_style(NativeWindow window) override {
    const auto found = records_.find(window);
    return found == records_.end() ? 0 : found->second.style;
  }

  void set_extended_style(NativeWindow window, std::uint32_t style) override {
    Record& record = records_[window];
    record.style = style;
    apply(window, record);
  }

  void set_window_pos(NativeWindow, std::uint32_t) override { XSync(display_, False); }

  void set_layered_attributes(NativeWindow window, std::uint32_t color_key, std::uint8_t,
                              std::uint32_t flags) override {
    Record& record = records_[window];
    if ((flags & LWA_COLORKEY) != 0) record.color_key = color_key;
    apply(window, record);
  }

  std::vector<NativeWindow> child_windows(NativeWindow) override { return {}; }

  void enable_blur_behind(NativeWindow) override {}

  void set_pointer_region(NativeWindow window, std::vector<WindowRect> region) override {
    Record& record = records_[window];
    record.pointer_region = std::move(region);
    apply(window, record);
  }

 private:
  struct Record {
    std::uint32_t style = 0;
    std::optional<std::uint32_t> color_key;
    std::vector<WindowRect> pointer_region;
  };

  void apply(NativeWindow handle, const Record& record) {
    const auto window = static_cast<Window>(handle);
    const bool keyed = (record.style & WS_EX_LAYERED) != 0 && record.color_key.has_value();
    if ((record.style & WS_EX_TRANSPARENT) != 0 || keyed) {
      set_x11_input_rectangles(display_, window, x11_rectangles(record.pointer_region));
    } else {
      set_x11_click_through(display_, window, false);
    }
    if ((record.style & WS_EX_NOACTIVATE) != 0) {
      XWMHints* hints = XGetWMHints(display_, window);
      XWMHints replaced = hints != nullptr ? *hints : XWMHints{};
      if (hints != nullptr) XFree(hints);
      replaced.flags |= InputHint;
      replaced.input = False;
      XSetWMHints(display_, window, &replaced);
      const long never = 0;
      XChangeProperty(display_, window, user_time_, XA_CARDINAL, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&never), 1);
    }
    // A round trip, so that the new input shape is in force for every other client once we return.
    XSync(display_, False);
  }

  Display* display_;
  Atom user_time_ = 0;
  std::unordered_map<NativeWindow, Record> records_;
};

}  // namespace

WindowStyleSystem* window_style_system() {
  // Opened once and kept for the life of the process, like the panel windows' connection.
  static WindowStyleSystem* system = []() -> WindowStyleSystem* {
    Display* display = XOpenDisplay(nullptr);
    return display == nullptr ? nullptr : new X11WindowStyles(display);
  }();
  return system;
}

}  // namespace lv::platform
