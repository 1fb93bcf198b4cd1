// The validity check skips ASCII in blocks: a bad or non-ASCII byte is found wherever it sits
// relative to a block, and a valid character straddling a block edge is not mistaken for one.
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

}  // namespace
}  // namespace lv::utf8
