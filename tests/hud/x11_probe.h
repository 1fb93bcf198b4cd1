#pragma once
// A second X connection that looks at the panel windows the way another client (or the user)
// sees them: mapping, geometry, title, input shape and pixels.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "app/probe_x_errors.h"

namespace lv::hud::testing {

class X11Probe {
 public:
  // Errors of the probe's own requests (a window that is gone) are answers, not failures.
  X11Probe() : display_(open_display()) { lv::testing_support::watch_probe_display(display_); }
  ~X11Probe() {
    if (display_ == nullptr) return;
    lv::testing_support::forget_probe_display(display_);
    XCloseDisplay(display_);
  }
  X11Probe(const X11Probe&) = delete;
  X11Probe& operator=(const X11Probe&) = delete;

  bool ok() const { return display_ != nullptr; }
  Display* display() const { return display_; }

  std::optional<XWindowAttributes> attributes(std::uint64_t window) {
    XSync(display_, False);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, static_cast<Window>(window), &attributes) == 0) return std::nullopt;
    return attributes;
  }

  bool viewable(std::uint64_t window) {
    auto a = attributes(window);
    return a && a->map_state == IsViewable;
  }

  std::string title(std::uint64_t window) {
    char* name = nullptr;
    if (XFetchName(display_, static_cast<Window>(window), &name) == 0 || name == nullptr) return "";
    std::string text = name;
    XFree(name);
    return text;
  }

  // The input shape's rectangles; an empty list means every click goes through the window.
  std::vector<XRectangle> input_rectangles(std::uint64_t window) {
    XSync(display_, False);
    int count = 0, ordering = 0;
    XRectangle* rectangles = XShapeGetRectangles(display_, static_cast<Window>(window), ShapeInput, &count, &ordering);
    std::vector<XRectangle> out(rectangles, rectangles + count);
    if (rectangles != nullptr) XFree(rectangles);
    return out;
  }

  // The window's pixels as 0xAARRGGBB words, row by row.
  std::vector<std::uint32_t> pixels(std::uint64_t window, int width, int height) {
    XSync(display_, False);
    XImage* image = XGetImage(display_, static_cast<Window>(window), 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::vector<std::uint32_t> out;
    if (image == nullptr) return out;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) out.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)));
    XDestroyImage(image);
    return out;
  }

 private:
  // The shared test server refuses connections for a moment when many tests connect at once.
  static Display* open_display() {
    for (int attempt = 0; attempt < 50; ++attempt) {
      if (Display* display = XOpenDisplay(nullptr)) return display;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return nullptr;
  }

  Display* display_;
};

}  // namespace lv::hud::testing
