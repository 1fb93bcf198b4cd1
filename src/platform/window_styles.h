#pragma once
// The extended style word of the program's own web-view windows and the calls that act on it, in
// the terms of the Windows desktop the overlays were made for (extended styles, a colour key,
// child windows, blur-behind). Each window's word is kept here; what each bit does to the real
// window is the backend's business. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/panel_windows.h"

namespace lv::platform {

// LWA_COLORKEY of SetLayeredWindowAttributes.
inline constexpr std::uint32_t LWA_COLORKEY = 1;
// SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED: re-read the style.
inline constexpr std::uint32_t SWP_STYLE_REFRESH = 0x37;

// A rectangle in the window's own pixels, from its top-left corner.
struct WindowRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

class WindowStyleSystem {
 public:
  virtual ~WindowStyleSystem() = default;

  // 0 for a window never styled.
  virtual std::uint32_t extended_style(NativeWindow window) = 0;
  virtual void set_extended_style(NativeWindow window, std::uint32_t style) = 0;
  // SetWindowPos with a null insert-after window, position and size 0 and `flags`.
  virtual void set_window_pos(NativeWindow window, std::uint32_t flags) = 0;
  // SetLayeredWindowAttributes(window, key, alpha, flags).
  virtual void set_layered_attributes(NativeWindow window, std::uint32_t color_key, std::uint8_t alpha,
                                      std::uint32_t flags) = 0;
  virtual std::vector<NativeWindow> child_windows(NativeWindow window) = 0;
  // DwmEnableBlurBehindWindow with an empty blur region.
  virtual void enable_blur_behind(NativeWindow window) = 0;
  // The parts of a click-through window that still take the pointer (a drag grip); none by default.
  // Kept with the window's style and in force whenever its style lets clicks through.
  virtual void set_pointer_region(NativeWindow window, std::vector<WindowRect> region) = 0;
};

// The process's style system, opened on first use; null when no display can be reached.
WindowStyleSystem* window_style_system();

}  // namespace lv::platform
