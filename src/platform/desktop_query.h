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

// What is asked of the chosen window before it is used: whether it is shown and not minimised,
// its client area on the screen and the DPI setting.
struct WindowPlacement {
  bool visible = false;
  bool minimised = false;
  std::optional<ScreenRect> client;
  std::uint32_t dpi = DEFAULT_DPI;
};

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
  // The four questions above at once; a desktop that can ask them together overrides it.
  virtual WindowPlacement placement(NativeWindow window) {
    return {is_visible(window), is_minimised(window), client_rect_on_screen(window), dpi(window)};
  }

  // For callers that keep an answer between calls. `changes` moves whenever the desktop reports a
  // change to a watched window or to one above it (place, size, mapping, stacking, its names,
  // owner, owning process or state, the keyboard focus entering or leaving it), to the foreground
  // window, the stacking list or the DPI setting; it never repeats a value, not even across
  // desktops. Reading it asks the desktop nothing. Nothing means this desktop cannot report
  // changes: ask it afresh every time.
  virtual std::optional<std::uint64_t> changes() { return std::nullopt; }
  // Watches these windows and the windows above them, and stops watching any other. True when a
  // window is watched that was not before: what was read of it may have changed unreported.
  virtual bool watch(const std::vector<NativeWindow>& windows) {
    (void)windows;
    return false;
  }
};

// Runs `use` with the process's desktop, held for the whole call: probes from several threads take
// turns. False, without calling `use`, when there is no desktop (no display can be reached).
bool with_desktop(const std::function<void(DesktopQuery&)>& use);

namespace testing {
// Puts `desktop` in place of the real one until called with null.
void set_desktop(DesktopQuery* desktop);
}  // namespace testing

}  // namespace lv::platform
