/*
 * Looks at the X server through a connection of its own and reports what is there at the moment of
 * each call. Windows are searched among the root's direct children, by title or by role, and come
 * back as plain TitledWindow snapshots; a snapshot can then be passed on to read the window's
 * pixels. Nothing is cached, so a caller waiting for a change must ask again. The connection is
 * used without a null check, so usable() has to be true before any query.
 */
#pragma once
// The program's "Lumenvault …" top-level windows on the test's X display, by title, as any other
// client sees them: geometry, whether mapped, and their pixels.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "probe_x_errors.h"

namespace lv::testing_support {

// A copy of the attributes at query time. x and y are relative to the root window. The defaults
// matter: looking up a missing title with operator[] on the map yields an entry that counts as
// unmapped.
struct TitledWindow {
  Window id = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool mapped = false;
};

class TitledWindows {
 public:
  explicit TitledWindows(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    watch_probe_display(display_);
  }
  ~TitledWindows() {
    if (display_ == nullptr) return;
    // Must precede XCloseDisplay, after which the pointer is no longer valid.
    forget_probe_display(display_);
    XCloseDisplay(display_);
  }
  // A copy would close the same connection twice.
  TitledWindows(const TitledWindows&) = delete;
  TitledWindows& operator=(const TitledWindows&) = delete;
  bool usable() const { return display_ != nullptr; }

  std::map<std::string, TitledWindow> windows() {
    std::map<std::string, TitledWindow> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Waits until the server has handled everything sent so far; False keeps queued events.
    XSync(display_, False);
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return found;
    for (unsigned int i = 0; i < count; ++i) {
      char* name = nullptr;
      // Windows without a name are passed over.
      if (XFetchName(display_, children[i], &name) == 0 || name == nullptr) continue;
      const std::string title = name;
      XFree(name);
      // The trailing space is part of the prefix: "Lumenvault HUD" is kept, a bare "Lumenvault" is
      // not.
      if (title.rfind("Lumenvault ", 0) != 0) continue;
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display_, children[i], &attributes)) continue;
      // Children come in stacking order, bottom first, so of two windows with one title the upper
      // one remains.
      found[title] = {children[i],      attributes.x,      attributes.y,
                      attributes.width, attributes.height, attributes.map_state == IsViewable};
    }
    if (children != nullptr) XFree(children);
    return found;
  }

  // The top-level window whose WM_WINDOW_ROLE is `role` (the shell's window label), whatever its
  // title; nothing when there is none.
  std::optional<TitledWindow> with_role(const std::string& role) {
    std::optional<TitledWindow> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XSync(display_, False);
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return found;
    const Atom role_atom = XInternAtom(display_, "WM_WINDOW_ROLE", False);
    // Stops at the first match, the lowest in the stacking order if several share the role.
    for (unsigned int i = 0; i < count && !found; ++i) {
      XTextProperty text{};
      if (!XGetTextProperty(display_, children[i], &text, role_atom) || text.value == nullptr) continue;
      // Built from the item count, so the property need not end in a null byte.
      const std::string value(reinterpret_cast<const char*>(text.value), text.nitems);
      XFree(text.value);
      XWindowAttributes attributes;
      if (value != role || !XGetWindowAttributes(display_, children[i], &attributes)) continue;
      found = TitledWindow{children[i],      attributes.x,      attributes.y,
                           attributes.width, attributes.height, attributes.map_state == IsViewable};
    }
    if (children != nullptr) XFree(children);
    return found;
  }

  // The window's pixels as 0xAARRGGBB words (premultiplied, as presented), row by row; empty when
  // the window cannot be read.
  std::vector<std::uint32_t> pixels(const TitledWindow& window) {
    XSync(display_, False);
    // The server refuses this for an unmapped window or an area reaching off the screen. The size
    // comes from the snapshot, so a window that has shrunk since can fail too.
    XImage* image = XGetImage(display_, window.id, 0, 0, static_cast<unsigned>(window.width),
                              static_cast<unsigned>(window.height), AllPlanes, ZPixmap);
    std::vector<std::uint32_t> out;
    if (image == nullptr) return out;
    out.reserve(static_cast<std::size_t>(window.width) * window.height);
    // Pixel (x, y) lands at index y * width + x: with a width of 100, (3, 2) is element 203.
    for (int y = 0; y < window.height; ++y)
      for (int x = 0; x < window.width; ++x) out.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)));
    // Frees the pixel data along with the image structure.
    XDestroyImage(image);
    return out;
  }

 private:
  // Owned by this object; null when the display could not be opened.
  Display* display_;
};

}  // namespace lv::testing_support
