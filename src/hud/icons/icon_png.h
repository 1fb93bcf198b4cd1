#pragma once
// One decoded icon, shared read-only between the cache and the drawing passes, and the PNG decoder
// that makes it.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "hud/draw/raster.h"

namespace lv::hud {

// 8-bit RGBA, rows from the top, straight alpha, the PNG's own size.
struct DecodedIcon {
  std::vector<std::uint8_t> pixels;
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  // What draw_icon takes; valid while this icon lives.
  IconImage view() const { return IconImage{width, height, pixels}; }
};
using SharedIcon = std::shared_ptr<const DecodedIcon>;

// Icons come from outside: anything larger is refused before its pixels are made.
inline constexpr std::uint32_t ICON_MAX_SIDE = 1024;

// RGBA and RGB PNGs (RGB gains alpha 255; 16-bit samples are reduced to 8 bits). Grey, grey with
// alpha, palette, a broken or truncated file, or a side above ICON_MAX_SIDE: nothing.
std::optional<DecodedIcon> decode_icon_png(std::span<const std::uint8_t> bytes);

}  // namespace lv::hud
