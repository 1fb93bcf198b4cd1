#pragma once
// What the panel painters share: lengths at the panel's scale, the palette, and one text call
// that skips an empty text or a box with no room.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "hud/draw/raster.h"
#include "hud/draw/text.h"
#include "hud/panels/panel_cards.h"
#include "util/pixel_round.h"

namespace lv::hud {

// An unscaled length n is round(s × n) pixels; radii and line widths stay floats s × n.
struct Scaled {
  double s;
  std::int32_t operator()(double n) const { return round_pixel(s * n); }
  float f(double n) const { return static_cast<float>(s * n); }
};

inline constexpr std::uint32_t PANEL_TINT = hud_colour(78, 140, 255);
inline constexpr std::uint32_t PANEL_BACKDROP = hud_colour(8, 10, 15);
inline constexpr std::uint32_t PANEL_CARD = hud_colour(17, 19, 29);
inline constexpr std::uint32_t TEXT_BRIGHT = hud_colour(235, 238, 245);
inline constexpr std::uint32_t TEXT_SOFT_BLUE = hud_colour(203, 221, 255);
inline constexpr std::uint32_t TEXT_GREY = hud_colour(146, 151, 171);
inline constexpr std::uint32_t TONE_GREEN = hud_colour(61, 220, 132);
inline constexpr std::uint32_t TONE_RED = hud_colour(239, 102, 108);
inline constexpr std::uint32_t TONE_NEUTRAL = hud_colour(190, 198, 211);
inline constexpr std::uint32_t ICON_WELL = hud_colour(3, 7, 14);

struct TextBox {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t w = 0;
  std::int32_t h = 0;
};

enum class Align : std::uint8_t { Left = 0, Right = 1 };

inline void panel_text(PanelBuffer& buffer, TextBox box, std::string_view text, std::int32_t size, std::int32_t weight,
                       std::uint32_t colour, Align align = Align::Left) {
  if (text.empty() || box.w < 1 || box.h < 1) return;
  TextRequest request;
  request.box_width = box.w;
  request.box_height = box.h;
  request.font_size = size;
  request.font_weight = weight;
  request.text = text;
  request.right_align = static_cast<std::uint8_t>(align);
  request.red = static_cast<std::uint8_t>(colour & 0xFF);
  request.green = static_cast<std::uint8_t>((colour >> 8) & 0xFF);
  request.blue = static_cast<std::uint8_t>((colour >> 16) & 0xFF);
  request.target = buffer.span();
  request.target_width = buffer.width;
  request.x = box.x;
  request.y = box.y;
  draw_hud_text(request);
}

}  // namespace lv::hud
