#pragma once
// Borderless, always-on-top, never-focused panel windows that show a premultiplied BGRA buffer
// with per-pixel alpha. Each window keeps a Windows-style extended style word; its
// `WS_EX_TRANSPARENT` bit decides whether the window lets the mouse through. Every call belongs
// on the main thread (post_to_main).
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/result.h"

namespace lv::platform {

// An opaque window handle; 0 is no window.
using NativeWindow = std::uint64_t;

inline constexpr std::uint32_t WS_EX_TOPMOST = 0x00000008;
inline constexpr std::uint32_t WS_EX_TRANSPARENT = 0x00000020;
inline constexpr std::uint32_t WS_EX_TOOLWINDOW = 0x00000080;
inline constexpr std::uint32_t WS_EX_LAYERED = 0x00080000;
inline constexpr std::uint32_t WS_EX_NOACTIVATE = 0x08000000;

struct ScreenPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

struct ScreenRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

enum class PanelEventKind { left_press, pointer_motion, left_release, capture_lost, wheel, close_request, pointer_enter };

struct PanelEvent {
  PanelEventKind kind = PanelEventKind::pointer_motion;
  NativeWindow window = 0;
  ScreenPoint pointer;          // screen position at the event
  std::int32_t wheel_delta = 0;  // +120 a notch away from the user, -120 towards
};

// A failure with the platform's error number for the log lines.
struct PlatformError {
  std::string text;
  long code = 0;
};

class PanelWindowSystem {
 public:
  virtual ~PanelWindowSystem() = default;

  // A hidden window of that size at (0, 0).
  virtual std::optional<NativeWindow> create_window(std::string_view title, std::int32_t width, std::int32_t height,
                                                    std::uint32_t extended_style, PlatformError& error) = 0;
  virtual bool is_window(NativeWindow window) = 0;
  // Shows exactly width x height x 4 bytes at (x, y), raises and maps the window without focus.
  virtual bool present(NativeWindow window, std::int32_t x, std::int32_t y, std::span<const std::uint8_t> pixels,
                       std::int32_t width, std::int32_t height, PlatformError& error) = 0;
  // Between the two, present queues its requests without waiting for the server; the end makes
  // one round trip for all of them and answers each window whose present failed, with its error.
  // Meanwhile questions about the windows are answered from the events that had arrived at the
  // start, besides the batch's own changes.
  // Systems without such a wait report every failure from present itself.
  virtual void begin_present_batch() {}
  virtual std::vector<std::pair<NativeWindow, PlatformError>> end_present_batch() { return {}; }
  virtual bool is_visible(NativeWindow window) = 0;
  virtual void hide(NativeWindow window) = 0;
  virtual void destroy(NativeWindow window) = 0;
  virtual std::uint32_t extended_style(NativeWindow window) = 0;
  virtual void set_extended_style(NativeWindow window, std::uint32_t style) = 0;
  virtual std::optional<ScreenRect> window_rect(NativeWindow window) = 0;
  virtual void move_window(NativeWindow window, std::int32_t x, std::int32_t y) = 0;
  virtual std::optional<ScreenPoint> cursor_position() = 0;
  // Routes every pointer event to `window` until release, also while the window is hidden.
  virtual bool capture_pointer(NativeWindow window) = 0;
  virtual void release_pointer() = 0;
  virtual void set_move_cursor(NativeWindow window, bool on) = 0;
  virtual void set_event_handler(std::function<void(const PanelEvent&)> handler) = 0;
  // Delivers every event that has arrived.
  virtual void pump_events() = 0;
  // From now on, arriving events are pumped by work posted to the main thread (post_to_main).
  // Idempotent; until it is called, the owner of the main loop calls pump_events itself.
  virtual void start_event_watch() = 0;
};

inline constexpr std::chrono::seconds PANEL_DISPLAY_RETRY_INTERVAL{5};

// The process's panel window system, made on first use; null when no display can be opened
// (`error` then says why). After a failed open, calls answer null with the same error until
// PANEL_DISPLAY_RETRY_INTERVAL has passed. Once a main-thread poster is installed, its events are
// pumped through it. Main thread only.
PanelWindowSystem* panel_window_system(PlatformError* error = nullptr);

}  // namespace lv::platform
