#include <X11/Xlib.h>

#include <mutex>

#include "platform/screen_size.h"

namespace lv::platform {
namespace {

std::mutex state_mutex;
std::optional<ScreenSize> stand_in;

// One connection of our own, opened on first use and kept for the process.
Display* display() {
  static Display* connection = XOpenDisplay(nullptr);
  return connection;
}

}  // namespace

ScreenSize primary_screen_size() {
  std::lock_guard<std::mutex> lock(state_mutex);
  if (stand_in) return *stand_in;
  Display* connection = display();
  if (connection == nullptr) return {};
  const int screen = DefaultScreen(connection);
  return {DisplayWidth(connection, screen), DisplayHeight(connection, screen)};
}

namespace testing {
void set_primary_screen_size(std::optional<ScreenSize> size) {
  std::lock_guard<std::mutex> lock(state_mutex);
  stand_in = size;
}
}  // namespace testing

}  // namespace lv::platform
