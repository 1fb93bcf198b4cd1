// The validity check skips ASCII in blocks: a bad or non-ASCII byte is found wherever it sits
// relative to a block, and a valid character straddling a block edge is not mistaken for one.
// Trimming takes Unicode White_Space only, not every invisible or control character.
#include <gtest/gtest.h>

#include <string>

#include "util/utf8.h"

namespace lv::utf8 {
namespace {

TEST(Utf8, FindsTheFirstInvalidByteAtEveryPositionOfLongAsciiRuns) {
  for (std::size_t at = 0; at < 100; ++at) {
    std::string text(100, 'a');
    text[at] = '\xFF';
    EXPECT_EQ(first_invalid(text), at) << "bad byte at " << at;
    // A valid two-byte character in the same place, and a torn one.
    text[at] = '\xC3';
    if (at + 1 < text.size()) {
      text[at + 1] = '\xA9';
      EXPECT_FALSE(first_invalid(text).has_value()) << "character at " << at;
    } else {
      EXPECT_EQ(first_invalid(text), at) << "torn character at the end";
    }
  }
}

TEST(Utf8, ReplacesInvalidBytesAfterALongAsciiRun) {
  const std::string ascii(40, 'x');
  EXPECT_EQ(replace_invalid(ascii + "\xFF" + ascii), ascii + "\xEF\xBF\xBD" + ascii);
}

TEST(Utf8, ValidityFollowsWellFormedSequences) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"plain \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF, the last code point
      {"\xC3\x28", false},            // a lead byte without its continuation
      {"\xED\xA0\x80", false},        // a surrogate
      {"\xC0\xAF", false},            // overlong
      {"\xE0\x80\xAF", false},        // overlong in three bytes
      {"\xF4\x90\x80\x80", false},    // past U+10FFFF
      {"\xE2\x82", false},            // cut short
      {"\x80", false},                // a stray continuation byte
  };
  for (const Case& c : cases) EXPECT_EQ(is_valid(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

TEST(Utf8, LossyDecodingReplacesEachBrokenPart) {
  EXPECT_EQ(replace_invalid("a\xC3\x28" "b"), "a\xEF\xBF\xBD(b");
  EXPECT_EQ(replace_invalid("\xE2\x82"), "\xEF\xBF\xBD");
  EXPECT_EQ(replace_invalid("\xFF\xFE"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, TrimsUnicodeWhiteSpaceOnly) {
  struct Case {
    std::string text;
    std::string trimmed;
  };
  const Case cases[] = {
      {"  Fox\t\n", "Fox"},
      {"\xC2\xA0" "Fox" "\xE3\x80\x80", "Fox"},             // no-break space, ideographic space
      {"\xE2\x80\x8A" "Fox Den" "\xC2\x85", "Fox Den"},     // hair space, next line
      {"\xC2\x85 x y\xE2\x80\x89\n", "x y"},                // next line, thin space
      {"\xE2\x80\xA8\xE2\x80\xAF" "Fox" "\xE2\x81\x9F", "Fox"},  // line separator, narrow and math spaces
      {"\xE2\x80\x8B" "Fox", "\xE2\x80\x8B" "Fox"},         // zero width space is not white space
      {"\xEF\xBB\xBF" "Fox", "\xEF\xBB\xBF" "Fox"},         // nor is the byte order mark
      {"\x1F" "Fox", "\x1F" "Fox"},                         // nor the unit separator
      {" \xFF Fox ", "\xFF Fox"},                           // a broken byte stays, as text
      {"   ", ""},
      {" \t ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(trim_white_space(c.text), c.trimmed) << testing::PrintToString(c.text);
}

}  // namespace
}  // namespace lv::utf8
