#include "hud/draw/font_faces.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <string>
#include <unordered_map>
#include <utility>

#include "hud/draw/font_files.h"
#include "hud/draw/text.h"

namespace lv::hud {
namespace {

std::mutex& pin_mutex() {
  static std::mutex mutex;
  return mutex;
}
std::vector<std::filesystem::path>& pinned_files() {
  static std::vector<std::filesystem::path> files;
  return files;
}
std::atomic<std::uint64_t> pin_generation{0};

}  // namespace

void pin_hud_font_files(std::vector<std::filesystem::path> files) {
  std::lock_guard<std::mutex> lock(pin_mutex());
  pinned_files() = std::move(files);
  pin_generation.fetch_add(1);
}

void pin_hud_font_file(std::optional<std::filesystem::path> file) {
  std::vector<std::filesystem::path> files;
  if (file) files.push_back(std::move(*file));
  pin_hud_font_files(std::move(files));
}

namespace detail {
namespace {

// Glyph sizes past this are not useful on a panel and would only cost memory.
constexpr std::int32_t MAX_FONT_SIZE = 512;
constexpr std::size_t MAX_CACHED_GLYPHS = 1024;

// The faces of one weight: the one every character is drawn from when it has the glyph, and the
// chain that is searched when it has not.
struct FontChoice {
  std::optional<FontFile> primary;
  std::shared_ptr<const FallbackFonts> fallbacks;
};

// Pinned files are used alone, in their order, so that images stay the same on every machine.
std::optional<FontChoice> pinned_fonts() {
  std::lock_guard<std::mutex> lock(pin_mutex());
  if (pinned_files().empty()) return std::nullopt;
  std::vector<FontFile> rest;
  for (std::size_t i = 1; i < pinned_files().size(); ++i) rest.push_back(FontFile{pinned_files()[i].string(), 0});
  return FontChoice{FontFile{pinned_files().front().string(), 0}, FallbackFonts::of_files(std::move(rest))};
}

// "Segoe UI" is not on Linux; fontconfig answers the nearest sans face for it, and sorts the faces
// that cover what that one lacks after it.
FontChoice resolve_fonts(std::int32_t weight) {
  if (auto pinned = pinned_fonts()) return std::move(*pinned);
  FontChoice choice{match_font(HUD_FONT_FAMILY, weight), FallbackFonts::sorted_for(HUD_FONT_FAMILY, weight)};
  if (!choice.primary) choice.primary = match_font("sans-serif", weight);
  return choice;
}

struct LibraryHandle {
  FT_Library library = nullptr;
  LibraryHandle() {
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
  }
  ~LibraryHandle() {
    if (library != nullptr) FT_Done_FreeType(library);
  }
  LibraryHandle(const LibraryHandle&) = delete;
  LibraryHandle& operator=(const LibraryHandle&) = delete;
};

// A FreeType face at one pixel size, and what it took to make it.
struct SizedFace {
  FT_Face face = nullptr;
  SizedFace() = default;
  explicit SizedFace(FT_Face made) : face(made) {}
  ~SizedFace() {
    if (face != nullptr) FT_Done_Face(face);
  }
  SizedFace(SizedFace&& other) noexcept : face(std::exchange(other.face, nullptr)) {}
  SizedFace& operator=(SizedFace&&) = delete;
  SizedFace(const SizedFace&) = delete;
};

SizedFace load_sized(FT_Library library, const FontFile& file, std::int32_t size) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) return {};
  SizedFace sized(face);
  // A bitmap-only face may refuse the size; it is then no use for this text.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return {};
  return sized;
}

RenderedGlyph render(FT_Face face, FT_UInt index) {
  RenderedGlyph rendered;
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return rendered;
  const FT_GlyphSlot slot = face->glyph;
  rendered.left = slot->bitmap_left;
  rendered.top = slot->bitmap_top;
  rendered.advance = static_cast<std::int32_t>((slot->advance.x + 32) >> 6);
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.buffer != nullptr) {
    rendered.width = static_cast<std::int32_t>(bitmap.width);
    rendered.height = static_cast<std::int32_t>(bitmap.rows);
    rendered.coverage.resize(static_cast<std::size_t>(rendered.width) * static_cast<std::size_t>(rendered.height));
    const int levels = std::max<int>(bitmap.num_grays - 1, 1);
    for (std::int32_t row = 0; row < rendered.height; ++row) {
      const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
      for (std::int32_t column = 0; column < rendered.width; ++column)
        rendered.coverage[static_cast<std::size_t>(row) * rendered.width + column] =
            static_cast<std::uint8_t>(source[column] * 255 / levels);
    }
  }
  return rendered;
}

// The primary face of a size and weight, with its fallback chain loaded at the same size as the
// characters of the texts ask for them. A character no face has is drawn as the primary face's
// missing-glyph box. The line metrics are the primary face's, so a fallback glyph sits on the
// same baseline.
class FreeTypeFace final : public FontFace {
 public:
  FreeTypeFace(FT_Library library, SizedFace face, std::shared_ptr<const FallbackFonts> fallbacks, std::int32_t size)
      : library_(library), face_(std::move(face)), fallbacks_(std::move(fallbacks)), size_(size) {
    const FT_Size_Metrics& metrics = face_.face->size->metrics;
    ascent_ = static_cast<std::int32_t>((metrics.ascender + 63) >> 6);
    const auto descent = static_cast<std::int32_t>((-metrics.descender + 63) >> 6);
    line_height_ = ascent_ + descent;
  }

  std::int32_t ascent() const override { return ascent_; }
  std::int32_t line_height() const override { return line_height_; }

  const RenderedGlyph* glyph(char32_t code_point) override {
    if (auto found = glyphs_.find(code_point); found != glyphs_.end()) return &found->second;
    if (glyphs_.size() >= MAX_CACHED_GLYPHS) glyphs_.clear();
    FT_Face source = face_.face;
    FT_UInt index = FT_Get_Char_Index(source, code_point);
    if (index == 0) std::tie(source, index) = fallback_glyph(code_point);
    RenderedGlyph rendered = render(index == 0 ? face_.face : source, index);
    rendered.missing = index == 0;
    return &glyphs_.emplace(code_point, std::move(rendered)).first->second;
  }

 private:
  // The first face of the chain that has the character, loaded on first use; {nullptr, 0} when none.
  std::pair<FT_Face, FT_UInt> fallback_glyph(char32_t code_point) {
    if (!fallbacks_) return {nullptr, 0};
    for (const FontFile* file : fallbacks_->candidates(code_point)) {
      auto loaded = loaded_.find(file);
      if (loaded == loaded_.end()) loaded = loaded_.emplace(file, load_sized(library_, *file, size_)).first;
      const FT_Face face = loaded->second.face;
      if (face == nullptr) continue;
      if (const FT_UInt index = FT_Get_Char_Index(face, code_point); index != 0) return {face, index};
    }
    return {nullptr, 0};
  }

  FT_Library library_;
  SizedFace face_;
  std::shared_ptr<const FallbackFonts> fallbacks_;
  std::int32_t size_;
  // Keyed by the chain's entries, which the shared chain keeps in place.
  std::unordered_map<const FontFile*, SizedFace> loaded_;
  std::int32_t ascent_ = 0;
  std::int32_t line_height_ = 0;
  std::unordered_map<char32_t, RenderedGlyph> glyphs_;
};

struct ThreadFonts {
  LibraryHandle library;
  std::uint64_t generation = 0;
  std::map<std::int32_t, FontChoice> fonts_by_weight;
  std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<FreeTypeFace>> faces;
};

std::unique_ptr<FreeTypeFace> load_face(FT_Library library, const std::optional<FontFile>& file,
                                        std::shared_ptr<const FallbackFonts> fallbacks, std::int32_t size) {
  if (!file) return nullptr;
  SizedFace face = load_sized(library, *file, size);
  if (face.face == nullptr) return nullptr;
  return std::make_unique<FreeTypeFace>(library, std::move(face), std::move(fallbacks), size);
}

ThreadFonts& thread_fonts() {
  thread_local ThreadFonts fonts;
  return fonts;
}

}  // namespace

std::uint64_t faces_generation() { return pin_generation.load(); }

FontFace* face_for(std::int32_t size, std::int32_t weight) {
  ThreadFonts& fonts = thread_fonts();
  if (fonts.library.library == nullptr) return nullptr;
  const std::uint64_t generation = pin_generation.load();
  if (generation != fonts.generation) {
    fonts.faces.clear();
    fonts.fonts_by_weight.clear();
    fonts.generation = generation;
  }
  size = std::clamp(size, 1, MAX_FONT_SIZE);
  const auto key = std::make_pair(size, weight);
  if (auto found = fonts.faces.find(key); found != fonts.faces.end()) return found->second.get();
  auto choice = fonts.fonts_by_weight.find(weight);
  if (choice == fonts.fonts_by_weight.end()) choice = fonts.fonts_by_weight.emplace(weight, resolve_fonts(weight)).first;
  const FontChoice& chosen = choice->second;
  std::unique_ptr<FreeTypeFace> made = load_face(fonts.library.library, chosen.primary, chosen.fallbacks, size);
  // A face that does not load falls back to the system's sans face, as a failed font request
  // falls back to the default font.
  if (!made) made = load_face(fonts.library.library, match_font("sans-serif", weight), chosen.fallbacks, size);
  // A face that failed to load is remembered too, so it is not retried on every text.
  return fonts.faces.emplace(key, std::move(made)).first->second.get();
}

std::vector<char32_t> decode_utf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      code = lead & 0x07;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (!valid || code < minimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(code);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace detail
}  // namespace lv::hud
