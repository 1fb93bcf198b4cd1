#include "lcu/text.h"

#include "util/utf8.h"

namespace lv::lcu::text {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Length of the well-formed sequence starting at `offset`, or 0 when none starts there
// (Unicode's table of well-formed byte sequences).
std::size_t sequence_length(std::string_view bytes, std::size_t offset, char32_t& code_point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[offset + i]); };
  const std::size_t left = bytes.size() - offset;
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  }
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (left < 2) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (left <= i || byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  char32_t value = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
  code_point = value;
  return length;
}


}  // namespace

bool is_valid_utf8(std::string_view bytes) { return utf8::is_valid(bytes); }

std::string decode_utf8_lossy(std::string_view bytes) { return utf8::replace_invalid(bytes); }

bool is_unicode_whitespace(char32_t cp) {
  return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000;
}

std::size_t next_code_point(std::string_view text, std::size_t offset, char32_t& code_point) {
  const std::size_t length = sequence_length(text, offset, code_point);
  if (length == 0) {
    code_point = REPLACEMENT;
    return 1;
  }
  return length;
}

std::string_view trim_unicode_whitespace(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    char32_t cp = 0;
    const std::size_t length = next_code_point(text, start, cp);
    if (!is_unicode_whitespace(cp)) break;
    start += length;
  }
  std::size_t end = start;
  std::size_t offset = start;
  while (offset < text.size()) {
    char32_t cp = 0;
    const std::size_t length = next_code_point(text, offset, cp);
    offset += length;
    if (!is_unicode_whitespace(cp)) end = offset;
  }
  return text.substr(start, end - start);
}

}  // namespace lv::lcu::text
