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

}  // namespace
}  // namespace lv::env
