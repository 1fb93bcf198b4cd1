#pragma once
// Semantic versions as the update manifest and the running build carry them.
#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace lv::updater {

struct SemanticVersion {
  unsigned long long major = 0, minor = 0, patch = 0;
  std::vector<std::string> prerelease;  // dot-separated identifiers; build metadata is dropped

  // Precedence order; build metadata never counts.
  std::strong_ordering operator<=>(const SemanticVersion& other) const;
  bool operator==(const SemanticVersion& other) const { return (*this <=> other) == 0; }
};

Result<SemanticVersion> parse_semantic_version(std::string_view text);

}  // namespace lv::updater
