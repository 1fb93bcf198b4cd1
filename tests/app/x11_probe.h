#pragma once
// Looks at the test's X display from outside the program: which top-level windows a process has
// mapped, who holds the keyboard focus, and a window of the test's own to take the focus away.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/types.h>

#include <optional>
#include <vector>

#include "probe_x_errors.h"

namespace lv::testing_support {

class X11Probe {
 public:
  explicit X11Probe(const char* display_name = nullptr) : display_(XOpenDisplay(display_name)) {
    watch_probe_display(display_);
    if (display_ != nullptr) {
      pid_atom_ = XInternAtom(display_, "_NET_WM_PID", False);
      protocols_atom_ = XInternAtom(display_, "WM_PROTOCOLS", False);
      delete_atom_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    }
  }
  ~X11Probe() {
    if (display_ == nullptr) return;
    if (own_window_ != 0) XDestroyWindow(display_, own_window_);
    forget_probe_display(display_);
    XCloseDisplay(display_);
  }
  X11Probe(const X11Probe&) = delete;
  X11Probe& operator=(const X11Probe&) = delete;

  bool usable() const { return display_ != nullptr; }

  std::optional<pid_t> window_pid(Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<pid_t> pid;
    if (XGetWindowProperty(display_, window, pid_atom_, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && count == 1 && format == 32) {
      pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) XFree(data);
    return pid;
  }

  // Mapped top-level windows of `pid`.
  std::vector<Window> visible_windows_of(pid_t pid) {
    std::vector<Window> found;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XSync(display_, False);
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return found;
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (window_pid(children[i]) == pid && XGetWindowAttributes(display_, children[i], &attributes) &&
          attributes.map_state == IsViewable) {
        found.push_back(children[i]);
      }
    }
    if (children != nullptr) XFree(children);
    return found;
  }

  // The top-level window that holds the focus (the focus may sit on a child of it).
  Window focused_toplevel() {
    Window focus = 0;
    int revert = 0;
    XSync(display_, False);
    XGetInputFocus(display_, &focus, &revert);
    const Window root_window = DefaultRootWindow(display_);
    while (focus != 0 && focus != PointerRoot && focus != root_window) {
      Window root = 0;
      Window parent = 0;
      Window* children = nullptr;
      unsigned int count = 0;
      if (!XQueryTree(display_, focus, &root, &parent, &children, &count)) return 0;
      if (children != nullptr) XFree(children);
      if (parent == root_window) return focus;
      focus = parent;
    }
    return 0;
  }

  // Maps a window of the test's own and gives it the focus.
  Window take_focus() {
    if (own_window_ == 0) {
      own_window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 64, 64, 0, 0, 0);
      XMapRaised(display_, own_window_);
      XSync(display_, False);
    }
    XSetInputFocus(display_, own_window_, RevertToParent, CurrentTime);
    XSync(display_, False);
    return own_window_;
  }

  // What a window manager sends when the user clicks the close button.
  void request_close(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols_atom_;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(delete_atom_);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
  }

 private:
  Display* display_ = nullptr;
  Atom pid_atom_ = 0;
  Atom protocols_atom_ = 0;
  Atom delete_atom_ = 0;
  Window own_window_ = 0;
};

}  // namespace lv::testing_support
