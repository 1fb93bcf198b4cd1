#include "hud/draw/font_faces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "hud/draw/text.h"

namespace lv::hud {
namespace {

std::mutex& pin_mutex() {
  static std::mutex mutex;
  return mutex;
}
std::optional<std::filesystem::path>& pinned_file() {
  static std::optional<std::filesystem::path> file;
  return file;
}
std::atomic<std::uint64_t> pin_generation{0};

}  // namespace

void pin_hud_font_file(std::optional<std::filesystem::path> file) {
  std::lock_guard<std::mutex> lock(pin_mutex());
  pinned_file() = std::move(file);
  pin_generation.fetch_add(1);
}

namespace detail {
namespace {

// Glyph sizes past this are not useful on a panel and would only cost memory.
constexpr std::int32_t MAX_FONT_SIZE = 512;
constexpr std::size_t MAX_CACHED_GLYPHS = 1024;

struct FontFile {
  std::string path;
  int index = 0;
};

std::optional<FontFile> pinned_font() {
  std::lock_guard<std::mutex> lock(pin_mutex());
  if (!pinned_file()) return std::nullopt;
  return FontFile{pinned_file()->string(), 0};
}

struct FcPatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using FcPatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;

std::optional<FontFile> match_font(const char* family, std::int32_t weight) {
  FcPatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(family)));
  if (!pattern) return std::nullopt;
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(std::clamp(weight, 1, 1000)));
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  FcPatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) return std::nullopt;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  return FontFile{reinterpret_cast<const char*>(file), index};
}

// "Segoe UI" is not on Linux; fontconfig answers the nearest sans face for it.
std::optional<FontFile> resolve_font(std::int32_t weight) {
  if (auto pinned = pinned_font()) return pinned;
  if (auto found = match_font(HUD_FONT_FAMILY, weight)) return found;
  return match_font("sans-serif", weight);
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

class FreeTypeFace final : public FontFace {
 public:
  explicit FreeTypeFace(FT_Face face) : face_(face) {
    ascent_ = static_cast<std::int32_t>((face->size->metrics.ascender + 63) >> 6);
    const auto descent = static_cast<std::int32_t>((-face->size->metrics.descender + 63) >> 6);
    line_height_ = ascent_ + descent;
  }
  ~FreeTypeFace() override { FT_Done_Face(face_); }
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;

  std::int32_t ascent() const override { return ascent_; }
  std::int32_t line_height() const override { return line_height_; }

  const RenderedGlyph* glyph(char32_t code_point) override {
    if (auto found = glyphs_.find(code_point); found != glyphs_.end()) return &found->second;
    if (glyphs_.size() >= MAX_CACHED_GLYPHS) glyphs_.clear();
    if (FT_Load_Char(face_, code_point, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return nullptr;
    const FT_GlyphSlot slot = face_->glyph;
    RenderedGlyph rendered;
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
    return &glyphs_.emplace(code_point, std::move(rendered)).first->second;
  }

 private:
  FT_Face face_;
  std::int32_t ascent_ = 0;
  std::int32_t line_height_ = 0;
  std::unordered_map<char32_t, RenderedGlyph> glyphs_;
};

struct ThreadFonts {
  LibraryHandle library;
  std::uint64_t generation = 0;
  std::map<std::int32_t, std::optional<FontFile>> files_by_weight;
  std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<FreeTypeFace>> faces;
};

std::unique_ptr<FreeTypeFace> load_face(FT_Library library, const std::optional<FontFile>& file, std::int32_t size) {
  FT_Face face = nullptr;
  if (!file || FT_New_Face(library, file->path.c_str(), file->index, &face) != 0) return nullptr;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  return std::make_unique<FreeTypeFace>(face);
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
    fonts.files_by_weight.clear();
    fonts.generation = generation;
  }
  size = std::clamp(size, 1, MAX_FONT_SIZE);
  const auto key = std::make_pair(size, weight);
  if (auto found = fonts.faces.find(key); found != fonts.faces.end()) return found->second.get();
  auto file = fonts.files_by_weight.find(weight);
  if (file == fonts.files_by_weight.end()) file = fonts.files_by_weight.emplace(weight, resolve_font(weight)).first;
  std::unique_ptr<FreeTypeFace> made = load_face(fonts.library.library, file->second, size);
  // A face that does not load falls back to the system's sans face, as a failed font request
  // falls back to the default font.
  if (!made) made = load_face(fonts.library.library, match_font("sans-serif", weight), size);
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
