#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "util/pixel_round.h"

namespace lv {
namespace {

// Every placement on screen goes through one rounding: halves away from zero, held to 32 bits, NaN
// as 0.
TEST(PixelRounding, HalvesAwayFromZeroHeldToThirtyTwoBits) {
  constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
  const std::pair<double, std::int32_t> cases[] = {
      {0.5, 1},          {-0.5, -1},  {1.49, 1},    {-2.5, -3},      {1235.5, 1236},
      {std::nan(""), 0}, {1e12, MAX}, {-1e12, MIN}, {HUGE_VAL, MAX}, {-HUGE_VAL, MIN},
  };
  for (const auto& [value, rounded] : cases) EXPECT_EQ(round_pixel(value), rounded) << value;
}

}  // namespace
}  // namespace lv
