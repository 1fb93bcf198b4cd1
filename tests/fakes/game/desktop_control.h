#pragma once
// Plays the rest of the desktop around the stand-in game on an X display: another application's
// windows, the window manager's _NET_ACTIVE_WINDOW and stacking list, the user's Xft.dpi setting.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lv::fakes {

class DesktopControl {
 public:
  // Nothing when the display cannot be opened.
  static std::unique_ptr<DesktopControl> open(const std::string& display);
  ~DesktopControl();
  DesktopControl(const DesktopControl&) = delete;
  DesktopControl& operator=(const DesktopControl&) = delete;

  // A mapped top-level window of another program (no _NET_WM_PID), raised above the others.
  std::uint64_t add_window(const std::string& title, int x, int y, int width, int height);
  void destroy_window(std::uint64_t window);
  // Any window, the game's too, as a window manager or the user would change it.
  void move_resize(std::uint64_t window, int x, int y, int width, int height);
  void unmap(std::uint64_t window);
  void map(std::uint64_t window);
  void focus(std::uint64_t window);
  void raise(std::uint64_t window);
  // What a reparenting window manager does: puts the window into a frame of its own at (x, y),
  // inside it at (border, title), and marks it normal with WM_STATE. Answers the frame.
  std::uint64_t frame(std::uint64_t window, int x, int y, int border, int title);
  // _NET_ACTIVE_WINDOW on the root; nothing removes it.
  void set_active_window(std::optional<std::uint64_t> window);
  // _NET_CLIENT_LIST_STACKING, bottom to top.
  void set_stacking_list(const std::vector<std::uint64_t>& bottom_to_top);
  // The root's RESOURCE_MANAGER holding "Xft.dpi:\t<dpi>"; nothing removes the property.
  void set_xft_dpi(std::optional<std::string> dpi);
  void sync();

 private:
  explicit DesktopControl(void* display) : display_(display) {}
  void* display_;
};

}  // namespace lv::fakes
