/*
 * Turns outlines, arrows and small pictograms into blends on a caller's premultiplied pixel
 * buffer. The rounded outline works pixel by pixel, subtracting the coverage of an inset shape
 * from that of the outer one, while the other shapes are composed from the kit's discs and line
 * segments. Pictograms go through a small helper that carries the target and centre and converts
 * double coordinates to what the kit accepts. Nothing is kept between calls, so the order of
 * drawing alone decides what ends up on top.
 */
#include "hud/draw/shapes.h"

#include <algorithm>
#include <cmath>

namespace lv::hud {

void stroke_rounded_rect(Pixels buffer, std::int32_t stride, std::int32_t x, std::int32_t y, std::int32_t width,
                         std::int32_t height, float radius, float thickness, std::uint32_t colour,
                         std::uint8_t opacity) {
  // Written as a negation so that a NaN thickness is turned away too.
  if (width < 1 || height < 1 || !(thickness > 0) || stride <= 0) return;
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float inner_w = std::max(w - 2 * thickness, 1.0f);
  const float inner_h = std::max(h - 2 * thickness, 1.0f);
  const float inner_radius = std::max(radius - thickness, 1.0f);
  const std::int64_t rows = rows_available(buffer, stride);
  // Columns and rows are counted from the rectangle's own corner and cut to the buffer: x = -3
  // with width 10 starts at column 3, and x = 95 in a stride of 100 ends before column 5. The
  // 64-bit arithmetic keeps negating or subtracting an extreme position from overflowing.
  const std::int64_t first_column = std::max<std::int64_t>(0, -static_cast<std::int64_t>(x));
  const std::int64_t end_column = std::min<std::int64_t>(width, static_cast<std::int64_t>(stride) - x);
  const std::int64_t first_row = std::max<std::int64_t>(0, -static_cast<std::int64_t>(y));
  const std::int64_t end_row = std::min<std::int64_t>(height, rows - y);
  for (std::int64_t q = first_row; q < end_row; ++q) {
    const float fq = static_cast<float>(q);
    // Answers true for a pixel that lies fully inside the inset shape (nothing to draw there).
    const auto paint = [&](std::int64_t p) {
      const float fp = static_cast<float>(p);
      // Coverage can be negative near a corner, hence the clamp before subtracting: outer 0.3
      // minus inner -2 would otherwise give 2.3 and paint a faint edge pixel solid.
      const float outer = std::clamp(rounded_rect_coverage(fp, fq, w, h, radius), 0.0f, 1.0f);
      const float inner =
          std::clamp(rounded_rect_coverage(fp - thickness, fq - thickness, inner_w, inner_h, inner_radius), 0.0f, 1.0f);
      if (outer == 1.0f && inner >= 0.999f) return true;
      const float cover = std::clamp(outer - inner, 0.0f, 1.0f);
      if (cover <= 0.001f) return false;
      const long alpha = std::clamp<long>(std::lround(cover * static_cast<float>(opacity)), 0, 255);
      // The clipped ranges keep y + q and x + p from being negative, which the unsigned casts rely
      // on.
      std::uint8_t* pixel =
          buffer.data() + (static_cast<std::size_t>(y + q) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x + p)) * 4;
      blend_colour(pixel, colour, static_cast<std::uint32_t>(alpha));
      return false;
    };
    // Both shapes cover an interval of the row fully, so the pixels inside the inset shape form
    // one run: painted from both ends up to it, the run itself is skipped.
    std::int64_t left = first_column;
    while (left < end_column && !paint(left)) ++left;
    // The work happens in the condition. Stopping above left keeps a pixel from being blended
    // twice; if the first walk crossed the whole row, this one does not run.
    for (std::int64_t right = end_column - 1; right > left && !paint(right); --right) {
    }
  }
}

void draw_chevron(Pixels buffer, std::int32_t stride, float cx, float cy, float size, std::uint8_t kind,
                  std::uint32_t colour, double scale) {
  // Strokes never go below one pixel: scale 0.5 gives 0.75, raised to 1, while scale 2 gives 3.
  const float thickness = static_cast<float>(std::max(1.5 * scale, 1.0));
  const float s = size;
  if (kind == 0) {
    draw_line(buffer, stride, cx + s, cy - s, cx - s, cy, thickness, colour, 245);
    draw_line(buffer, stride, cx - s, cy, cx + s, cy + s, thickness, colour, 245);
  } else if (kind == 1) {
    draw_line(buffer, stride, cx - s, cy - s, cx + s, cy, thickness, colour, 245);
    draw_line(buffer, stride, cx + s, cy, cx - s, cy + s, thickness, colour, 245);
  } else {
    draw_line(buffer, stride, cx - s, cy, cx + s, cy, thickness, colour, 220);
  }
}

namespace {

// A view of the caller's pixels plus the pictogram's centre. Both methods take absolute buffer
// coordinates, so callers add cx and cy themselves.
struct Glyph {
  Pixels buffer;
  std::int32_t stride;
  double cx;
  double cy;

  // The centre snaps to a whole pixel, halves away from zero, whereas line keeps fractions; small
  // offsets can therefore come out uneven.
  void disc(double x, double y, double radius, std::uint32_t colour, std::uint8_t opacity) const {
    fill_disc(buffer, stride, to_pixel(std::round(x)), to_pixel(std::round(y)), static_cast<float>(radius), colour,
              opacity);
  }
  void line(double x0, double y0, double x1, double y1, double thickness, std::uint32_t colour,
            std::uint8_t opacity) const {
    draw_line(buffer, stride, static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
              static_cast<float>(y1), static_cast<float>(thickness), colour, opacity);
  }
};

// Painted back to front: dark disc, four strokes, then the centre dot. At k = 1, u is 7.7, so the
// farthest stroke ends lie about 9.4 from the centre, within the disc's radius of 9.9.
void draw_dragon(const Glyph& g, double k) {
  const double kk = 1.1 * k;
  const double u = 7 * kk;
  const double cx = g.cx, cy = g.cy;
  g.disc(cx, cy, 9 * kk, 0x584E16, 185);
  const double t = 1.7 * kk;
  g.line(cx - u, cy - 0.7 * u, cx - 0.25 * u, cy - 0.05 * u, t, 0xE6DC40, 235);
  g.line(cx + u, cy - 0.7 * u, cx + 0.25 * u, cy - 0.05 * u, t, 0xE6DC40, 235);
  g.line(cx - 0.55 * u, cy - 0.1 * u, cx, cy + 0.75 * u, t, 0xE6DC40, 235);
  g.line(cx + 0.55 * u, cy - 0.1 * u, cx, cy + 0.75 * u, t, 0xE6DC40, 235);
  g.disc(cx, cy, 1.6 * kk, 0xE6DC40, 255);
}

// An unfilled diamond, traced from the top corner through right, bottom and left, each stroke
// starting where the last ended.
void draw_inhibitor(const Glyph& g, double k, std::uint32_t colour) {
  const double u = 6.5 * k;
  const double t = 1.6 * k;
  const double cx = g.cx, cy = g.cy;
  g.line(cx, cy - u, cx + u, cy, t, colour, 235);
  g.line(cx + u, cy, cx, cy + u, t, colour, 235);
  g.line(cx, cy + u, cx - u, cy, t, colour, 235);
  g.line(cx - u, cy, cx, cy - u, t, colour, 235);
}

}  // namespace

void draw_objective_glyph(Pixels buffer, std::int32_t stride, std::int32_t cx, std::int32_t cy, ObjectiveKind kind,
                          std::uint32_t colour, double scale) {
  const Glyph g{buffer, stride, static_cast<double>(cx), static_cast<double>(cy)};
  const double k = scale;
  // There is no default branch, so a value outside the listed kinds draws nothing.
  switch (kind) {
    case ObjectiveKind::Dragon:
      draw_dragon(g, k);
      break;
    case ObjectiveKind::Baron:
      g.disc(cx, cy, 7 * k, 0x8C3C60, 210);
      // The larger translucent disc must come first, or it would tint the opaque core.
      g.disc(cx, cy, 3 * k, 0xFFA0CE, 255);
      break;
    case ObjectiveKind::Inhib:
      draw_inhibitor(g, k, colour);
      break;
    case ObjectiveKind::Void:
      g.disc(cx, cy, 6 * k, 0x742E48, 210);
      g.disc(cx, cy, 2.4 * k, 0xEC80AC, 255);
      break;
    case ObjectiveKind::Relic:
      g.line(cx - 6 * k, cy, cx + 6 * k, cy, 2 * k, 0x8AD656, 240);
      g.line(cx, cy - 6 * k, cx, cy + 6 * k, 2 * k, 0x8AD656, 240);
      break;
    case ObjectiveKind::Camps:
      // With cx = 20 and k = 1 the lower discs' centres, 15.5 and 24.5, round to 16 and 25.
      g.disc(cx - 4.5 * k, cy + 2.5 * k, 2.6 * k, 0x78C878, 235);
      g.disc(cx + 4.5 * k, cy + 2.5 * k, 2.6 * k, 0x78C878, 235);
      g.disc(cx, cy - 4 * k, 2.6 * k, 0x78C878, 235);
      break;
  }
}

}  // namespace lv::hud
