#pragma once
// FreeType faces of the HUD text, one per (size, weight), with their rendered glyphs. Per thread:
// FreeType objects are not shared across threads.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace lv::hud::detail {

struct RenderedGlyph {
  std::int32_t left = 0;     // from the pen to the bitmap's first column
  std::int32_t top = 0;      // from the baseline up to the bitmap's first row
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t advance = 0;  // whole pixels
  bool missing = false;      // no face has the character: this is the missing-glyph box
  std::vector<std::uint8_t> coverage;
};

class FontFace {
 public:
  virtual ~FontFace() = default;
  virtual std::int32_t ascent() const = 0;
  virtual std::int32_t line_height() const = 0;
  // The glyph from the first face of the chain that has it, else the missing-glyph box; null when
  // the code point cannot be rendered.
  virtual const RenderedGlyph* glyph(char32_t code_point) = 0;
};

// This thread's face for the size and weight, made on first use; null when no font loads.
// Moves on whenever the faces face_for answers with are dropped (a font file is pinned): what is
// kept from one of them must be dropped too, as a new face may take the old one's address.
std::uint64_t faces_generation();
FontFace* face_for(std::int32_t size, std::int32_t weight);

// Decodes UTF-8; malformed bytes become U+FFFD.
std::vector<char32_t> decode_utf8(std::string_view text);

}  // namespace lv::hud::detail
