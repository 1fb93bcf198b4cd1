/*
 * Checks that versions are ordered by semantic version precedence and that text outside that
 * format is refused.
 */
#include <gtest/gtest.h>

#include "config/application_context.h"

namespace lv::config {
namespace {

TEST(UpdateVersionOrder, PrecedenceTable) {
  // Each row: lower < higher.
  const std::pair<const char*, const char*> ordered[] = {
      {"0.1.160", "0.1.161"}, {"0.1.160", "0.2.0"},          {"0.9.9", "1.0.0"},
      {"1.0.0-alpha", "1.0.0"}, {"1.0.0-alpha", "1.0.0-alpha.1"}, {"1.0.0-alpha.1", "1.0.0-alpha.beta"},
      {"1.0.0-beta.2", "1.0.0-beta.11"}, {"1.0.0-rc.1", "1.0.0"}, {"0.1.9", "0.1.10"},
  };
  // Numeric parts compare as numbers: beta.2 comes before beta.11 and 0.1.9 before 0.1.10, which
  // plain text order would reverse.
  for (const auto& [low, high] : ordered) {
    EXPECT_LT(compare_versions(*parse_semantic_version(low), *parse_semantic_version(high)), 0) << low << " < " << high;
  }
  // Build metadata after the plus sign does not affect precedence.
  EXPECT_EQ(compare_versions(*parse_semantic_version("0.1.160+build.7"), *parse_semantic_version("0.1.160")), 0);
}

TEST(UpdateVersionOrder, RefusesMalformedText) {
  for (const char* text : {"", "1", "1.2", "1.2.3.4", "01.2.3", "1.2.x", "1.2.3-", "1.2.3-a..b", "v1.2.3", "-1.2.3"}) {
    EXPECT_FALSE(parse_semantic_version(text).ok()) << text;
  }
}

}  // namespace
}  // namespace lv::config
