#pragma once
// The size of the primary screen in physical pixels (the X default screen), for panels that are
// placed without a game window.
#include <cstdint>
#include <optional>

namespace lv::platform {

struct ScreenSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const ScreenSize&) const = default;
};

// 0 x 0 when no display can be reached.
ScreenSize primary_screen_size();

namespace testing {
// Answers `size` in place of the display until called with nothing.
void set_primary_screen_size(std::optional<ScreenSize> size);
}  // namespace testing

}  // namespace lv::platform
