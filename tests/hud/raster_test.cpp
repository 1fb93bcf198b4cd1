/*
 * Checks the pixel-drawing functions and the two number formatters against exact bytes and
 * strings. Most drawing tests make a zeroed PanelBuffer, paint into its span and read single
 * pixels back through pixel(), which gives blue, green, red, alpha with the colour already
 * multiplied by alpha. Expected values come from integer arithmetic that truncates each term, so a
 * change in rounding fails here even where the eye would see no difference. The later raster tests
 * turn to clipping, undersized buffers and extreme numbers, where the buffer's limits matter more
 * than the shade drawn.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "hud/draw/number_format.h"
#include "hud/draw/raster.h"

namespace lv::hud {
namespace {

constexpr std::uint32_t BLUE_TINT = 0x00FF8C4E;  // red 0x4E, green 0x8C, blue 0xFF

// Returns the four bytes in memory order: blue, green, red, alpha. Nothing checks x and y, so they
// must lie inside the buffer. The cast to size_t comes before the multiplication, which keeps the
// offset from being worked out in 32-bit int.
std::array<std::uint8_t, 4> pixel(const PanelBuffer& buffer, int x, int y) {
  const auto at = (static_cast<std::size_t>(y) * buffer.width + x) * 4;
  return {buffer.bytes[at], buffer.bytes[at + 1], buffer.bytes[at + 2], buffer.bytes[at + 3]};
}

// Takes the same blue, green, red, alpha order as pixel(), so a value read from one buffer can be
// written to another unchanged.
void set_pixel(PanelBuffer& buffer, int x, int y, std::array<std::uint8_t, 4> value) {
  const auto at = (static_cast<std::size_t>(y) * buffer.width + x) * 4;
  for (int c = 0; c < 4; ++c) buffer.bytes[at + c] = value[c];
}

TEST(Raster, NewBufferIsTransparentAndSidesAreCapped) {
  const auto buffer = PanelBuffer::make(3, 2);
  EXPECT_EQ(buffer.bytes.size(), 24u);
  EXPECT_EQ(count_opaque_pixels(buffer.bytes), 0u);
  // Both ends of the range in one call: a side that is too large is cut to MAX_PANEL_SIDE, and a
  // negative one becomes 0. With a height of 0 the product is 0, so no memory is held for the
  // capped width.
  const auto huge = PanelBuffer::make(std::numeric_limits<std::int32_t>::max(), -5);
  EXPECT_EQ(huge.width, MAX_PANEL_SIDE);
  EXPECT_EQ(huge.height, 0);
  EXPECT_TRUE(huge.bytes.empty());
}

TEST(Raster, ColourOverZeroBufferTruncatesEachTerm) {
  auto buffer = PanelBuffer::make(3, 3);
  fill_rounded_rect(buffer.span(), 3, 0, 0, 3, 3, 0, BLUE_TINT, 9);
  // At alpha 9 blue is 255*9/255 = 9, green 140*9/255 = 4.94 and red 78*9/255 = 2.75. Truncation
  // gives 4 and 2, where rounding would give 5 and 3. The middle pixel is read because the corners
  // stay bare even at radius 0.
  EXPECT_EQ(pixel(buffer, 1, 1), (std::array<std::uint8_t, 4>{9, 4, 2, 9}));
}

// One pixel before and after a fill of the given alpha, both in the buffer's blue, green, red,
// alpha order.
struct CompositeCase {
  std::array<std::uint8_t, 4> before;
  std::uint8_t alpha;
  std::array<std::uint8_t, 4> after;
};

TEST(Raster, CompositingRule) {
  // Colour (r, g, b) = (0x10, 0x80, 0xF0) as a COLORREF.
  const std::uint32_t colour = 0x00F08010;
  const CompositeCase cases[] = {
      {{1, 2, 3, 4}, 0, {1, 2, 3, 4}},            // coverage 0 leaves the pixel
      {{200, 100, 50, 255}, 255, {0xF0, 0x80, 0x10, 255}},  // full coverage gives (b, g, r, 255)
      {{0, 0, 0, 0}, 255, {0xF0, 0x80, 0x10, 255}},
      // 128: 128*240/255 + 200*127/255 = 120 + 99; 128*128/255 + 100*127/255 = 64 + 49;
      // 128*16/255 + 50*127/255 = 8 + 24; 128 + 255*127/255 = 255
      {{200, 100, 50, 255}, 128, {219, 113, 32, 255}},
  };
  for (const auto& c : cases) {
    // A new buffer for each case, so the blend starts from c.before and not from the previous
    // result.
    auto buffer = PanelBuffer::make(3, 3);
    set_pixel(buffer, 1, 1, c.before);
    fill_rounded_rect(buffer.span(), 3, 0, 0, 3, 3, 0, colour, c.alpha);
    EXPECT_EQ(pixel(buffer, 1, 1), c.after) << int(c.alpha);
  }
}

TEST(Raster, RadiusZeroDrawsAsRadiusOneWithBareCorners) {
  auto buffer = PanelBuffer::make(4, 3);
  fill_rounded_rect(buffer.span(), 4, 0, 0, 4, 3, 0, 0xFFFFFF, 255);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      // The four corner pixels must stay at alpha 0 and the other eight be full. A plain unrounded
      // rectangle would fill all twelve.
      const bool corner = (x == 0 || x == 3) && (y == 0 || y == 2);
      EXPECT_EQ(pixel(buffer, x, y)[3], corner ? 0 : 255) << x << "," << y;
    }
}

TEST(Raster, DiscOfRadiusZeroIsTheCentreAtHalfStrength) {
  auto buffer = PanelBuffer::make(5, 5);
  fill_disc(buffer.span(), 5, 2, 2, 0.0f, 0xFFFFFF, 200);
  // The centre pixel gets coverage 0.5, so alpha 200 becomes 100, and white multiplied by that
  // alpha puts 100 in each channel. The count of 1 on the next line shows that neighbours at
  // distance 1 get nothing.
  EXPECT_EQ(pixel(buffer, 2, 2), (std::array<std::uint8_t, 4>{100, 100, 100, 100}));
  EXPECT_EQ(count_opaque_pixels(buffer.bytes), 1u);
}

TEST(Raster, SegmentWithCoincidentEndsIsARoundDot) {
  auto buffer = PanelBuffer::make(11, 11);
  // Pixel centres lie at half coordinates, so 5.5 is the exact centre of pixel 5. Both ends
  // coincide, so the segment has length 0 and its direction must not be found by dividing by that
  // length.
  stroke_segment(buffer.span(), 11, 5.5f, 5.5f, 5.5f, 5.5f, 4.0f, 0xFFFFFF, 255);
  EXPECT_EQ(pixel(buffer, 5, 5)[3], 255);
  EXPECT_EQ(pixel(buffer, 0, 0)[3], 0);
  // Symmetric about the centre pixel.
  for (int d = 1; d <= 4; ++d) {
    EXPECT_EQ(pixel(buffer, 5 - d, 5), pixel(buffer, 5 + d, 5)) << d;
    EXPECT_EQ(pixel(buffer, 5, 5 - d), pixel(buffer, 5, 5 + d)) << d;
  }
  // Coverage = half width 2 + 0.75 - distance between pixel centres.
  EXPECT_EQ(pixel(buffer, 6, 5)[3], 255);  // 1 away
  // 2 + 0.75 - 2 = 0.75, and 0.75 * 255 = 191.25 is truncated to 191. One pixel away the sum is
  // 1.75, which is held at 1.
  EXPECT_EQ(pixel(buffer, 7, 5)[3], 191);  // 2 away: 0.75
  EXPECT_EQ(pixel(buffer, 8, 5)[3], 0);    // 3 away: below 0
}

TEST(Raster, BackdropOfOneRowUsesFullShadeRimAndSheen) {
  auto buffer = PanelBuffer::make(4, 1);
  paint_panel_backdrop(buffer.span(), 4, 1, 0, BLUE_TINT);
  // Lifted colour (88, 150, 255) at alpha 228 gives (228, 134, 78, 228); the rim (46) and the
  // sheen of the first row (18) are white over it.
  EXPECT_EQ(pixel(buffer, 1, 0), (std::array<std::uint8_t, 4>{233, 162, 119, 233}));
  EXPECT_EQ(pixel(buffer, 0, 0)[3], 0);  // corner outside the rounded shape
}

TEST(Raster, BackdropReplacesThePixelsItCovers) {
  auto once = PanelBuffer::make(20, 10);
  paint_panel_backdrop(once.span(), 20, 10, 4, BLUE_TINT);
  // A copy of the painted bytes, so the second paint runs over a finished backdrop while the first
  // result stays for comparison.
  auto twice = once;
  paint_panel_backdrop(twice.span(), 20, 10, 4, BLUE_TINT);
  // Rim and sheen blend over the replaced fill, so a second paint lands on the same bytes.
  EXPECT_EQ(once.bytes, twice.bytes);
  // Two rows: shade 1 on the first row, 0 on the second.
  auto two = PanelBuffer::make(4, 2);
  paint_panel_backdrop(two.span(), 4, 2, 0, 0x000000);
  auto top = pixel(two, 1, 0);
  auto bottom = pixel(two, 1, 1);
  // Both rows are read at x = 1, clear of the bare corners. The colour is black, so the difference
  // in alpha comes from the shade and the white layers, not from the tint.
  EXPECT_GT(top[3], bottom[3]);
}

TEST(Raster, BandSkipsRowsOutsideTheBuffer) {
  auto buffer = PanelBuffer::make(6, 4);
  // Starts at row -2 with a height of 4, so it covers rows -2 to 1 and only rows 0 and 1 land in
  // the buffer. The next band starts at row 3 and runs far past the end, which leaves row 2 as the
  // untouched gap checked below.
  paint_panel_band(buffer.span(), 6, 4, -2, 4, 1, 0x202020, 255);
  paint_panel_band(buffer.span(), 6, 4, 3, 10, 1, 0x202020, 255);
  paint_panel_band(buffer.span(), 6, 4, 100, 10, 1, 0x202020, 255);
  // The lowest int32 as the first row: the band ends far above the buffer, and working out its
  // rows must not wrap round into it.
  paint_panel_band(buffer.span(), 6, 4, std::numeric_limits<std::int32_t>::min(), 10, 1, 0x202020, 255);
  EXPECT_NE(pixel(buffer, 2, 0)[3], 0);
  EXPECT_NE(pixel(buffer, 2, 1)[3], 0);
  EXPECT_EQ(pixel(buffer, 2, 2)[3], 0);
  EXPECT_NE(pixel(buffer, 2, 3)[3], 0);
}

TEST(Raster, IconFromTwoByTwoIntoFourByFourSamplesInFixedPoint) {
  // Red 0 on the left column, 255 on the right; every sample opaque.
  const std::vector<std::uint8_t> icon_bytes = {0, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 255, 255, 0, 0, 255};
  const IconImage icon{2, 2, icon_bytes};
  auto buffer = PanelBuffer::make(4, 4);
  draw_icon(buffer.span(), 4, 4, 0, 0, 4, 4, icon, 255, 0);
  // Sample position is (x + 0.5) * 2/4 - 0.5, which gives -0.25, 0.25, 0.75 and 1.25. The outer
  // two are held to the edge columns, 0 and 255. The inner two mix to 63.75 and 191.25, truncated
  // to 63 and 191.
  const std::uint8_t expected_red[] = {0, 63, 191, 255};
  for (int x = 0; x < 4; ++x) {
    // Icon bytes run red, green, blue, alpha, while the buffer starts with blue, so the icon's red
    // is read at index 2.
    EXPECT_EQ(pixel(buffer, x, 0)[2], expected_red[x]) << x;
    EXPECT_EQ(pixel(buffer, x, 0)[3], 255) << x;
    EXPECT_EQ(pixel(buffer, x, 0)[0], 0) << x;
  }
}

TEST(Raster, IconSamplesBeyondItsBytesAreTransparent) {
  const std::vector<std::uint8_t> short_bytes = {10, 20, 30, 255};  // claims 2 x 2, holds one pixel
  const IconImage icon{2, 2, short_bytes};
  auto buffer = PanelBuffer::make(2, 2);
  draw_icon(buffer.span(), 2, 2, 0, 0, 2, 2, icon, 255, 0);
  EXPECT_EQ(pixel(buffer, 0, 0), (std::array<std::uint8_t, 4>{30, 20, 10, 255}));
  EXPECT_EQ(pixel(buffer, 1, 1)[3], 0);
  // An icon with no width has no column to sample. The call has to return without dividing by that
  // width; no expectation follows it.
  draw_icon(buffer.span(), 2, 2, 0, 0, 2, 2, IconImage{0, 2, short_bytes}, 255, 0);
}

// Every primitive drawn at an offset into a small buffer must equal the same drawing on a larger
// canvas, cropped: nothing is lost inside the buffer and nothing is written outside it.
using Painter = std::function<void(Pixels, std::int32_t width, std::int32_t height, std::int32_t dx, std::int32_t dy)>;

struct ClipCase {
  const char* name;
  Painter paint;
};

TEST(Raster, EveryPrimitiveClipsAtEveryEdge) {
  const std::vector<std::uint8_t> icon_bytes(6 * 6 * 4, 200);
  const IconImage icon{6, 6, icon_bytes};
  const ClipCase cases[] = {
      {"rounded rect",
       [](Pixels b, std::int32_t w, std::int32_t, std::int32_t dx, std::int32_t dy) {
         fill_rounded_rect(b, w, dx - 3, dy - 2, 9, 7, 3, 0x3366CC, 230);
       }},
      {"disc", [](Pixels b, std::int32_t w, std::int32_t, std::int32_t dx,
                  std::int32_t dy) { fill_disc(b, w, dx + 1, dy + 1, 4.3f, 0x33CC66, 250); }},
      {"segment",
       [](Pixels b, std::int32_t w, std::int32_t, std::int32_t dx, std::int32_t dy) {
         stroke_segment(b, w, dx - 4.25f, dy + 2.5f, dx + 6.5f, dy - 3.0f, 2.5f, 0xCC3366, 240);
       }},
      {"icon",
       [&icon](Pixels b, std::int32_t w, std::int32_t h, std::int32_t dx, std::int32_t dy) {
         draw_icon(b, w, h, dx - 2, dy - 3, 8, 9, icon, 220, 3);
       }},
  };
  constexpr std::int32_t small = 8;
  constexpr std::int32_t pad = 16;
  // The canvas is 40 pixels a side, with 16 spare on each side of the 8-pixel window. The shapes
  // reach roughly 12 pixels before the window and 11 past it at these offsets, so none is clipped
  // by the canvas itself. A new offset or larger shape must stay within that margin, or the
  // reference is cropped too.
  constexpr std::int32_t big = small + 2 * pad;
  // The first four offsets put the shapes at one edge each, the next two at opposite corners, and
  // the last two mostly or wholly outside.
  const std::pair<std::int32_t, std::int32_t> offsets[] = {{0, 4}, {7, 4}, {4, 0}, {4, 7}, {0, 0}, {7, 7}, {-6, 3}, {12, 12}};
  for (const auto& c : cases) {
    for (auto [ox, oy] : offsets) {
      // Guard bytes after the buffer's last row catch writes past its end.
      std::vector<std::uint8_t> storage(small * small * 4 + 64, 0);
      // The span covers the first 256 bytes only, so the painter is not told of the 64 behind
      // them.
      Pixels buffer(storage.data(), small * small * 4);
      c.paint(buffer, small, small, ox, oy);
      auto canvas = PanelBuffer::make(big, big);
      c.paint(canvas.span(), big, big, ox + pad, oy + pad);
      for (std::int32_t y = 0; y < small; ++y)
        for (std::int32_t x = 0; x < small; ++x)
          for (int k = 0; k < 4; ++k)
            ASSERT_EQ(storage[(y * small + x) * 4 + k], canvas.bytes[((y + pad) * big + x + pad) * 4 + k])
                << c.name << " at offset " << ox << "," << oy << " pixel " << x << "," << y;
      for (std::size_t i = small * small * 4; i < storage.size(); ++i) ASSERT_EQ(storage[i], 0) << c.name;
    }
  }
}

TEST(Raster, ZeroWidthOrShortBufferDrawsNothing) {
  // Sixteen pixels of storage. At width 100 one row needs 400 bytes, so the 64 here make no
  // complete row and nothing may be drawn.
  std::vector<std::uint8_t> bytes(64, 0);
  fill_disc(bytes, 0, 1, 1, 3, 0xFFFFFF, 255);
  fill_rounded_rect(bytes, 0, 0, 0, 4, 4, 1, 0xFFFFFF, 255);
  stroke_segment(bytes, 0, 0, 0, 3, 3, 1, 0xFFFFFF, 255);
  // A width wider than the bytes hold leaves no full row.
  fill_rounded_rect(bytes, 100, 0, 0, 4, 4, 1, 0xFFFFFF, 255);
  paint_panel_backdrop(bytes, 100, 4, 1, 0xFFFFFF);
  EXPECT_EQ(count_opaque_pixels(bytes), 0u);
}

TEST(Raster, AbsurdSizesStayWithinTheBuffer) {
  auto buffer = PanelBuffer::make(8, 8);
  constexpr auto big = std::numeric_limits<std::int32_t>::max();
  constexpr auto low = std::numeric_limits<std::int32_t>::min();
  // Fills all 64 pixels at full alpha. The later calls blend with alpha 10 or miss the buffer, and
  // 10 + 255*245/255 is still 255, so the final count stays 64 unless one of them damages the
  // buffer.
  fill_disc(buffer.span(), 8, 4, 4, 1e30f, 0xFFFFFF, 255);
  EXPECT_EQ(count_opaque_pixels(buffer.bytes), 64u);
  fill_disc(buffer.span(), 8, low, big, std::numeric_limits<float>::infinity(), 0x000000, 10);
  fill_disc(buffer.span(), 8, 0, 0, std::nanf(""), 0x000000, 10);
  // The lowest start plus the largest size is -1, so the rectangle ends just before the buffer.
  // Computed in a different order, the same numbers can overflow int32.
  fill_rounded_rect(buffer.span(), 8, low, low, big, big, 1e30f, 0x000000, 10);
  stroke_segment(buffer.span(), 8, -1e30f, 0, 1e30f, 1e30f, 1e30f, 0x000000, 10);
  stroke_segment(buffer.span(), 8, std::nanf(""), 0, 3, 3, 2, 0x000000, 10);
  const std::vector<std::uint8_t> icon_bytes(4, 255);
  draw_icon(buffer.span(), 8, 8, low, low, big, big, IconImage{1, 1, icon_bytes}, 255, 1e30f);
  // The claimed size is far beyond the four bytes held, and width * height * 4 does not fit in 32
  // bits. The reads must be limited by the bytes really there, not by the claimed sides.
  draw_icon(buffer.span(), 8, 8, 0, 0, 8, 8, IconImage{0xFFFFFFFFu, 0xFFFFFFFFu, icon_bytes}, 255, 0);
  paint_panel_band(buffer.span(), 8, big, 0, big, 1e30f, 0x000000, 10);
  EXPECT_EQ(count_opaque_pixels(buffer.bytes), 64u);
}

TEST(Raster, CountsPixelsWithNonZeroAlpha) {
  // Three whole pixels with alphas 1, 0 and 255, then two stray bytes that form no pixel. Alpha 1
  // already counts, so "opaque" here means not fully transparent.
  const std::vector<std::uint8_t> bytes = {0, 0, 0, 1, 9, 9, 9, 0, 0, 0, 0, 255, 7, 7};
  EXPECT_EQ(count_opaque_pixels(bytes), 2u);
}

TEST(NumberFormat, ShortThousands) {
  // Under 10,000 there is one decimal, dropped when it is 0, and above that none. Halves go up:
  // 1050 gives 1.1k and 10500 gives 11k. Printing 10.5 with no decimals usually rounds to the even
  // 10, and 9.95 as a double lies just under the half, so printf-style rounding would fail these
  // cases.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},       {950, "950"},   {999, "999"},     {1000, "1k"},     {1049, "1k"},
      {1050, "1.1k"}, {1200, "1.2k"}, {2000, "2k"},     {9949, "9.9k"},   {9950, "10k"},
      {10499, "10k"}, {10500, "11k"}, {123400, "123k"},
  };
  for (auto [count, text] : cases) EXPECT_EQ(format_k(count), text) << count;
}

TEST(NumberFormat, GroupedDigits) {
  // The lowest int64 has no positive counterpart, so negating it before splitting the digits would
  // overflow. The sign must also not count as a digit, or -1234567 would be grouped wrongly.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {12345, "12,345"},
      {-1234567, "-1,234,567"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (auto [number, text] : cases) EXPECT_EQ(format_grouped(number), text) << number;
}

}  // namespace
}  // namespace lv::hud
