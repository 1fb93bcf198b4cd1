/*
 * Checks HUD text drawing on in-memory buffers of four bytes per pixel, by comparing bytes or the
 * extent of non-zero alpha. The drawing tests build a request with request_for, pass it to
 * hud_font_cache, which lays the text into the buffer the request points at, and then inspect that
 * buffer. The TextCoverage tests need no font: they feed hand-made scratch pixels to
 * composite_text_scratch. The pinned font file outlives a single test, so the fixture sets and
 * clears it, and the TextFonts tests clear it themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <array>
#include <thread>
#include <vector>

#include "hud/draw/font_faces.h"
#include "hud/draw/raster.h"
#include "hud/draw/text.h"

// fontconfig keeps its loaded configuration for the life of the process on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace lv::hud {
namespace {

constexpr const char* PINNED_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One pinned file keeps glyph shapes and widths independent of the fonts the machine prefers.
// TearDown must clear the pin, or the ordinary font lookup would stay bypassed for later tests.
class Text : public ::testing::Test {
 protected:
  void SetUp() override { pin_hud_font_file(PINNED_FONT); }
  void TearDown() override { pin_hud_font_file(std::nullopt); }
};

// The request refers to the pixels of `buffer`, which must outlive it. Size 14 and weight 400 have
// to match the values passed to measure_hud_text wherever a test compares a drawing with a
// measured width.
TextRequest request_for(PanelBuffer& buffer, std::string_view text, std::int32_t x, std::int32_t y, std::int32_t w,
                        std::int32_t h) {
  TextRequest request;
  request.box_width = w;
  request.box_height = h;
  request.font_size = 14;
  request.font_weight = 400;
  request.text = text;
  request.red = 255;
  request.green = 255;
  request.blue = 255;
  request.target = buffer.span();
  request.target_width = buffer.width;
  request.x = x;
  request.y = y;
  return request;
}

struct Ink {
  // An inside-out empty box: the first inked pixel replaces all four values through min and max.
  // Bounds are inclusive, and `right` stays -1 when nothing is inked.
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  bool any() const { return right >= 0; }
};

// A pixel is inked when its fourth byte, alpha, is not zero, so even a faint antialiased edge
// widens the box. In an 80-wide buffer the alpha of pixel (4, 5) is byte (5 * 80 + 4) * 4 + 3 =
// 1619.
Ink ink_of(const PanelBuffer& buffer) {
  Ink ink;
  for (int y = 0; y < buffer.height; ++y)
    for (int x = 0; x < buffer.width; ++x)
      if (buffer.bytes[(static_cast<std::size_t>(y) * buffer.width + x) * 4 + 3] != 0) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

TEST(TextCoverage, LuminanceThresholds) {
  struct Case {
    std::array<std::uint8_t, 4> scratch;  // B, G, R, A as the text renderer leaves them
    bool drawn;
    std::uint8_t alpha;
  };
  const Case cases[] = {
      {{236, 236, 236, 0}, true, 255},  // 236 and above: full coverage
      {{255, 255, 255, 0}, true, 255},
      {{7, 7, 7, 0}, false, 0},         // below 8: nothing
      {{8, 8, 8, 0}, true, 8},          // 8 * 255 / 236
      {{0, 0, 255, 0}, true, 82},       // red only: L = 30 * 255 / 100 = 76, 76 * 255 / 236
      {{118, 118, 118, 0}, true, 127},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> target = {1, 2, 3, 4};
    composite_text_scratch(c.scratch, 1, 1, 1, 0x10, 0x80, 0xF0, target, 1, 0, 0);
    if (!c.drawn) {
      EXPECT_EQ(target, (std::vector<std::uint8_t>{1, 2, 3, 4}));
      continue;
    }
    const std::uint32_t a = c.alpha;
    // Text colour over old target, each term truncated by its own division. For alpha 82 the blue
    // byte is 82 * 240 / 255 = 77 plus 1 * 173 / 255 = 0, and the alpha byte is 82 + 4 * 173 / 255
    // = 84.
    const std::vector<std::uint8_t> expected = {
        static_cast<std::uint8_t>(a * 0xF0 / 255 + 1 * (255 - a) / 255),
        static_cast<std::uint8_t>(a * 0x80 / 255 + 2 * (255 - a) / 255),
        static_cast<std::uint8_t>(a * 0x10 / 255 + 3 * (255 - a) / 255),
        static_cast<std::uint8_t>(a + 4 * (255 - a) / 255)};
    EXPECT_EQ(target, expected) << int(c.scratch[0]) << "/" << int(c.scratch[2]);
  }
}

TEST(TextCoverage, FullCoverageGivesTheColourInBgrOrder) {
  const std::array<std::uint8_t, 4> white = {255, 255, 255, 0};
  std::vector<std::uint8_t> target = {9, 9, 9, 9};
  composite_text_scratch(white, 1, 1, 1, 0x11, 0x22, 0x33, target, 1, 0, 0);
  EXPECT_EQ(target, (std::vector<std::uint8_t>{0x33, 0x22, 0x11, 255}));
}

// A run hanging over any edge of the target lays only its pixels inside, each at its own place.
TEST(TextCoverage, ClippedToTheTargetOnEverySide) {
  // 3 x 3 scratch pixels, each a different grey, onto a 2 x 2 target.
  std::vector<std::uint8_t> scratch;
  // Row by row the greys are 20, 40, 60 / 80, 100, 120 / 140, 160, 180. All lie between the two
  // thresholds, so each maps to an alpha of its own and a misplaced pixel shows.
  for (std::uint8_t grey = 20; grey <= 180; grey += 20) scratch.insert(scratch.end(), {grey, grey, grey, 0});
  const auto alpha = [](std::uint32_t grey) { return static_cast<std::uint8_t>(grey * 255 / 236); };
  // x and y place the scratch image's top left corner on the target. At (-1, -1) target pixel (0,
  // 0) shows scratch pixel (1, 1), grey 100; at (-3, 0) all three columns fall off the left side.
  const struct {
    std::int32_t x, y;
    std::array<std::uint8_t, 4> alphas;  // of the target's pixels, row by row
  } cases[] = {
      {-1, -1, {alpha(100), alpha(120), alpha(160), alpha(180)}},
      {1, 1, {0, 0, 0, alpha(20)}},
      {-2, 1, {0, 0, alpha(60), 0}},
      {1, -2, {0, alpha(140), 0, 0}},
      {-3, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    std::vector<std::uint8_t> target(16, 0);
    composite_text_scratch(scratch, 3, 3, 3, 255, 255, 255, target, 2, c.x, c.y);
    for (std::size_t pixel = 0; pixel < 4; ++pixel) EXPECT_EQ(target[pixel * 4 + 3], c.alphas[pixel]) << pixel;
  }
}

TEST_F(Text, DrawsInTheBoxOnly) {
  auto buffer = PanelBuffer::make(80, 30);
  hud_font_cache(request_for(buffer, "Baron 12:30", 4, 5, 70, 20));
  const Ink ink = ink_of(buffer);
  ASSERT_TRUE(ink.any());
  // The last column and row of the box are inclusive: 4 + 70 - 1 = 73 and 5 + 20 - 1 = 24.
  EXPECT_GE(ink.left, 4);
  EXPECT_LE(ink.right, 73);
  EXPECT_GE(ink.top, 5);
  EXPECT_LE(ink.bottom, 24);
}

TEST_F(Text, RightAlignedTextEndsAtTheBoxEdge) {
  const std::string_view text = "1,234g";
  const std::int32_t advance = measure_hud_text(text, 14, 400);
  ASSERT_GT(advance, 0);
  auto right = PanelBuffer::make(100, 24);
  auto request = request_for(right, text, 10, 2, 80, 20);
  request.right_align = 1;
  hud_font_cache(request);
  // The same text left-aligned in a box that ends where the first box ends and holds exactly it.
  auto left = PanelBuffer::make(100, 24);
  hud_font_cache(request_for(left, text, 10 + 80 - advance, 2, advance, 20));
  EXPECT_EQ(right.bytes, left.bytes);
  const Ink ink = ink_of(right);
  EXPECT_LE(ink.right, 89);
  // The box ends at column 89. The last glyph may leave a few blank columns inside its advance,
  // hence the slack down to 86.
  EXPECT_GE(ink.right, 86);
}

TEST_F(Text, IsCentredVerticallyInTheBoxHeight) {
  auto small_box = PanelBuffer::make(60, 40);
  // This box covers rows 10 to 29 and the taller one rows 5 to 34, so both share the same middle
  // and the text must land on the same rows.
  hud_font_cache(request_for(small_box, "Hg", 0, 10, 60, 20));
  auto tall_box = PanelBuffer::make(60, 40);
  hud_font_cache(request_for(tall_box, "Hg", 0, 5, 60, 30));  // 5 rows more above and below
  EXPECT_EQ(small_box.bytes, tall_box.bytes);
  auto capital = PanelBuffer::make(60, 40);
  hud_font_cache(request_for(capital, "H", 0, 0, 60, 40));
  const Ink ink = ink_of(capital);
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 20.0, 4.0);
}

TEST_F(Text, AmpersandIsDrawnAsACharacter) {
  // If an ampersand were read as a mark, with a doubled one standing for a single character, both
  // strings would measure the same.
  EXPECT_EQ(measure_hud_text("&&", 14, 400), 2 * measure_hud_text("&", 14, 400));
  auto buffer = PanelBuffer::make(40, 20);
  hud_font_cache(request_for(buffer, "&", 0, 0, 40, 20));
  EXPECT_GT(count_opaque_pixels(buffer.bytes), 10u);
  auto doubled = PanelBuffer::make(40, 20);
  hud_font_cache(request_for(doubled, "&&", 0, 0, 40, 20));
  EXPECT_GT(ink_of(doubled).right, ink_of(buffer).right + 4);
}

TEST_F(Text, ControlCharactersTakeNoRoomAndDrawNothing) {
  // U+0085 takes two bytes in UTF-8 (C2 85), so a check of single bytes below 0x20 would miss it;
  // U+007F lies above that range too.
  for (std::string_view text : {"\nSIRADAKI", "SIRA\tDAKI", "SIRADAKI\r", "\x7F\u0085SIRADAKI"}) {
    EXPECT_EQ(measure_hud_text(text, 14, 400), measure_hud_text("SIRADAKI", 14, 400)) << text;
    auto plain = PanelBuffer::make(120, 20);
    hud_font_cache(request_for(plain, "SIRADAKI", 0, 0, 120, 20));
    auto with_control = PanelBuffer::make(120, 20);
    hud_font_cache(request_for(with_control, text, 0, 0, 120, 20));
    EXPECT_EQ(with_control.bytes, plain.bytes) << text;
  }
}

TEST_F(Text, IsCutAtTheBufferEdges) {
  // The wide canvas holds the small panel as a window that starts at (40, 40). The padding leaves
  // room for the whole box in the first five cases, so the canvas shows what uncut text looks like
  // there.
  constexpr int small_w = 30, small_h = 14, pad = 40;
  const std::pair<int, int> boxes[] = {{12, 0}, {0, 6}, {-9, 0}, {0, -7}, {20, 8}, {-60, -60}};
  for (auto [x, y] : boxes) {
    // The 32 extra bytes lie behind the pixels handed to the renderer. They start at zero and must
    // still be zero at the end, which catches writes past the last row.
    std::vector<std::uint8_t> storage(small_w * small_h * 4 + 32, 0);
    PanelBuffer small;
    small.width = small_w;
    small.height = small_h;
    TextRequest request;
    request.box_width = 40;
    request.box_height = 18;
    request.font_size = 14;
    request.font_weight = 600;
    request.text = "Drake 4:59";
    request.red = 200;
    request.green = 220;
    request.blue = 90;
    request.target = Pixels(storage.data(), small_w * small_h * 4);
    request.target_width = small_w;
    request.x = x;
    request.y = y;
    hud_font_cache(request);
    auto canvas = PanelBuffer::make(small_w + 2 * pad, small_h + 2 * pad);
    request.target = canvas.span();
    request.target_width = canvas.width;
    request.x = x + pad;
    request.y = y + pad;
    hud_font_cache(request);
    for (int row = 0; row < small_h; ++row)
      for (int column = 0; column < small_w; ++column)
        for (int c = 0; c < 4; ++c)
          ASSERT_EQ(storage[(row * small_w + column) * 4 + c],
                    canvas.bytes[((row + pad) * canvas.width + column + pad) * 4 + c])
              << "box at " << x << "," << y;
    for (std::size_t i = small_w * small_h * 4; i < storage.size(); ++i) ASSERT_EQ(storage[i], 0);
  }
}

// Runs drawn again come from what was laid the first time: each drawing must match one laid
// afresh on a thread of its own, whose kept runs start empty, for the same text, box, place,
// colour and font.
TEST_F(Text, RunsDrawnAgainMatchRunsLaidAfresh) {
  struct Drawing {
    const char* text;
    std::int32_t x, y, w, h;
    std::uint8_t red;
    const char* font;
  };
  const Drawing drawings[] = {
      {"12:34", 2, 1, 60, 20, 255, PINNED_FONT},
      {"12:34", 2, 1, 60, 20, 255, PINNED_FONT},  // laid before
      {"12:35", 2, 1, 60, 20, 255, PINNED_FONT},  // another text, same box
      {"12:34", 9, 4, 60, 20, 90, PINNED_FONT},   // another place and colour
      {"12:34", -7, 1, 60, 20, 255, PINNED_FONT}, // partly off the panel
      {"12:34", 2, 1, 60, 20, 255, "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"},
  };
  const auto draw = [](const Drawing& drawing) {
    pin_hud_font_file(std::filesystem::path(drawing.font));
    auto buffer = PanelBuffer::make(70, 26);
    auto request = request_for(buffer, drawing.text, drawing.x, drawing.y, drawing.w, drawing.h);
    request.red = drawing.red;
    hud_font_cache(request);
    return buffer.bytes;
  };
  std::vector<std::vector<std::uint8_t>> again;
  // One thread draws the whole list, so later drawings can meet runs kept from earlier ones. The
  // join comes before `again` is read.
  std::thread([&] {
    for (const Drawing& drawing : drawings) again.push_back(draw(drawing));
  }).join();
  for (std::size_t at = 0; at < std::size(drawings); ++at) {
    SCOPED_TRACE(at);
    std::vector<std::uint8_t> afresh;
    std::thread([&] { afresh = draw(drawings[at]); }).join();
    EXPECT_EQ(again[at], afresh);
  }
  // Matching the fresh drawing is not enough: a renderer that ignored the text or the font would
  // match itself both times. These two pairs must differ.
  EXPECT_NE(again[0], again[2]);
  EXPECT_NE(again[0], again[5]);
}

// A box of two billion pixels a side over a 50 x 20 panel: the scratch image holds the 50 x 20 that
// can be seen, and a size of 2^30 is drawn with the largest face there is. The text is drawn on a
// thread of its own, whose scratch image starts empty.
TEST_F(Text, HugeBoxesCostOnlyTheVisiblePart) {
  auto buffer = PanelBuffer::make(50, 20);
  std::size_t scratch_bytes = 0;
  bool same_face_as_largest = false;
  std::thread([&] {
    // The right edge is -1000000000 + 2000000000 = 1000000000, still within 32 bits but far beyond
    // the panel.
    auto request = request_for(buffer, "x", -1000000000, -1000000000, 2000000000, 2000000000);
    request.right_align = 1;
    hud_font_cache(request);
    request.font_size = 1 << 30;
    request.right_align = 0;
    request.x = 0;
    request.y = 0;
    hud_font_cache(request);
    // Read on the drawing thread, since the scratch image belongs to the thread that drew.
    scratch_bytes = testing::text_scratch_bytes();
    same_face_as_largest = detail::face_for(1 << 30, 400) == detail::face_for(512, 400);
  }).join();
  EXPECT_EQ(scratch_bytes, 50u * 20u * 4u);
  EXPECT_TRUE(same_face_as_largest);
}

TEST_F(Text, EmptyShadowedTextTouchesNothing) {
  auto buffer = PanelBuffer::make(20, 10);
  // A varied background makes a stray write visible, even one of zeros; i * 7 wraps at 256.
  for (std::size_t i = 0; i < buffer.bytes.size(); ++i) buffer.bytes[i] = static_cast<std::uint8_t>(i * 7);
  const auto before = buffer.bytes;
  draw_shadowed_text(buffer.span(), 20, 0, 0, 20, 10, "", 12, 0xFFFFFF);
  EXPECT_EQ(buffer.bytes, before);
}

TEST_F(Text, ShadowIsBlackTextOnePixelRightAndDown) {
  auto shadowed = PanelBuffer::make(60, 24);
  // The colour word carries red in its low byte: 0x0000FF has to match the request below with red
  // 255, green 0 and blue 0.
  draw_shadowed_text(shadowed.span(), 60, 2, 2, 50, 18, "Elder", 13, 0x0000FF);
  auto expected = PanelBuffer::make(60, 24);
  auto request = request_for(expected, "Elder", 3, 3, 50, 18);
  request.font_size = 13;
  request.font_weight = 600;
  request.red = request.green = request.blue = 0;
  // The shadow goes down first at (3, 3) and the text over it at (2, 2). In the other order black
  // would cover parts of the red glyphs.
  hud_font_cache(request);
  request.x = 2;
  request.y = 2;
  request.red = 255;
  hud_font_cache(request);
  EXPECT_EQ(shadowed.bytes, expected.bytes);
}

TEST(TextFonts, SegoeUiResolvesToAnInstalledSansFace) {
  pin_hud_font_file(std::nullopt);
  EXPECT_GT(measure_hud_text("Lumenvault", 14, 400), 0);
  EXPECT_GT(measure_hud_text("Lumenvault", 14, 600), 0);
}

TEST(TextFonts, AFontFileThatDoesNotLoadFallsBackToTheSansFace) {
  pin_hud_font_file("/nonexistent/font.ttf");
  // An EXPECT rather than an ASSERT, so a failure still reaches the line that clears the pin.
  EXPECT_GT(measure_hud_text("HUD", 14, 400), 0);
  pin_hud_font_file(std::nullopt);
}

}  // namespace
}  // namespace lv::hud
