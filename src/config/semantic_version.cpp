/*
 * Parses semantic versions strictly and orders them. Parsing cuts the text from the back, first
 * the build part, then the pre-release, and the three numbers last; one bad part rejects the whole
 * text. Comparison relies on what parsing has checked, notably that numeric pre-release
 * identifiers have no leading zeros. The build part is kept but plays no role in the order, so
 * versions that compare equal may differ in it.
 */
#include <cctype>
#include <limits>

#include "config/application_context.h"

namespace lv::config {

namespace {

bool is_identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-'; }
// True for empty text, so callers must rule that out themselves.
bool all_digits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::optional<std::uint64_t> numeric_part(std::string_view text) {
  if (text.empty() || !all_digits(text) || (text.size() > 1 && text.front() == '0')) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so value never wraps. With 1844674407370955161 read so far, a 5
    // still fits the 64-bit maximum and a 6 is refused.
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::vector<std::string_view> split_dots(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const auto dot = text.find('.', start);
    // Empty parts are kept: "1..2" gives three and empty text gives one, which lets callers reject
    // them. The parts are views into text, which must outlive them.
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

bool valid_identifiers(std::string_view text, bool numeric_without_leading_zero) {
  for (auto part : split_dots(text)) {
    if (part.empty()) return false;
    for (char c : part) {
      if (!is_identifier_char(c)) return false;
    }
    // "rc.01" fails as a pre-release, but the same text passes as a build part, where the flag is
    // false.
    if (numeric_without_leading_zero && all_digits(part) && part.size() > 1 && part.front() == '0') return false;
  }
  return true;
}

}  // namespace

lv::Result<SemanticVersion> parse_semantic_version(std::string_view text) {
  const auto invalid = [&] { return lv::fail("invalid semantic version: " + std::string(text)); };
  std::string_view rest = text;
  SemanticVersion version;
  // The build part goes first because it may itself contain '-': in "1.2.3+a-b" a search for '-'
  // would otherwise cut inside it. A bare trailing '+' or '-' fails, since its empty part is not
  // valid.
  if (const auto plus = rest.find('+'); plus != std::string_view::npos) {
    version.build = std::string(rest.substr(plus + 1));
    rest = rest.substr(0, plus);
    if (!valid_identifiers(version.build, false)) return invalid();
  }
  if (const auto dash = rest.find('-'); dash != std::string_view::npos) {
    version.pre_release = std::string(rest.substr(dash + 1));
    rest = rest.substr(0, dash);
    if (!valid_identifiers(version.pre_release, true)) return invalid();
  }
  const auto core = split_dots(rest);
  if (core.size() != 3) return invalid();
  const auto major = numeric_part(core[0]);
  const auto minor = numeric_part(core[1]);
  const auto patch = numeric_part(core[2]);
  if (!major || !minor || !patch) return invalid();
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  return version;
}

int compare_versions(const SemanticVersion& a, const SemanticVersion& b) {
  if (a.major != b.major) return a.major < b.major ? -1 : 1;
  if (a.minor != b.minor) return a.minor < b.minor ? -1 : 1;
  if (a.patch != b.patch) return a.patch < b.patch ? -1 : 1;
  // A pre-release ranks below its release.
  if (a.pre_release.empty() || b.pre_release.empty()) {
    if (a.pre_release.empty() == b.pre_release.empty()) return 0;
    return a.pre_release.empty() ? 1 : -1;
  }
  const auto left = split_dots(a.pre_release);
  const auto right = split_dots(b.pre_release);
  for (std::size_t i = 0; i < left.size() && i < right.size(); ++i) {
    const bool left_numeric = all_digits(left[i]);
    const bool right_numeric = all_digits(right[i]);
    if (left_numeric && right_numeric) {
      // Without leading zeros the longer number is the larger, so "9" ranks below "10" and numbers
      // of any length compare without overflow.
      if (left[i].size() != right[i].size()) return left[i].size() < right[i].size() ? -1 : 1;
      if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
    } else if (left_numeric != right_numeric) {
      // A purely numeric identifier ranks below one with letters or hyphens: "1" comes before
      // "alpha".
      return left_numeric ? -1 : 1;
    } else if (left[i] != right[i]) {
      return left[i] < right[i] ? -1 : 1;
    }
  }
  // All shared identifiers match, so the longer list ranks higher: "alpha" comes before "alpha.1".
  if (left.size() == right.size()) return 0;
  return left.size() < right.size() ? -1 : 1;
}

}  // namespace lv::config
