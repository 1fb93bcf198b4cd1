#pragma once
// What another X client sees and does on the test's display: the input focus, a window's place on
// the screen, its input shape, and a click made through XTest as the user's pointer would.
#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace lv::windows::test {

struct ScreenBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool mapped = false;
};

class X11Desktop {
 public:
  explicit X11Desktop(const std::string& display);
  ~X11Desktop();
  X11Desktop(const X11Desktop&) = delete;
  X11Desktop& operator=(const X11Desktop&) = delete;

  bool ok() const { return display_ != nullptr; }
  std::uint64_t input_focus();
  // The top-level window whose WM_WINDOW_ROLE is `role` (the shell's window label), or 0.
  std::uint64_t find_by_role(const std::string& role);
  std::optional<ScreenBox> box(std::uint64_t window);
  // Rectangles of the window's input shape (0: every click falls through).
  int input_rectangles(std::uint64_t window);
  bool wm_input_hint_off(std::uint64_t window);
  // The atom names of the window's _NET_WM_STATE (kept above, left out of taskbar and pager ...).
  std::set<std::string> wm_states(std::uint64_t window);
  // Moves the pointer there and presses and releases the first button.
  void click(int x, int y);

 private:
  void* display_;
};

}  // namespace lv::windows::test
