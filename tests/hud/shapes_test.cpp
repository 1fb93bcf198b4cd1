/*
 * Draws outlines, chevrons, objective glyphs, backdrops and bands into small in-memory pixel
 * buffers and checks the bytes left there. Some tests compare against a hand-written table or a
 * second drawing that must come out the same; others look at the pixels' alpha or hand the buffer
 * to compare_with_golden, where an empty string means a match. No buffer is shared between tests,
 * so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "golden_image.h"
#include "hud/draw/raster.h"
#include "hud/draw/shapes.h"

namespace lv::hud {
namespace {

// Pixels lie row by row, four bytes each with alpha last: in a buffer 5 wide, (2, 1) is byte (1 *
// 5 + 2) * 4 + 3 = 31. There is no range check, so x and y must lie inside the buffer.
std::uint8_t alpha_at(const PanelBuffer& buffer, int x, int y) {
  return buffer.bytes[(static_cast<std::size_t>(y) * buffer.width + x) * 4 + 3];
}

TEST(StrokeRoundedRect, DegenerateSizesAndThicknessDrawNothing) {
  struct Case {
    std::int32_t w, h;
    float thickness;
  };
  // Each case spoils one value and keeps the others drawable, so a failure points at the value
  // whose check is gone.
  const Case cases[] = {{0, 5, 1}, {5, 0, 1}, {-3, 5, 1}, {5, 5, 0}, {5, 5, -2}};
  for (const auto& c : cases) {
    auto buffer = PanelBuffer::make(8, 8);
    stroke_rounded_rect(buffer.span(), 8, 1, 1, c.w, c.h, 2, c.thickness, 0xFFFFFF, 255);
    EXPECT_EQ(count_opaque_pixels(buffer.bytes), 0u) << c.w << "x" << c.h << " t=" << c.thickness;
  }
}

TEST(StrokeRoundedRect, OnePixelRingOfFiveByFive) {
  auto buffer = PanelBuffer::make(5, 5);
  stroke_rounded_rect(buffer.span(), 5, 0, 0, 5, 5, 1, 1, 0xFFFFFF, 255);
  // The outer corners are cut; the inner shape (3 x 3, radius 1) loses its own corners, so the
  // outline keeps them.
  const std::array<std::array<int, 5>, 5> expected = {{
      {0, 255, 255, 255, 0},
      {255, 255, 0, 255, 255},
      {255, 0, 0, 0, 255},
      {255, 255, 0, 255, 255},
      {0, 255, 255, 255, 0},
  }};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(alpha_at(buffer, x, y), expected[y][x]) << x << "," << y;
}

// A radius between 0 and 1 must give the same bytes as 1, in all four channels and with a
// fractional thickness too.
TEST(StrokeRoundedRect, HalfPixelRadiusActsAsOne) {
  auto half = PanelBuffer::make(12, 9);
  auto one = PanelBuffer::make(12, 9);
  stroke_rounded_rect(half.span(), 12, 1, 1, 10, 7, 0.5f, 1.5f, 0x40A0FF, 200);
  stroke_rounded_rect(one.span(), 12, 1, 1, 10, 7, 1.0f, 1.5f, 0x40A0FF, 200);
  EXPECT_EQ(half.bytes, one.bytes);
}

TEST(StrokeRoundedRect, ClipsAtEveryEdge) {
  constexpr int small = 10, pad = 20, big = small + 2 * pad;
  // The offsets cross the left, right, top and bottom edges in turn; then one lies wholly outside
  // and one crosses the top left corner.
  const std::pair<int, int> offsets[] = {{-4, 2}, {6, 2}, {2, -4}, {2, 6}, {-30, -30}, {-2, -2}};
  for (auto [x, y] : offsets) {
    auto buffer = PanelBuffer::make(small, small);
    stroke_rounded_rect(buffer.span(), small, x, y, 9, 8, 3, 2, 0x80FF40, 230);
    // The same shape drawn with 20 pixels of room on each side is the reference: its middle 10 x
    // 10 window must equal the clipped drawing. At (-30, -30) the shape misses this canvas as
    // well, so both stay empty.
    auto canvas = PanelBuffer::make(big, big);
    stroke_rounded_rect(canvas.span(), big, x + pad, y + pad, 9, 8, 3, 2, 0x80FF40, 230);
    for (int row = 0; row < small; ++row)
      for (int column = 0; column < small; ++column)
        for (int c = 0; c < 4; ++c)
          ASSERT_EQ(buffer.bytes[(row * small + column) * 4 + c],
                    canvas.bytes[((row + pad) * big + column + pad) * 4 + c])
              << x << "," << y;
  }
}

TEST(StrokeRoundedRect, MatchesGolden) {
  auto buffer = PanelBuffer::make(24, 16);
  stroke_rounded_rect(buffer.span(), 24, 1, 1, 22, 14, 5, 2, 0x00FF8C4E, 255);
  EXPECT_EQ(testing::compare_with_golden(buffer, "stroke_rounded_rect"), "");
}

TEST(Chevron, OtherKindsDrawTheDashAtOpacity220) {
  auto dash = PanelBuffer::make(16, 16);
  // Kind 7 has no shape of its own and falls back to the dash: centre 8 and half-width 5 give the
  // line from 3 to 13.
  draw_chevron(dash.span(), 16, 8, 8, 5, 7, 0xFFFFFF, 1.0);
  auto line = PanelBuffer::make(16, 16);
  draw_line(line.span(), 16, 3, 8, 13, 8, 1.5f, 0xFFFFFF, 220);
  EXPECT_EQ(dash.bytes, line.bytes);
  // Two empty buffers would also be equal, so the peak alpha proves that something was drawn, and
  // at exactly 220.
  std::uint8_t strongest = 0;
  for (std::size_t i = 3; i < dash.bytes.size(); i += 4) strongest = std::max(strongest, dash.bytes[i]);
  EXPECT_EQ(strongest, 220);
}

// The kind is a plain int so that one struct serves both the chevrons' byte and ObjectiveKind;
// each test casts it.
struct GoldenCase {
  const char* name;
  int kind;
};

TEST(Chevron, MatchGoldens) {
  const GoldenCase cases[] = {{"chevron_left", 0}, {"chevron_right", 1}, {"chevron_dash", 2}};
  for (const auto& c : cases) {
    auto buffer = PanelBuffer::make(16, 16);
    draw_chevron(buffer.span(), 16, 8, 8, 5, static_cast<std::uint8_t>(c.kind), 0x00E0E0E0, 1.0);
    EXPECT_EQ(testing::compare_with_golden(buffer, c.name), "") << c.name;
  }
  auto scaled = PanelBuffer::make(24, 24);
  draw_chevron(scaled.span(), 24, 12, 12, 8, 1, 0x00E0E0E0, 2.0);
  EXPECT_EQ(testing::compare_with_golden(scaled, "chevron_right_scale2"), "");
}

TEST(ObjectiveGlyph, SixKindsMatchGoldens) {
  const GoldenCase cases[] = {{"glyph_dragon", 0}, {"glyph_baron", 1}, {"glyph_inhib", 2},
                              {"glyph_void", 3},   {"glyph_relic", 4}, {"glyph_camps", 5}};
  for (const auto& c : cases) {
    auto buffer = PanelBuffer::make(24, 24);
    draw_objective_glyph(buffer.span(), 24, 12, 12, static_cast<ObjectiveKind>(c.kind), 0x004080FF, 1.0);
    EXPECT_EQ(testing::compare_with_golden(buffer, c.name), "") << c.name;
    auto large = PanelBuffer::make(40, 40);
    draw_objective_glyph(large.span(), 40, 20, 20, static_cast<ObjectiveKind>(c.kind), 0x004080FF, 1.75);
    EXPECT_EQ(testing::compare_with_golden(large, std::string(c.name) + "_scale175"), "") << c.name;
  }
}

TEST(ObjectiveGlyph, OnlyTheInhibitorUsesTheCallersColour) {
  for (int kind = 0; kind < 6; ++kind) {
    auto red = PanelBuffer::make(24, 24);
    auto green = PanelBuffer::make(24, 24);
    draw_objective_glyph(red.span(), 24, 12, 12, static_cast<ObjectiveKind>(kind), 0x0000FF, 1.0);
    draw_objective_glyph(green.span(), 24, 12, 12, static_cast<ObjectiveKind>(kind), 0x00FF00, 1.0);
    // Equality itself is the expected value: the bytes must differ for kind 2 and match for the
    // other five.
    EXPECT_EQ(red.bytes == green.bytes, kind != 2) << kind;
  }
}

TEST(ObjectiveGlyph, ClippedNearTheCorner) {
  auto buffer = PanelBuffer::make(6, 6);
  // All six kinds land in one buffer, centred on its first pixel, so the parts left of and above
  // it must be cut.
  for (int kind = 0; kind < 6; ++kind)
    draw_objective_glyph(buffer.span(), 6, 0, 0, static_cast<ObjectiveKind>(kind), 0xFFFFFF, 3.0);
  EXPECT_GT(count_opaque_pixels(buffer.bytes), 0u);
}

TEST(PanelBackdrop, BackdropAndBandsMatchGolden) {
  auto buffer = PanelBuffer::make(48, 40);
  paint_panel_backdrop(buffer.span(), 48, 40, 9, 0x00FF8C4E);
  // Bands go over the backdrop, so the painting order is part of the golden.
  paint_panel_band(buffer.span(), 48, 40, 14, 12, 4, 0x202020, 170);
  paint_panel_band(buffer.span(), 48, 40, 34, 12, 4, 0x4040A0, 255);  // cut at the bottom
  EXPECT_EQ(testing::compare_with_golden(buffer, "backdrop_and_bands"), "");
}

}  // namespace
}  // namespace lv::hud
