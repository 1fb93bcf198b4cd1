/*
 * Paints panel backgrounds, simple shapes and icons into a raw buffer of four bytes a pixel, blue
 * first and alpha last, with the colours premultiplied by alpha. Each painter cuts its area to the
 * buffer, works out how much of an edge pixel is covered, and turns that into an alpha. The
 * backdrop and the band replace the pixels they cover, so they have to come before anything drawn
 * on top of them; the other shapes and icons blend over what is there. Row counts are limited by
 * the bytes really present, so a short buffer is painted only as far as its whole rows go.
 */
#include "hud/draw/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace lv::hud {
namespace {

struct Span1 {
  std::int64_t begin;
  std::int64_t end;
};

// Offsets o in [first, last] (inclusive) with origin + o inside [0, limit).
Span1 clip(std::int64_t origin, std::int64_t first, std::int64_t last, std::int64_t limit) {
  // The end is exclusive: origin -3, offsets 0 to 9 and limit 5 give 3 to 8, which are pixels 0 to
  // 4. When nothing is visible the end is not above the begin, and loops over the span do not run.
  return {std::max(first, -origin), std::min(last, limit - 1 - origin) + 1};
}

// Does no bounds check: x and y must already be clipped, as a negative value would wrap in the
// cast.
std::uint8_t* pixel_at(Pixels buffer, std::int32_t width, std::int64_t x, std::int64_t y) {
  return buffer.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

// Keeps alpha within 0 to 255, which the blends rely on: 255 - alpha is unsigned and would wrap
// beyond that.
std::uint32_t clamp_alpha(long value) { return static_cast<std::uint32_t>(std::clamp<long>(value, 0, 255)); }

// Rounds halves away from zero, as the whole native HUD does (the same as lround, without the
// library call: v - trunc(v) is exact for the small values used here).
long round_half_away(float value) {
  // Written as a negated comparison so that NaN takes the library path too; below 1e9 the cast to
  // long cannot overflow. 2.5 gives 3 and -2.5 gives -3.
  if (!(std::fabs(value) < 1e9f)) return std::lround(value);
  const long whole = static_cast<long>(value);
  const float rest = value - static_cast<float>(whole);
  if (rest >= 0.5f) return whole + 1;
  if (rest <= -0.5f) return whole - 1;
  return whole;
}

// Premultiplied white has alpha in all four channels, so one formula serves them all. Alpha 18
// over a channel of 100 gives 18 + 100 * 237 / 255 = 110.
void white_over(std::uint8_t* pixel, std::uint32_t alpha) {
  const std::uint32_t keep = 255 - alpha;
  for (int channel = 0; channel < 4; ++channel)
    pixel[channel] = static_cast<std::uint8_t>(alpha + pixel[channel] * keep / 255);
}

// Overwrites the pixel without blending. The colour carries blue in bits 16 to 23 and red in the
// lowest byte; each is scaled by alpha, so a channel of 200 at alpha 128 is stored as 100.
void replace_with(std::uint8_t* pixel, std::uint32_t colour, std::uint32_t alpha) {
  pixel[0] = static_cast<std::uint8_t>(alpha * ((colour >> 16) & 0xFF) / 255);
  pixel[1] = static_cast<std::uint8_t>(alpha * ((colour >> 8) & 0xFF) / 255);
  pixel[2] = static_cast<std::uint8_t>(alpha * (colour & 0xFF) / 255);
  pixel[3] = static_cast<std::uint8_t>(alpha);
}

// blend_colour with one colour and alpha, the colour's share worked out once.
class SolidBlend {
 public:
  SolidBlend(std::uint32_t colour, std::uint32_t alpha)
      : share_{alpha * ((colour >> 16) & 0xFF) / 255, alpha * ((colour >> 8) & 0xFF) / 255,
               alpha * (colour & 0xFF) / 255, alpha},
        keep_(255 - alpha) {}
  // A share is at most alpha and the kept part at most 255 - alpha, so the sum fits a byte without
  // a clamp.
  void over(std::uint8_t* pixel) const {
    for (int channel = 0; channel < 4; ++channel)
      pixel[channel] = static_cast<std::uint8_t>(share_[channel] + pixel[channel] * keep_ / 255);
  }

 private:
  std::uint32_t share_[4];
  std::uint32_t keep_;
};

// Each channel stops at 255 by itself, so 250 lifted by 10 does not carry into its neighbour. Bits
// above the lower 24 are dropped.
std::uint32_t lift_colour(std::uint32_t colour, std::uint32_t lift) {
  const auto add = [&](int shift) { return std::min<std::uint32_t>(255, ((colour >> shift) & 0xFF) + lift) << shift; };
  return add(0) | add(8) | add(16);
}

float held01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The rim: what the outer shape covers beyond the shape inset by one pixel.
float rim_coverage(float outer, std::int64_t x, std::int64_t row, float width, float height, float radius) {
  // The inset shape starts one pixel in, hence x - 1 and row - 1, and loses two pixels of width
  // and height. The floors of 1 keep its size positive for shapes of one or two pixels.
  const float inner = held01(rounded_rect_coverage(static_cast<float>(x - 1), static_cast<float>(row - 1),
                                                   std::max(width - 2, 1.0f), std::max(height - 2, 1.0f),
                                                   std::max(radius - 1, 1.0f)));
  return held01(outer - inner);
}

// Paints one row of a rounded shape. In a row, the pixels that are fully inside both the shape and
// its one-pixel inset form one run (each shape covers an interval of the row fully), and they all
// get the same bytes: `paint` is asked from both ends until it reports such a pixel, and the run
// between is filled with `inside`.
template <class Paint>
void fill_row_runs(Pixels buffer, std::int32_t buffer_width, std::int64_t row, std::int64_t width,
                   const std::uint8_t* inside, Paint&& paint) {
  // The callback writes edge pixels itself while it searches, so a row with no fully inside pixel
  // is finished by this scan alone.
  std::int64_t left = 0;
  while (left < width && !paint(left)) ++left;
  if (left >= width) return;
  // Stops at left, so no pixel is visited twice. With inside pixels found at 2 and 7, only 3 to 6
  // are left for the copy below.
  std::int64_t right = width - 1;
  while (right > left && !paint(right)) --right;
  for (std::int64_t x = left + 1; x < right; ++x) std::memcpy(pixel_at(buffer, buffer_width, x, row), inside, 4);
}

}  // namespace

PanelBuffer PanelBuffer::make(std::int32_t width, std::int32_t height) {
  PanelBuffer buffer;
  buffer.reset(width, height);
  return buffer;
}

// Sizes are clamped, so the stored width and height can differ from those asked for; negative
// sizes give an empty buffer. All bytes go back to 0, fully transparent, so nothing of an earlier
// picture remains.
void PanelBuffer::reset(std::int32_t new_width, std::int32_t new_height) {
  width = std::clamp(new_width, 0, MAX_PANEL_SIDE);
  height = std::clamp(new_height, 0, MAX_PANEL_SIDE);
  bytes.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

// Counts whole rows only: 100 bytes at width 4 hold 6 rows of 16 bytes, and the 4 left over are
// ignored.
std::int64_t rows_available(std::span<const std::uint8_t> buffer, std::int32_t buffer_width) {
  if (buffer_width <= 0) return 0;
  return static_cast<std::int64_t>(buffer.size() / (static_cast<std::size_t>(buffer_width) * 4));
}

std::int32_t to_pixel(double value) {
  if (std::isnan(value)) return 0;
  constexpr double low = std::numeric_limits<std::int32_t>::min();
  constexpr double high = std::numeric_limits<std::int32_t>::max();
  // The clamp comes before the cast because converting an out-of-range double to an integer is
  // undefined. The cast drops the fraction, so callers that need a bound apply floor or ceil
  // first.
  return static_cast<std::int32_t>(std::clamp(value, low, high));
}

void paint_panel_backdrop(Pixels buffer, std::int32_t width, std::int32_t height, float radius, std::uint32_t colour) {
  if (width <= 0 || height <= 0) return;
  // Only the loop is shortened for a small buffer; the shading and the bottom corners still follow
  // the full height.
  const std::int64_t rows = std::min<std::int64_t>(height, rows_available(buffer, width));
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // Treating the height as at least 2 avoids a division by zero for a panel one row high.
  const float last_row = static_cast<float>(std::max(height, 2) - 1);
  for (std::int64_t row = 0; row < rows; ++row) {
    // Runs from 1 on the top row to 0 on the last. At height 101, row 50 has shade 0.5, a lift of
    // 5 and a base alpha of 224.
    const float shade = 1.0f - static_cast<float>(row) / last_row;
    const std::uint32_t lift = clamp_alpha(round_half_away(shade * 10.0f));
    const std::uint32_t lifted = lift_colour(colour, lift);
    const float base = shade * 8.0f + 220.0f;
    const float sheen_step = 1.0f - static_cast<float>(row) / 12.0f;
    // Every fully covered pixel off the rim of a row comes out the same: made once per row.
    std::uint8_t inside[4];
    replace_with(inside, lifted, clamp_alpha(round_half_away(base)));
    // A white sheen over the top twelve rows: alpha 18 on row 0, 9 on row 6, none from row 12. It
    // must match the sheen in paint at full coverage, or the filled run would differ from its end
    // pixels.
    if (row < 12) white_over(inside, static_cast<std::uint32_t>(1.0f * sheen_step * 18.0f));
    const auto paint = [&](std::int64_t x) {
      const float outer = rounded_rect_coverage(static_cast<float>(x), static_cast<float>(row), w, h, radius);
      if (outer <= 0.001f) return false;
      std::uint8_t* pixel = pixel_at(buffer, width, x, row);
      const float rim = rim_coverage(outer, x, row, w, h, radius);
      // Only pixels at full coverage and off the rim may report true, because everything between
      // two such pixels is filled with the same bytes.
      if (outer == 1.0f && !(rim > 0.001f)) {
        std::memcpy(pixel, inside, 4);
        return true;
      }
      replace_with(pixel, lifted, clamp_alpha(round_half_away(base * outer)));
      // The rim goes on before the sheen, and its alpha is at most 46.
      if (rim > 0.001f) white_over(pixel, std::min<std::uint32_t>(255, static_cast<std::uint32_t>(rim * 46.0f)));
      if (row < 12) white_over(pixel, static_cast<std::uint32_t>(outer * sheen_step * 18.0f));
      return false;
    };
    fill_row_runs(buffer, width, row, width, inside, paint);
  }
}

void paint_panel_band(Pixels buffer, std::int32_t width, std::int32_t buffer_height, std::int32_t top,
                      std::int32_t band_height, float radius, std::uint32_t colour, std::uint8_t alpha) {
  if (width <= 0 || band_height <= 0) return;
  const std::int64_t rows = std::min<std::int64_t>(buffer_height, rows_available(buffer, width));
  // Offsets count from the band's own top, so a band starting at -5 begins at offset 5 and its
  // upper corners stay cut off instead of moving down.
  const Span1 band = clip(top, 0, static_cast<std::int64_t>(band_height) - 1, rows);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(band_height);
  std::uint8_t inside[4];
  replace_with(inside, colour, clamp_alpha(round_half_away(static_cast<float>(alpha))));
  for (std::int64_t i = band.begin; i < band.end; ++i) {
    const auto paint = [&](std::int64_t x) {
      const float cover = rounded_rect_coverage(static_cast<float>(x), static_cast<float>(i), w, h, radius);
      if (cover <= 0.001f) return false;
      std::uint8_t* pixel = pixel_at(buffer, width, x, top + i);
      const float rim = rim_coverage(cover, x, i, w, h, radius);
      if (cover == 1.0f && !(rim > 0.001f)) {
        std::memcpy(pixel, inside, 4);
        return true;
      }
      replace_with(pixel, colour, clamp_alpha(round_half_away(cover * static_cast<float>(alpha))));
      if (rim > 0.001f) white_over(pixel, std::min<std::uint32_t>(255, static_cast<std::uint32_t>(rim * 40.0f)));
      return false;
    };
    // The fill needs the buffer's row, while paint measures coverage with the band's own row i;
    // swapping them would misplace the run or the corners.
    fill_row_runs(buffer, width, top + i, width, inside, paint);
  }
}

void fill_rounded_rect(Pixels buffer, std::int32_t buffer_width, std::int32_t x, std::int32_t y, std::int32_t w,
                       std::int32_t h, float radius, std::uint32_t colour, std::uint8_t alpha) {
  if (w < 1 || h < 1 || alpha == 0 || buffer_width <= 0) return;
  const Span1 columns = clip(x, 0, static_cast<std::int64_t>(w) - 1, buffer_width);
  const Span1 rows = clip(y, 0, static_cast<std::int64_t>(h) - 1, rows_available(buffer, buffer_width));
  // The core rows and columns, as rounded_rect_coverage finds them: their coverage is exactly 1,
  // so they all take the same blend, made once, and skip the corner distance.
  const float r = radius > 1.0f ? radius : 1.0f;
  // For width 20 and radius 4 this is 15, so columns 4 to 15 are core. If the radius passes half
  // the width, no column is core and coverage decides outside the core rows.
  const float right = static_cast<float>(w) - 1 - r;
  const float bottom = static_cast<float>(h) - 1 - r;
  const SolidBlend solid(colour, clamp_alpha(round_half_away(static_cast<float>(alpha))));
  for (std::int64_t j = rows.begin; j < rows.end; ++j) {
    const float fy = static_cast<float>(j);
    const bool core_row = fy >= r && fy <= bottom;
    for (std::int64_t i = columns.begin; i < columns.end; ++i) {
      const float fx = static_cast<float>(i);
      // Being in either a core row or a core column is enough, which leaves just the four corner
      // blocks for the coverage sum.
      if (core_row || (fx >= r && fx <= right)) {
        solid.over(pixel_at(buffer, buffer_width, x + i, y + j));
        continue;
      }
      const float cover = rounded_rect_coverage(fx, fy, static_cast<float>(w), static_cast<float>(h), radius);
      if (cover <= 0.001f) continue;
      blend_colour(pixel_at(buffer, buffer_width, x + i, y + j), colour,
                   clamp_alpha(round_half_away(cover * static_cast<float>(alpha))));
    }
  }
}

void fill_disc(Pixels buffer, std::int32_t buffer_width, std::int32_t cx, std::int32_t cy, float radius,
               std::uint32_t colour, std::uint8_t alpha) {
  if (buffer_width <= 0) return;
  // The search box reaches one pixel past the rounded-up radius, enough for the half-pixel soft
  // edge. A huge radius is limited by to_pixel and then by clip.
  const std::int64_t k = to_pixel(std::ceil(static_cast<double>(radius)));
  const Span1 columns = clip(cx, -(k + 1), k + 1, buffer_width);
  const Span1 rows = clip(cy, -(k + 1), k + 1, rows_available(buffer, buffer_width));
  for (std::int64_t dy = rows.begin; dy < rows.end; ++dy) {
    for (std::int64_t dx = columns.begin; dx < columns.end; ++dx) {
      const float fx = static_cast<float>(dx);
      const float fy = static_cast<float>(dy);
      // Measured from the centre pixel itself: with radius 5, a distance of 4.5 is fully covered,
      // 5 is half and 5.5 is not covered.
      const float cover = held01(radius + 0.5f - std::sqrt(fx * fx + fy * fy));
      if (!(cover > 0.001f)) continue;
      // The alpha is cut down here, not rounded as in fill_rounded_rect: half coverage of 255
      // gives 127.
      blend_colour(pixel_at(buffer, buffer_width, cx + dx, cy + dy), colour,
                   clamp_alpha(static_cast<long>(cover * static_cast<float>(alpha))));
    }
  }
}

void stroke_segment(Pixels buffer, std::int32_t buffer_width, float x0, float y0, float x1, float y1,
                    float line_width, std::uint32_t colour, std::uint8_t alpha) {
  if (buffer_width <= 0) return;
  // Lines thinner than one pixel are drawn as one pixel wide.
  const float half = std::max(line_width, 1.0f) * 0.5f;
  // The margin of half + 1 exceeds the half + 0.75 that coverage reaches, so the box does not trim
  // the soft edge.
  const std::int64_t left = to_pixel(std::floor(static_cast<double>(std::min(x0, x1)) - half - 1));
  const std::int64_t right = to_pixel(std::ceil(static_cast<double>(std::max(x0, x1)) + half + 1));
  const std::int64_t upper = to_pixel(std::floor(static_cast<double>(std::min(y0, y1)) - half - 1));
  const std::int64_t lower = to_pixel(std::ceil(static_cast<double>(std::max(y0, y1)) + half + 1));
  // With origin 0 the offsets are the buffer coordinates themselves.
  const Span1 columns = clip(0, left, right, buffer_width);
  const Span1 rows = clip(0, upper, lower, rows_available(buffer, buffer_width));
  const float ex = x1 - x0;
  const float ey = y1 - y0;
  // The floor avoids dividing by zero: when both ends coincide, t is 0 and a round dot is drawn at
  // that point.
  const float length_squared = std::max(ex * ex + ey * ey, 0.001f);
  for (std::int64_t y = rows.begin; y < rows.end; ++y) {
    for (std::int64_t x = columns.begin; x < columns.end; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      // Position of the nearest point along the segment. Holding it to 0 to 1 rounds the ends: for
      // a line from (0, 0) to (10, 0), the point (13, 0) gives 1.3, held to 1, and is measured
      // from (10, 0).
      const float t = held01(((px - x0) * ex + (py - y0) * ey) / length_squared);
      const float nx = px - (x0 + t * ex);
      const float ny = py - (y0 + t * ey);
      // At width 2, coverage is full up to 0.75 from the line and fades to nothing at 1.75.
      const float cover = held01(half + 0.75f - std::sqrt(nx * nx + ny * ny));
      if (!(cover > 0.001f)) continue;
      blend_colour(pixel_at(buffer, buffer_width, x, y), colour,
                   clamp_alpha(static_cast<long>(cover * static_cast<float>(alpha))));
    }
  }
}

namespace {

struct Sample {
  std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
};

Sample read_sample(const IconImage& icon, std::uint64_t column, std::uint64_t row) {
  const std::uint64_t at = (row * icon.width + column) * 4;
  // Pixels beyond the end of a short icon buffer read as transparent.
  if (at + 4 > icon.rgba.size()) return {};
  return {icon.rgba[at], icon.rgba[at + 1], icon.rgba[at + 2], icon.rgba[at + 3]};
}

// Two neighbouring source positions along one axis and the share of the second, in 256ths.
struct Tap {
  std::uint64_t first;
  std::uint64_t second;
  std::uint64_t fraction;
};

// 8.8 fixed-point source position of target index `index` for a step of `step`.
Tap tap(std::uint64_t step, std::int64_t index, std::uint64_t size) {
  // Lines up pixel centres: the target centre is step * (2 * index + 1) / 2, less half a source
  // pixel. Going from 64 to 32 the step is 512, so index 0 gives 128, midway between source pixels
  // 0 and 1.
  std::uint64_t u = step * static_cast<std::uint64_t>(2 * index + 1);
  // Positions before the first source centre are held at 0, since the unsigned subtraction would
  // otherwise wrap.
  u = u < 256 ? 0 : u / 2 - 128;
  const std::uint64_t first = std::min(u / 256, size - 1);
  // At the far edge both positions are the last pixel. The size must not be 0, which draw_icon
  // rules out before calling.
  return {first, std::min(first + 1, size - 1), u % 256};
}

}  // namespace

void draw_icon(Pixels buffer, std::int32_t buffer_width, std::int32_t buffer_height, std::int32_t x, std::int32_t y,
               std::int32_t w, std::int32_t h, const IconImage& icon, std::uint8_t alpha, float radius) {
  if (w < 1 || h < 1 || icon.width == 0 || icon.height == 0 || buffer_width <= 0) return;
  const std::uint64_t step_x = static_cast<std::uint64_t>(icon.width) * 256 / static_cast<std::uint64_t>(w);
  const std::uint64_t step_y = static_cast<std::uint64_t>(icon.height) * 256 / static_cast<std::uint64_t>(h);
  const std::int64_t rows_in_buffer = std::min<std::int64_t>(buffer_height, rows_available(buffer, buffer_width));
  const Span1 columns = clip(x, 0, static_cast<std::int64_t>(w) - 1, buffer_width);
  const Span1 rows = clip(y, 0, static_cast<std::int64_t>(h) - 1, rows_in_buffer);
  for (std::int64_t i = rows.begin; i < rows.end; ++i) {
    const Tap ty = tap(step_y, i, icon.height);
    for (std::int64_t j = columns.begin; j < columns.end; ++j) {
      const Tap tx = tap(step_x, j, icon.width);
      const Sample samples[4] = {read_sample(icon, tx.first, ty.first), read_sample(icon, tx.second, ty.first),
                                 read_sample(icon, tx.first, ty.second), read_sample(icon, tx.second, ty.second)};
      // The four weights add up to 256 * 256 = 65536, which is why k is divided by that to get the
      // blended alpha.
      const std::uint64_t weights[4] = {(256 - tx.fraction) * (256 - ty.fraction), tx.fraction * (256 - ty.fraction),
                                        (256 - tx.fraction) * ty.fraction, tx.fraction * ty.fraction};
      std::uint64_t k = 0, red = 0, green = 0, blue = 0;
      for (int s = 0; s < 4; ++s) {
        // Weighting colour by alpha keeps transparent neighbours from tinting the edge: half
        // opaque red 200 and half transparent still gives red 200, with alpha 127.
        const std::uint64_t weight = weights[s] * samples[s].alpha;
        k += weight;
        red += weight * samples[s].red;
        green += weight * samples[s].green;
        blue += weight * samples[s].blue;
      }
      // Avoids a division by zero where all four samples are transparent.
      const std::uint64_t divisor = std::max<std::uint64_t>(k, 1);
      std::uint64_t source = alpha * (k / 65536) / 255;
      if (radius > 0) {
        // The mask uses positions within the icon's target area, so an icon partly outside the
        // buffer keeps its corners in place.
        const float mask = held01(rounded_rect_coverage(static_cast<float>(j), static_cast<float>(i),
                                                        static_cast<float>(w), static_cast<float>(h), radius));
        source = static_cast<std::uint64_t>(static_cast<float>(source) * mask);
      }
      if (source == 0) continue;
      std::uint8_t* pixel = pixel_at(buffer, buffer_width, x + j, y + i);
      const std::uint64_t keep = 255 - source;
      // Puts the icon's red, green, blue order into the buffer's blue, green, red. These are plain
      // colours; multiplying by source below premultiplies them.
      const std::uint64_t colour[3] = {blue / divisor, green / divisor, red / divisor};
      for (int c = 0; c < 3; ++c)
        pixel[c] = static_cast<std::uint8_t>(std::min<std::uint64_t>(255, (source * colour[c] + pixel[c] * keep) / 255));
      pixel[3] = static_cast<std::uint8_t>(std::min<std::uint64_t>(255, source + pixel[3] * keep / 255));
    }
  }
}

// Counts pixels with an alpha other than 0, so faint ones count as well; trailing bytes short of a
// whole pixel are ignored.
std::uint64_t count_opaque_pixels(std::span<const std::uint8_t> buffer) {
  std::uint64_t count = 0;
  for (std::size_t at = 0; at + 4 <= buffer.size(); at += 4) count += buffer[at + 3] != 0;
  return count;
}

}  // namespace lv::hud
