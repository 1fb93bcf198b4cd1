#pragma once
// The drawing kit every HUD panel shares. Buffers are premultiplied BGRA, rows top-down without
// gaps; colours are COLORREF words (red in the low byte). No primitive allocates, fails or keeps
// state, and every loop is clipped to the buffer first, so an absurd size or radius costs no more
// than the buffer itself.
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace lv::hud {

// Largest side a panel buffer (and a presented window) may have.
inline constexpr std::int32_t MAX_PANEL_SIDE = 8192;

struct PanelBuffer {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> bytes;

  // All zero (fully transparent); sides are held to 0..MAX_PANEL_SIDE.
  static PanelBuffer make(std::int32_t width, std::int32_t height);
  // The same, in the storage this buffer already holds: a buffer kept across passes is not
  // allocated again, nor are its pages faulted in again.
  void reset(std::int32_t new_width, std::int32_t new_height);
  std::span<std::uint8_t> span() { return bytes; }
};

// A decoded icon: straight (not premultiplied) RGBA, red first, rows top-down.
struct IconImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::span<const std::uint8_t> rgba;
};

using Pixels = std::span<std::uint8_t>;

// Source-over of a COLORREF colour at `alpha` onto one premultiplied BGRA pixel.
inline void blend_colour(std::uint8_t* pixel, std::uint32_t colour, std::uint32_t alpha) {
  const std::uint32_t keep = 255 - alpha;
  pixel[0] = static_cast<std::uint8_t>(alpha * ((colour >> 16) & 0xFF) / 255 + pixel[0] * keep / 255);
  pixel[1] = static_cast<std::uint8_t>(alpha * ((colour >> 8) & 0xFF) / 255 + pixel[1] * keep / 255);
  pixel[2] = static_cast<std::uint8_t>(alpha * (colour & 0xFF) / 255 + pixel[2] * keep / 255);
  pixel[3] = static_cast<std::uint8_t>(alpha + pixel[3] * keep / 255);
}

// Rows a buffer of this width really holds (byte length / (width * 4)).
std::int64_t rows_available(std::span<const std::uint8_t> buffer, std::int32_t buffer_width);

// Coverage of the integer position (x, y) in a w x h rounded rectangle of radius max(r, 1):
// 0 outside, 1 in the core rows or columns, else r - distance to the core (at most 1, may be
// negative). Inline: the backdrop asks it twice for every pixel of a panel.
inline float rounded_rect_coverage(float x, float y, float w, float h, float radius) {
  if (!(x >= 0 && y >= 0 && x < w && y < h)) return 0.0f;
  const float r = radius > 1.0f ? radius : 1.0f;
  const float right = w - 1 - r;
  const float bottom = h - 1 - r;
  if ((x >= r && x <= right) || (y >= r && y <= bottom)) return 1.0f;
  // Held to the core's range; the lower end wins when the range is empty.
  const float cx = right < r ? r : (x < r ? r : (x > right ? right : x));
  const float cy = bottom < r ? r : (y < r ? r : (y > bottom ? bottom : y));
  const float dx = x - cx;
  const float dy = y - cy;
  const float cover = r - std::sqrt(dx * dx + dy * dy);
  return cover < 1.0f ? cover : 1.0f;
}

// NaN counts as 0; values beyond the 32-bit range are held to it.
std::int32_t to_pixel(double value);

void paint_panel_backdrop(Pixels buffer, std::int32_t width, std::int32_t height, float radius, std::uint32_t colour);
void paint_panel_band(Pixels buffer, std::int32_t width, std::int32_t buffer_height, std::int32_t top,
                      std::int32_t band_height, float radius, std::uint32_t colour, std::uint8_t alpha);
void fill_rounded_rect(Pixels buffer, std::int32_t buffer_width, std::int32_t x, std::int32_t y, std::int32_t w,
                       std::int32_t h, float radius, std::uint32_t colour, std::uint8_t alpha);
void fill_disc(Pixels buffer, std::int32_t buffer_width, std::int32_t cx, std::int32_t cy, float radius,
               std::uint32_t colour, std::uint8_t alpha);
void stroke_segment(Pixels buffer, std::int32_t buffer_width, float x0, float y0, float x1, float y1,
                    float line_width, std::uint32_t colour, std::uint8_t alpha);
// The text and shape code knows the segment under this name.
inline void draw_line(Pixels buffer, std::int32_t buffer_width, float x0, float y0, float x1, float y1,
                      float thickness, std::uint32_t colour, std::uint8_t alpha) {
  stroke_segment(buffer, buffer_width, x0, y0, x1, y1, thickness, colour, alpha);
}
void draw_icon(Pixels buffer, std::int32_t buffer_width, std::int32_t buffer_height, std::int32_t x,
               std::int32_t y, std::int32_t w, std::int32_t h, const IconImage& icon, std::uint8_t alpha,
               float radius);
std::uint64_t count_opaque_pixels(std::span<const std::uint8_t> buffer);

}  // namespace lv::hud
