/*
 * Parses version text into three numbers and a list of pre-release identifiers, and orders two
 * such versions by precedence. Parsing cuts the text from the outside in: build metadata, then the
 * pre-release part, then the dotted core. Errors quote the whole input rather than the piece that
 * failed.
 */
#include "updater/semantic_version.h"

#include <charconv>

namespace lv::updater {
namespace {

// Empty text is not a number, which is how parse_number comes to refuse the empty middle part of
// "1..2".
bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

Result<unsigned long long> parse_number(std::string_view text, std::string_view whole) {
  unsigned long long value = 0;
  // Leading zeros are not allowed in a version core number.
  if (!all_digits(text) || (text.size() > 1 && text[0] == '0'))
    return fail("invalid version: " + std::string(whole));
  // The digits are already checked, so what can still fail here is the range: 18446744073709551616
  // does not fit in 64 bits and is refused instead of wrapping round.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return fail("invalid version: " + std::string(whole));
  return value;
}

// Keeps empty parts, so the result has one part more than there are separators: "1.2." gives "1",
// "2" and "". The views point into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

}  // namespace

std::strong_ordering SemanticVersion::operator<=>(const SemanticVersion& other) const {
  if (auto c = major <=> other.major; c != 0) return c;
  if (auto c = minor <=> other.minor; c != 0) return c;
  if (auto c = patch <=> other.patch; c != 0) return c;
  // A release ranks above any of its pre-releases.
  if (prerelease.empty() && other.prerelease.empty()) return std::strong_ordering::equal;
  if (prerelease.empty()) return std::strong_ordering::greater;
  if (other.prerelease.empty()) return std::strong_ordering::less;
  // The first differing identifier decides.
  for (size_t i = 0; i < prerelease.size() && i < other.prerelease.size(); ++i) {
    const auto& mine = prerelease[i];
    const auto& theirs = other.prerelease[i];
    const bool mine_numeric = all_digits(mine), theirs_numeric = all_digits(theirs);
    if (mine_numeric && theirs_numeric) {
      // Numbers are compared as text, shorter first, so their length cannot overflow anything: in
      // beta.9 against beta.10, one digit ranks below two.
      if (auto c = mine.size() <=> theirs.size(); c != 0) return c;
      if (auto c = mine <=> theirs; c != 0) return c;
    } else if (mine_numeric != theirs_numeric) {
      // A numeric identifier ranks below one with letters: 1.0.0-1 comes before 1.0.0-alpha.
      return mine_numeric ? std::strong_ordering::less : std::strong_ordering::greater;
    } else if (auto c = mine <=> theirs; c != 0) {
      return c;
    }
  }
  // With equal shared identifiers the longer list ranks higher: 1.0.0-alpha comes before
  // 1.0.0-alpha.1.
  return prerelease.size() <=> other.prerelease.size();
}

Result<SemanticVersion> parse_semantic_version(std::string_view text) {
  std::string_view core = text;
  // The plus sign is looked for before the dash because build metadata may hold dashes:
  // "1.2.3+build-7" has no pre-release.
  if (const size_t plus = core.find('+'); plus != std::string_view::npos) core = core.substr(0, plus);
  std::string_view pre;
  // The first dash ends the core; later ones belong to the identifiers, as in "1.0.0-rc-1".
  if (const size_t dash = core.find('-'); dash != std::string_view::npos) {
    pre = core.substr(dash + 1);
    core = core.substr(0, dash);
    if (pre.empty()) return fail("invalid version: " + std::string(text));
  }
  const auto numbers = split(core, '.');
  if (numbers.size() != 3) return fail("invalid version: " + std::string(text));
  SemanticVersion version;
  unsigned long long* slots[] = {&version.major, &version.minor, &version.patch};
  for (size_t i = 0; i < 3; ++i) {
    auto number = parse_number(numbers[i], text);
    if (!number) return std::move(number).take_error();
    *slots[i] = *number;
  }
  if (!pre.empty()) {
    for (auto identifier : split(pre, '.')) {
      if (identifier.empty()) return fail("invalid version: " + std::string(text));
      version.prerelease.emplace_back(identifier);
    }
  }
  return version;
}

}  // namespace lv::updater
