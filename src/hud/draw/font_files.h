#pragma once
// Which font files the HUD text is drawn from, as fontconfig answers: the face matched for the
// HUD's family, and after it the fallback chain of faces that cover the characters it lacks, best
// first. Text in any script finds a face with real glyphs when one is installed.
#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lv::hud::detail {

struct FontFile {
  std::string path;
  int index = 0;  // the face within a collection file
};

// The face fontconfig matches for the family at the weight (400 normal, 600 semi-bold).
std::optional<FontFile> match_font(const char* family, std::int32_t weight);

class FallbackFonts {
 public:
  // Fontconfig's faces sorted by closeness to the family at the weight, each with the characters
  // it covers; faces that add no character to those before them are left out.
  static std::shared_ptr<const FallbackFonts> sorted_for(const char* family, std::int32_t weight);
  // The given files in order, each tried for every character (their coverage is not known).
  static std::shared_ptr<const FallbackFonts> of_files(std::vector<FontFile> files);

  ~FallbackFonts();
  FallbackFonts(const FallbackFonts&) = delete;
  FallbackFonts& operator=(const FallbackFonts&) = delete;

  // The files that may hold the code point, best first.
  std::vector<const FontFile*> candidates(char32_t code_point) const;

 private:
  FallbackFonts() = default;
  struct Entry {
    FontFile file;
    FcCharSet* covers = nullptr;  // owned; null when unknown
  };
  std::vector<Entry> entries_;
};

}  // namespace lv::hud::detail
