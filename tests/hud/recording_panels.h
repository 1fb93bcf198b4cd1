/*
 * Puts itself in place of the process's panel window system when built and takes itself out when
 * destroyed, so code that asks the platform for its windows reaches the recorder without being
 * changed. Calls are passed on to the wrapped system unless a refusal set stops them, so windows
 * still appear on the display. Tests fill the sets, run a pass and read the counters, calling
 * forget_calls() in between to measure one pass alone. The wrapped system is held by reference and
 * must outlive the recorder.
 */
#pragma once
// The real panel window system with a recorder in front: counts presents, hides and restyles per
// window, and can refuse the creation of a titled window or the presents of one window. Refusing
// is the one thing a real X server will not do on request.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/panel_windows.h"
#include "platform/testing.h"

namespace lv::hud::testing {

// Where and how large one present was. The pixels are not kept, so tests can check the place of a
// panel but not its picture.
struct PresentCall {
  platform::NativeWindow window = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

class RecordingPanels final : public platform::PanelWindowSystem {
 public:
  explicit RecordingPanels(platform::PanelWindowSystem& real) : real_(real) {
    platform::testing::set_panel_window_system(this);
  }
  ~RecordingPanels() override { platform::testing::set_panel_window_system(nullptr); }

  // Keyed by title, because a window that is yet to be made has no handle. The two sets below take
  // handles, so the window must exist before it can be refused.
  std::set<std::string> refuse_create;
  std::set<platform::NativeWindow> refuse_present;
  std::set<platform::NativeWindow> refuse_at_batch_end;
  std::vector<PresentCall> presents;
  int hides = 0;
  int restyles = 0;

  // Clears what was recorded but leaves the refusal sets as they are; a test lifts a refusal
  // itself. It also empties the list that end_present_batch() searches.
  void forget_calls() {
    presents.clear();
    hides = 0;
    restyles = 0;
  }
  // Searches from the newest call backwards. The pointer leads into `presents`, so the next
  // present or forget_calls() can leave it dangling; read it before rendering again. Null means no
  // present of that window since the last forget_calls().
  const PresentCall* last_present_of(platform::NativeWindow window) const {
    for (auto at = presents.rbegin(); at != presents.rend(); ++at)
      if (at->window == window) return &*at;
    return nullptr;
  }

  std::optional<platform::NativeWindow> create_window(std::string_view title, std::int32_t width, std::int32_t height,
                                                      std::uint32_t style, platform::PlatformError& error) override {
    if (refuse_create.count(std::string(title)) > 0) {
      // The code 1400 is the one the render pass tests expect to find again in the log line.
      error = {"refused", 1400};
      return std::nullopt;
    }
    return real_.create_window(title, width, height, style, error);
  }
  bool is_window(platform::NativeWindow window) override { return real_.is_window(window); }
  bool present(platform::NativeWindow window, std::int32_t x, std::int32_t y, std::span<const std::uint8_t> pixels,
               std::int32_t width, std::int32_t height, platform::PlatformError& error) override {
    // Recorded before the refusal is looked at, so a refused present counts as an attempt.
    presents.push_back({window, x, y, width, height});
    if (refuse_present.count(window) > 0) {
      error = {"refused", 8};
      return false;
    }
    return real_.present(window, x, y, pixels, width, height, error);
  }
  void begin_present_batch() override { real_.begin_present_batch(); }
  // The server's late error for a present is stood in for by `refuse_at_batch_end`.
  std::vector<std::pair<platform::NativeWindow, platform::PlatformError>> end_present_batch() override {
    auto failed = real_.end_present_batch();
    // Such a present has already gone through to the real system and returned true; the failure is
    // added only here. It is reported when any present of the window is still in the list, not
    // just one from this batch, so call forget_calls() before the pass being tested.
    for (const platform::NativeWindow window : refuse_at_batch_end)
      if (last_present_of(window) != nullptr) failed.emplace_back(window, platform::PlatformError{"refused", 8});
    return failed;
  }
  bool is_visible(platform::NativeWindow window) override { return real_.is_visible(window); }
  void hide(platform::NativeWindow window) override {
    ++hides;
    real_.hide(window);
  }
  void destroy(platform::NativeWindow window) override { real_.destroy(window); }
  std::uint32_t extended_style(platform::NativeWindow window) override { return real_.extended_style(window); }
  void set_extended_style(platform::NativeWindow window, std::uint32_t style) override {
    ++restyles;
    real_.set_extended_style(window, style);
  }
  std::optional<platform::ScreenRect> window_rect(platform::NativeWindow window) override {
    return real_.window_rect(window);
  }
  void move_window(platform::NativeWindow window, std::int32_t x, std::int32_t y) override {
    real_.move_window(window, x, y);
  }
  std::optional<platform::ScreenPoint> cursor_position() override { return real_.cursor_position(); }
  bool capture_pointer(platform::NativeWindow window) override { return real_.capture_pointer(window); }
  void release_pointer() override { real_.release_pointer(); }
  void set_move_cursor(platform::NativeWindow window, bool on) override { real_.set_move_cursor(window, on); }
  void set_event_handler(std::function<void(const platform::PanelEvent&)> handler) override {
    // The handler goes to the real system, so events reach it directly and are not recorded.
    real_.set_event_handler(std::move(handler));
  }
  void pump_events() override { real_.pump_events(); }
  void start_event_watch() override { real_.start_event_watch(); }

 private:
  platform::PanelWindowSystem& real_;
};

}  // namespace lv::hud::testing
