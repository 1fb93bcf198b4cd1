#pragma once
// A program's window can go between a probe's listing and its next request about it. The X error
// that answers such a request is an answer for the probe (no window, no name), not a reason to end
// the test, which Xlib's default handler does. Errors of other connections go to the handler
// installed before, which is installed once per process: a second install would take this handler
// for the previous one and hand every other error back to itself.
#include <X11/Xlib.h>

#include <mutex>
#include <set>

namespace lv::testing_support {

namespace probe_x_errors_detail {
inline std::mutex& lock() {
  static std::mutex mutex;
  return mutex;
}
inline std::set<Display*>& displays() {
  static std::set<Display*> probes;
  return probes;
}
inline XErrorHandler& previous() {
  static XErrorHandler handler = nullptr;
  return handler;
}
inline int on_error(Display* display, XErrorEvent* error) {
  {
    std::lock_guard guard(lock());
    if (displays().contains(display)) return 0;
  }
  return previous() != nullptr ? previous()(display, error) : 0;
}
}  // namespace probe_x_errors_detail

// Call right after opening a probe's connection, and `forget_probe_display` before closing it.
inline void watch_probe_display(Display* display) {
  if (display == nullptr) return;
  static std::once_flag installed;
  std::call_once(installed,
                 [] { probe_x_errors_detail::previous() = XSetErrorHandler(&probe_x_errors_detail::on_error); });
  std::lock_guard guard(probe_x_errors_detail::lock());
  probe_x_errors_detail::displays().insert(display);
}

inline void forget_probe_display(Display* display) {
  std::lock_guard guard(probe_x_errors_detail::lock());
  probe_x_errors_detail::displays().erase(display);
}

}  // namespace lv::testing_support
