#pragma once
// What the game probe asks of the desktop: the foreground window, its top-level and owner, the
// top-level windows, and each window's names, owning program, state and client area. Windows are
// named by opaque handles (0 is none); a handle that no longer names a window reads as a miss
// (empty text, nothing, false), never as an error.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/panel_windows.h"

namespace lv::platform {

inline constexpr std::uint32_t DEFAULT_DPI = 96;

class DesktopQuery {
 public:
  virtual ~DesktopQuery() = default;

  // The window the user works in, if any.
  virtual std::optional<NativeWindow> foreground_window() = 0;
  // The top-level window holding `window` (itself when it is one).
  virtual std::optional<NativeWindow> root_window(NativeWindow window) = 0;
  // The end of the chain of owners of `window`'s top-level window (dialogs name their owner).
  virtual std::optional<NativeWindow> root_owner(NativeWindow window) = 0;
  // Every top-level window, topmost first.
  virtual std::vector<NativeWindow> top_level_windows() = 0;
  // The topmost top-level window with exactly this title.
  virtual std::optional<NativeWindow> find_window_by_title(std::string_view title) = 0;
  virtual std::string window_class(NativeWindow window) = 0;
  virtual std::string window_title(NativeWindow window) = 0;
  // The full path of the executable of the process owning the window; nothing when the process
  // cannot be told or opened.
  virtual std::optional<std::string> window_process_image(NativeWindow window) = 0;
  virtual bool is_visible(NativeWindow window) = 0;
  virtual bool is_minimised(NativeWindow window) = 0;
  // The client area's top-left corner in screen pixels and its size.
  virtual std::optional<ScreenRect> client_rect_on_screen(NativeWindow window) = 0;
  virtual std::uint32_t dpi(NativeWindow window) = 0;
};

// Runs `use` with the process's desktop, held for the whole call: probes from several threads take
// turns. False, without calling `use`, when there is no desktop (no display can be reached).
bool with_desktop(const std::function<void(DesktopQuery&)>& use);

namespace testing {
// Puts `desktop` in place of the real one until called with null.
void set_desktop(DesktopQuery* desktop);
}  // namespace testing

}  // namespace lv::platform
