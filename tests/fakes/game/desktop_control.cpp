/*
 * Acts on an X display as one more client, making windows and changing windows and root properties
 * as other programs and a window manager would. open() makes the connection that the other methods
 * share through display_. Xlib may hold requests back in its buffer, so the methods that change
 * something finish with sync(), and another client that looks afterwards finds the change in
 * place. add_window() waits for the map event instead.
 */
#include "fakes/game/desktop_control.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace lv::fakes {
namespace {

Display* as_display(void* display) { return static_cast<Display*>(display); }

}  // namespace

// Tries 100 times with 20 ms after each failure, so a server that is still starting gets about two
// seconds before the answer is null.
std::unique_ptr<DesktopControl> DesktopControl::open(const std::string& display) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (Display* opened = XOpenDisplay(display.c_str())) return std::unique_ptr<DesktopControl>(new DesktopControl(opened));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

// Closing the connection makes the server destroy the windows created through it, and a window
// reparented into one of its frames goes down with that frame.
DesktopControl::~DesktopControl() { XCloseDisplay(as_display(display_)); }

std::uint64_t DesktopControl::add_window(const std::string& title, int x, int y, int width, int height) {
  Display* display = as_display(display_);
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                                            static_cast<unsigned>(height), 0, 0, 0);
  XStoreName(display, window, title.c_str());
  // The event mask has to be set before mapping, or MapNotify could go unreported and the loop
  // below would block for good.
  XSelectInput(display, window, StructureNotifyMask);
  XMapRaised(display, window);
  XEvent event;
  do XWindowEvent(display, window, StructureNotifyMask, &event);
  while (event.type != MapNotify);
  return window;
}

void DesktopControl::destroy_window(std::uint64_t window) {
  XDestroyWindow(as_display(display_), static_cast<Window>(window));
  sync();
}

void DesktopControl::move_resize(std::uint64_t window, int x, int y, int width, int height) {
  XMoveResizeWindow(as_display(display_), static_cast<Window>(window), x, y, static_cast<unsigned>(width),
                    static_cast<unsigned>(height));
  sync();
}

void DesktopControl::unmap(std::uint64_t window) {
  XUnmapWindow(as_display(display_), static_cast<Window>(window));
  sync();
}

void DesktopControl::map(std::uint64_t window) {
  XMapWindow(as_display(display_), static_cast<Window>(window));
  sync();
}

// The server refuses the focus to a window that is not viewable, so the window and its parents
// must be mapped first.
void DesktopControl::focus(std::uint64_t window) {
  XSetInputFocus(as_display(display_), static_cast<Window>(window), RevertToPointerRoot, CurrentTime);
  sync();
}

void DesktopControl::raise(std::uint64_t window) {
  XRaiseWindow(as_display(display_), static_cast<Window>(window));
  sync();
}

// The frame's size follows from the client's current size: with border 4 and title 24, a 1280x720
// client gets a 1288x748 frame, which leaves 4 pixels free on the left, right and bottom.
std::uint64_t DesktopControl::frame(std::uint64_t window, int x, int y, int border, int title) {
  Display* display = as_display(display_);
  XWindowAttributes client{};
  XGetWindowAttributes(display, static_cast<Window>(window), &client);
  const Window frame = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y,
                                           static_cast<unsigned>(client.width + 2 * border),
                                           static_cast<unsigned>(client.height + title + border), 0, 0, 0);
  XReparentWindow(display, static_cast<Window>(window), frame, border, title);
  const Atom wm_state = XInternAtom(display, "WM_STATE", False);
  // Xlib reads format 32 data as an array of long, even where long has 64 bits, so a 32-bit
  // element type would be misread.
  const long normal[2] = {NormalState, 0};
  XChangeProperty(display, static_cast<Window>(window), wm_state, wm_state, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(normal), 2);
  XMapWindow(display, static_cast<Window>(window));
  XMapRaised(display, frame);
  sync();
  return frame;
}

void DesktopControl::set_active_window(std::optional<std::uint64_t> window) {
  Display* display = as_display(display_);
  const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  if (!window) {
    XDeleteProperty(display, DefaultRootWindow(display), active);
  } else {
    const long value = static_cast<long>(*window);
    XChangeProperty(display, DefaultRootWindow(display), active, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
  }
  sync();
}

void DesktopControl::set_stacking_list(const std::vector<std::uint64_t>& bottom_to_top) {
  Display* display = as_display(display_);
  // Format 32 needs long elements, hence the copy. An empty list leaves a property without
  // elements; it does not remove the property.
  std::vector<long> values(bottom_to_top.begin(), bottom_to_top.end());
  XChangeProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False),
                  XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(values.data()),
                  static_cast<int>(values.size()));
  sync();
}

void DesktopControl::set_xft_dpi(std::optional<std::string> dpi) {
  Display* display = as_display(display_);
  if (!dpi) {
    XDeleteProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER);
  } else {
    // Replaces the whole resource string. The dpi line stands between two others, so a reader has
    // to pick out its key and stop at the line's end.
    const std::string resources = "Xft.antialias:\t1\nXft.dpi:\t" + *dpi + "\nXft.hinting:\t1\n";
    XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
  }
  sync();
}

// XSync returns once the server has processed the requests sent so far; False keeps events that
// are already queued.
void DesktopControl::sync() { XSync(as_display(display_), False); }

}  // namespace lv::fakes
