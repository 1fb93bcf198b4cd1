// HUD text in the scripts players' names and champions come in: every character is drawn from a
// face that has it, never as the missing-glyph box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "golden_image.h"
#include "hud/draw/font_faces.h"
#include "hud/draw/raster.h"
#include "hud/draw/text.h"

// fontconfig keeps its loaded configuration for the life of the process on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace lv::hud {
namespace {

constexpr const char* LATIN_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct Name {
  const char* script;
  const char* text;
};

const Name CJK_NAMES[] = {{"Chinese", "暗夜猎手"}, {"Japanese", "ヴェイン"}, {"Korean", "베인"}};

// The characters of the text that this thread's face at the size and weight draws as the box.
std::string missing_of(std::string_view text, std::int32_t weight = 400) {
  std::string missing;
  detail::FontFace* face = detail::face_for(14, weight);
  if (face == nullptr) return "no face";
  for (const char32_t code_point : detail::decode_utf8(text)) {
    const detail::RenderedGlyph* glyph = face->glyph(code_point);
    if (glyph == nullptr || glyph->missing) missing += " U+" + std::to_string(static_cast<std::uint32_t>(code_point));
  }
  return missing;
}

class TextScripts : public ::testing::Test {
 protected:
  void TearDown() override { pin_hud_font_file(std::nullopt); }
};

// The faces fontconfig sorts for the HUD's family cover every script a client writes names in.
TEST_F(TextScripts, FontconfigsChainDrawsEveryScript) {
  pin_hud_font_file(std::nullopt);
  const Name names[] = {{"Chinese", "暗夜猎手"},      {"Japanese", "ヴェイン"}, {"Korean", "베인"},
                        {"Thai", "ลักซ์"},            {"Greek", "Γκρέιβς"},     {"Cyrillic", "Мисс Фортуна"},
                        {"Latin", "Nunu e Willump"}};
  for (const Name& name : names) {
    EXPECT_EQ(missing_of(name.text), "") << name.script;
    EXPECT_EQ(missing_of(name.text, 600), "") << name.script;
  }
  // A code point no font has is still the box: the check above can fail.
  EXPECT_NE(missing_of("\U0010FFFD"), "");
}

TEST_F(TextScripts, CharactersTheFirstFaceLacksComeFromTheNextThatHasThem) {
  struct Case {
    std::vector<std::filesystem::path> fonts;
    bool cjk_missing;
  };
  const Case cases[] = {{{LATIN_FONT}, true}, {{LATIN_FONT, CJK_FONT}, false}, {{CJK_FONT}, false}};
  for (const Case& c : cases) {
    pin_hud_font_files(c.fonts);
    for (const Name& name : CJK_NAMES) EXPECT_EQ(missing_of(name.text).empty(), !c.cjk_missing) << name.script;
  }
}

// Latin text keeps the first face's glyphs when a chain follows it.
TEST_F(TextScripts, TheChainLeavesTextTheFirstFaceHasAlone) {
  const auto draw = [](std::vector<std::filesystem::path> fonts) {
    pin_hud_font_files(std::move(fonts));
    auto buffer = PanelBuffer::make(100, 20);
    draw_shadowed_text(buffer.span(), buffer.width, 2, 1, 96, 18, "Baron 12:30", 14, 0xFFFFFF);
    return buffer.bytes;
  };
  EXPECT_EQ(draw({LATIN_FONT}), draw({LATIN_FONT, CJK_FONT}));
}

TEST_F(TextScripts, CjkNamesMatchTheirGolden) {
  pin_hud_font_files({LATIN_FONT, CJK_FONT});
  auto buffer = PanelBuffer::make(120, 66);
  std::int32_t y = 2;
  for (const Name& name : CJK_NAMES) {
    draw_shadowed_text(buffer.span(), buffer.width, 4, y, 112, 20, std::string("Lv 9 ") + name.text, 15, 0xE6DC40);
    y += 21;
  }
  EXPECT_EQ(testing::compare_with_golden(buffer, "text_cjk_names"), "");
}

}  // namespace
}  // namespace lv::hud
