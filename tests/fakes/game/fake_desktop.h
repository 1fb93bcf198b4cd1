#pragma once
// An in-memory desktop for the probe's unit tests: windows with names, owning program, state,
// client area and DPI, a parent (child windows) and an owner (dialogs), in stacking order.
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop_query.h"

namespace lv::fakes {

struct FakeWindow {
  platform::NativeWindow id = 0;
  platform::NativeWindow parent = 0;  // 0: a top-level window
  platform::NativeWindow owner = 0;   // the window this dialog belongs to
  std::string class_name;
  std::string title;
  std::optional<std::string> image;   // nothing: the process cannot be opened
  bool visible = true;
  bool minimised = false;
  std::optional<platform::ScreenRect> client = platform::ScreenRect{0, 0, 1920, 1080};
  std::uint32_t dpi = platform::DEFAULT_DPI;
};

// A game window as the game shows it, at (x, y) with the given client size.
FakeWindow fake_game_window(platform::NativeWindow id, std::int32_t x = 0, std::int32_t y = 0,
                            std::int32_t width = 1920, std::int32_t height = 1080);

class FakeDesktop final : public platform::DesktopQuery {
 public:
  // Top-level windows are stacked in the order added, the first one topmost.
  void add(FakeWindow window) { windows_.push_back(std::move(window)); }
  FakeWindow* find(platform::NativeWindow id);
  void set_foreground(std::optional<platform::NativeWindow> window) { foreground_ = window; }
  // How often the whole list of windows was asked for.
  int enumerations() const { return enumerations_; }

  std::optional<platform::NativeWindow> foreground_window() override { return foreground_; }
  std::optional<platform::NativeWindow> root_window(platform::NativeWindow window) override;
  std::optional<platform::NativeWindow> root_owner(platform::NativeWindow window) override;
  std::vector<platform::NativeWindow> top_level_windows() override;
  std::optional<platform::NativeWindow> find_window_by_title(std::string_view title) override;
  std::string window_class(platform::NativeWindow window) override;
  std::string window_title(platform::NativeWindow window) override;
  std::optional<std::string> window_process_image(platform::NativeWindow window) override;
  bool is_visible(platform::NativeWindow window) override;
  bool is_minimised(platform::NativeWindow window) override;
  std::optional<platform::ScreenRect> client_rect_on_screen(platform::NativeWindow window) override;
  std::uint32_t dpi(platform::NativeWindow window) override;

 private:
  std::vector<FakeWindow> windows_;
  std::optional<platform::NativeWindow> foreground_;
  int enumerations_ = 0;
};

}  // namespace lv::fakes
