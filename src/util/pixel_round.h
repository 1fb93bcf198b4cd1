#pragma once
// The one rounding of screen geometry (HUD panels, windows placed over the game): halves away from
// zero, then held to the signed 32-bit range; not a number gives 0.
#include <cmath>
#include <cstdint>
#include <limits>

namespace lv {

inline std::int32_t round_pixel(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::round(value);
  if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace lv
