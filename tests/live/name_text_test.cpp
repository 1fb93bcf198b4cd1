/*
 * Checks the text helpers for player names: lower-casing beyond ASCII, comparison after trimming,
 * and splitting at the hash sign.
 */
#include "live/name_text.h"

#include <gtest/gtest.h>

namespace lv::live {
namespace {

TEST(NameText, LowerCasesFullUnicode) {
  struct Case {
    std::string text;
    std::string lower;
  };
  const Case cases[] = {
      {"PlayerOne", "playerone"},
      {"ÜNAL", "ünal"},
      {"ΣΊΣΥΦΟΣ", "σίσυφος"},            // final sigma
      {"İstanbul", "i\xCC\x87stanbul"},  // dotted capital I keeps its dot (root locale)
      {"ÅNGSTRÖM", "ångström"},
      {"ＦＵＬＬ", "ｆｕｌｌ"},
  };
  for (const Case& c : cases) EXPECT_EQ(unicode_lower(c.text), c.lower) << c.text;
}

// The trailing bytes C2 A0 are a no-break space and are trimmed like a blank, but a space inside
// the name counts, and an accented letter differs from the plain one.
TEST(NameText, NamesCompareTrimmedAndLowerCased) {
  EXPECT_TRUE(names_equal(" ÜNAL\xC2\xA0", "ünal"));
  EXPECT_TRUE(names_equal("Fox#EUW", "fox#euw"));
  EXPECT_FALSE(names_equal("Fox#EUW", "Fox #EUW"));
  EXPECT_FALSE(names_equal("Fox", "F\xC3\xB6x"));
}

// The split is at the first hash, so later ones stay in the second part.
TEST(NameText, HashParts) {
  EXPECT_EQ(part_before_hash("Fox#EUW#2"), "Fox");
  EXPECT_EQ(part_after_hash("Fox#EUW#2"), "EUW#2");
  EXPECT_EQ(part_before_hash("Fox"), "Fox");
  EXPECT_EQ(part_after_hash("Fox"), "");
  EXPECT_EQ(part_before_hash("#EUW"), "");
}

}  // namespace
}  // namespace lv::live
