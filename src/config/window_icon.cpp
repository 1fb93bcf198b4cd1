#include <cmath>
#include <cstdlib>

#include "config/application_context.h"

namespace lv::config {

namespace {
struct Rgb {
  std::uint8_t r, g, b;
};
constexpr Rgb kNight{16, 22, 38};
constexpr Rgb kRim{42, 56, 88};
constexpr Rgb kGold{232, 186, 92};
constexpr Rgb kLight{255, 232, 170};
}  // namespace

// The vault mark: a gold diamond on a night-blue tile, with a bright core. Opaque everywhere so
// the title bar never shows through.
WindowIcon default_window_icon() {
  constexpr std::uint32_t kSize = 32;
  WindowIcon icon{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4)};
  for (std::uint32_t y = 0; y < kSize; ++y) {
    for (std::uint32_t x = 0; x < kSize; ++x) {
      const int dx = std::abs(static_cast<int>(x * 2) - 31);
      const int dy = std::abs(static_cast<int>(y * 2) - 31);
      const int diamond = dx + dy;  // doubled Manhattan distance from the centre
      const bool edge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
      Rgb colour = edge ? kRim : kNight;
      if (diamond <= 8) {
        colour = kLight;
      } else if (diamond >= 16 && diamond <= 26) {
        colour = kGold;
      }
      std::uint8_t* pixel = &icon.rgba[(y * kSize + x) * 4];
      pixel[0] = colour.r;
      pixel[1] = colour.g;
      pixel[2] = colour.b;
      pixel[3] = 255;
    }
  }
  return icon;
}

}  // namespace lv::config
