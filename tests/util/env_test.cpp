/*
 * Checks how one environment variable is read as a flag or matched against a list of words, by
 * writing each case into LV_TEST_FLAG and asking the readers about it. Both tests share that
 * process-wide name, so each removes it once its cases are through.
 */
#include <gtest/gtest.h>

#include "util/env.h"

namespace lv::env {
namespace {

TEST(EnvFlags, TrimmedAndExactForms) {
  struct Case {
    const char* value;
    bool trimmed;
    bool exact;
  };
  // Only flag_on trims: " 1" turns it on but not flag_exactly_one. Neither reads a number, so "01"
  // is off for both.
  const Case cases[] = {{"1", true, true}, {" 1", true, false}, {"1 ", true, false}, {"true", false, false},
                        {"01", false, false}, {"", false, false}, {"\t1\n", true, false}};
  for (const auto& c : cases) {
    set("LV_TEST_FLAG", c.value);
    EXPECT_EQ(flag_on("LV_TEST_FLAG"), c.trimmed) << '"' << c.value << '"';
    EXPECT_EQ(flag_exactly_one("LV_TEST_FLAG"), c.exact) << '"' << c.value << '"';
  }
  unset("LV_TEST_FLAG");
  EXPECT_FALSE(flag_on("LV_TEST_FLAG"));
  EXPECT_FALSE(flag_exactly_one("LV_TEST_FLAG"));
}

TEST(EnvFlags, OneOfAListOfWordsTrimmedWithOrWithoutCase) {
  struct Case {
    const char* value;
    bool exact;
    bool any_case;
  };
  // "\xC2\xA0" is a no-break space in UTF-8, which this trimming leaves in place.
  const Case cases[] = {{"on", true, true},     {" on\t", true, true}, {"ON", false, true}, {"True", false, true},
                        {"o n", false, false},  {"onn", false, false},  {"", false, false}, {"\xC2\xA0on", false, false}};
  for (const auto& c : cases) {
    set("LV_TEST_FLAG", c.value);
    EXPECT_EQ(value_is_one_of("LV_TEST_FLAG", {"on", "true"}), c.exact) << '"' << c.value << '"';
    EXPECT_EQ(value_is_one_of("LV_TEST_FLAG", {"on", "true"}, LetterCase::ignored), c.any_case) << '"' << c.value << '"';
  }
  unset("LV_TEST_FLAG");
  EXPECT_FALSE(value_is_one_of("LV_TEST_FLAG", {""}));
}

}  // namespace
}  // namespace lv::env
