/*
 * Asks fontconfig which font files serve a family at a weight, either the single best match or a
 * sorted fallback chain, and hands them on as plain paths and face indexes. Both queries start
 * from the same request pattern, and what is needed is copied out before the fontconfig results
 * are released. A chain is filled inside its factory and handed out as const, so the entry
 * addresses that candidates returns hold as long as the chain lives.
 */
#include "hud/draw/font_files.h"

#include <algorithm>

namespace lv::hud::detail {
namespace {

struct FcPatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using FcPatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;

struct FcFontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using FcFontSetPtr = std::unique_ptr<FcFontSet, FcFontSetDeleter>;

// The request pattern for a family at a weight, with the configuration's substitutions applied.
FcPatternPtr request_pattern(const char* family, std::int32_t weight) {
  FcPatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(family)));
  if (!pattern) return nullptr;
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(std::clamp(weight, 1, 1000)));
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Fontconfig expects both substitutions before a match or a sort: the configuration's rules
  // first, then defaults for what is still unset.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

// The path string belongs to the pattern, so it is copied into the result; a pattern without an
// index keeps 0, the first face.
std::optional<FontFile> file_of(const FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return FontFile{reinterpret_cast<const char*>(file), index};
}

}  // namespace

std::optional<FontFile> match_font(const char* family, std::int32_t weight) {
  FcPatternPtr pattern = request_pattern(family, weight);
  if (!pattern) return std::nullopt;
  FcResult result = FcResultNoMatch;
  FcPatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) return std::nullopt;
  return file_of(match.get());
}

std::shared_ptr<const FallbackFonts> FallbackFonts::sorted_for(const char* family, std::int32_t weight) {
  std::shared_ptr<FallbackFonts> fonts(new FallbackFonts());
  FcPatternPtr pattern = request_pattern(family, weight);
  // A failed request gives an empty chain rather than null.
  if (!pattern) return fonts;
  FcResult result = FcResultNoMatch;
  FcFontSetPtr sorted(FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
  if (!sorted) return fonts;
  for (int i = 0; i < sorted->nfont; ++i) {
    const FcPattern* font = sorted->fonts[i];
    FcBool scalable = FcFalse;
    FcCharSet* covers = nullptr;
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) continue;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &covers) != FcResultMatch || covers == nullptr) continue;
    auto file = file_of(font);
    if (!file) continue;
    // The character set belongs to a pattern that goes away with the sorted set on return, so the
    // entry takes its own reference, which the destructor drops.
    fonts->entries_.push_back(Entry{std::move(*file), FcCharSetCopy(covers)});
  }
  return fonts;
}

std::shared_ptr<const FallbackFonts> FallbackFonts::of_files(std::vector<FontFile> files) {
  std::shared_ptr<FallbackFonts> fonts(new FallbackFonts());
  for (FontFile& file : files) fonts->entries_.push_back(Entry{std::move(file), nullptr});
  return fonts;
}

FallbackFonts::~FallbackFonts() {
  for (Entry& entry : entries_) {
    if (entry.covers != nullptr) FcCharSetDestroy(entry.covers);
  }
}

std::vector<const FontFile*> FallbackFonts::candidates(char32_t code_point) const {
  std::vector<const FontFile*> out;
  for (const Entry& entry : entries_) {
    if (entry.covers == nullptr || FcCharSetHasChar(entry.covers, code_point)) out.push_back(&entry.file);
  }
  return out;
}

}  // namespace lv::hud::detail
