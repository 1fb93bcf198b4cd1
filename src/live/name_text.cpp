/*
 * Brings names into a comparable form and splits riot ids at the first '#'. names_equal trims and
 * lower-cases both sides through comparable_name, which uses ICU for text beyond ASCII and falls
 * back to ASCII mapping when ICU cannot serve. The splitting functions return views into the
 * caller's text, while the lower-casing ones return new strings.
 */
#include "live/name_text.h"

#include <unicode/ucasemap.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <climits>

#include "util/utf8.h"

namespace lv::live {
namespace {

bool is_ascii(std::string_view text) {
  // Where char is signed, bytes from 0x80 up are negative and would pass the test without the
  // cast.
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char ascii_lower_char(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char ascii_upper_char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Opened once and never closed; the mapping functions take it as const, so threads share it.
const UCaseMap* root_case_map() {
  static const UCaseMap* const map = [] {
    UErrorCode status = U_ZERO_ERROR;
    UCaseMap* opened = ucasemap_open("", U_FOLD_CASE_DEFAULT, &status);
    // A failed open is remembered as nullptr for the whole process, and unicode_lower then maps
    // ASCII letters only.
    return U_FAILURE(status) ? nullptr : opened;
  }();
  return map;
}

}  // namespace

std::string unicode_lower(std::string_view text) {
  // Plain ASCII lower-cases the same under the full mapping; most names are plain ASCII.
  const UCaseMap* map = root_case_map();
  // ICU takes 32-bit lengths; the limit leaves room for the spare bytes and for a result longer
  // than the input.
  if (is_ascii(text) || map == nullptr || text.size() > static_cast<std::size_t>(INT32_MAX / 4)) {
    return ascii_lower(text);
  }
  // Lower-casing can lengthen text: "İ" grows from 2 bytes to 3, so ten of them need 30 bytes
  // where 20 + 8 = 28 are reserved, and the second call is made.
  std::string out(text.size() + 8, '\0');
  UErrorCode status = U_ZERO_ERROR;
  std::int32_t written = ucasemap_utf8ToLower(map, out.data(), static_cast<std::int32_t>(out.size()), text.data(),
                                              static_cast<std::int32_t>(text.size()), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    out.assign(static_cast<std::size_t>(written), '\0');
    // ICU functions return at once when handed a failing status, so it must be reset before the
    // retry.
    status = U_ZERO_ERROR;
    written = ucasemap_utf8ToLower(map, out.data(), static_cast<std::int32_t>(out.size()), text.data(),
                                   static_cast<std::int32_t>(text.size()), &status);
  }
  if (U_FAILURE(status)) return ascii_lower(text);
  // Cuts the unused zero bytes, which would otherwise make equal names differ.
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::string comparable_name(std::string_view text) { return unicode_lower(utf8::trim_white_space(text)); }

bool names_equal(std::string_view left, std::string_view right) {
  return comparable_name(left) == comparable_name(right);
}

std::string_view part_before_hash(std::string_view text) {
  const std::size_t hash = text.find('#');
  return hash == std::string_view::npos ? text : text.substr(0, hash);
}

// Only the first '#' splits: "A#B#C" gives "B#C" here and "A" from part_before_hash.
std::string_view part_after_hash(std::string_view text) {
  const std::size_t hash = text.find('#');
  return hash == std::string_view::npos ? std::string_view() : text.substr(hash + 1);
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), ascii_lower_char);
  return out;
}

std::string ascii_upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), ascii_upper_char);
  return out;
}

bool ascii_equal_ignoring_case(std::string_view left, std::string_view right) {
  // The sizes must be compared first, as std::equal would read past the end of a shorter right
  // side.
  return left.size() == right.size() &&
         std::equal(left.begin(), left.end(), right.begin(),
                    [](char a, char b) { return ascii_lower_char(a) == ascii_lower_char(b); });
}

}  // namespace lv::live
