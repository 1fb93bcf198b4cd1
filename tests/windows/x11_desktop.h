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
  // The input shape's one rectangle, in the window's own pixels; none when it has another count.
  std::optional<ScreenBox> input_box(std::uint64_t window);
  bool wm_input_hint_off(std::uint64_t window);
  // The atom names of the window's _NET_WM_STATE (kept above, left out of taskbar and pager ...).
  std::set<std::string> wm_states(std::uint64_t window);
  // Moves the pointer there and presses and releases the first button.
  void click(int x, int y);
  // The first button, pressed or released where the pointer is; the pointer moved without a button
  // change (a drag is press, moves, release).
  void press(bool down);
  void move_pointer(int x, int y);
  // The ICCCM state the window manager keeps in WM_STATE: 1 normal, 3 iconic, 0 none (withdrawn or
  // no window manager).
  long wm_state(std::uint64_t window);
  // Asks the window manager to close the window, as its close box does (_NET_CLOSE_WINDOW).
  void close_through_window_manager(std::uint64_t window);
  // Whether a window manager that follows the EWMH runs on the display.
  bool window_manager_running();

 private:
  void* display_;
};

}  // namespace lv::windows::test
