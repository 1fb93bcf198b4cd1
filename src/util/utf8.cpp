/*
 * Walks UTF-8 text by byte offset: a fast skip over ASCII, then a strict check of the sequence
 * that stopped it. first_invalid and replace_invalid share that pair, and next_code_point decodes
 * with the same check, so all three agree on what is valid. Trimming is built on next_code_point.
 */
#include "util/utf8.h"

#include <cstdint>
#include <cstring>

namespace lv::utf8 {
namespace {

// Length of the valid sequence starting at `at`, or 0 with `bad` set to the length of the
// maximal invalid subpart (at least 1).
std::size_t sequence_length(std::string_view bytes, std::size_t at, std::size_t& bad) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  std::size_t need = 0;
  // Bounds for the second byte alone; later bytes take the full 80..BF. The narrowed cases below
  // shut out overlong forms, surrogates (ED A0 and up) and values above U+10FFFF (F4 90 and up).
  unsigned char low = 0x80, high = 0xBF;
  // C0 and C1 could only begin overlong forms of ASCII, so two-byte leads start at C2.
  if (lead >= 0xC2 && lead <= 0xDF) need = 1;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    bad = 1;
    return 0;
  }
  for (std::size_t i = 1; i <= need; ++i) {
    if (at + i >= bytes.size()) {
      // Text cut off inside a sequence: E2 82 at the end gives 2, so both bytes count as one
      // invalid subpart.
      bad = i;
      return 0;
    }
    const unsigned char next = byte(at + i);
    const unsigned char lo = i == 1 ? low : 0x80;
    const unsigned char hi = i == 1 ? high : 0xBF;
    if (next < lo || next > hi) {
      // The offending byte is not counted, as it may start something valid: for E2 41 this gives 1
      // and the 'A' survives.
      bad = i;
      return 0;
    }
  }
  return need + 1;
}

// Skips a run of ASCII bytes, 32 at a time while the run is long (archive lines are mostly
// ASCII, and this check sits on every chunk read), then eight at a time.
std::size_t skip_ascii(std::string_view bytes, std::size_t at) {
  while (at + 32 <= bytes.size()) {
    std::uint64_t words[4];
    // memcpy reads the words without needing aligned data. The mask tests the top bit of each
    // byte, so byte order does not matter; a block that fails is left to the narrower loops, which
    // find the exact byte.
    std::memcpy(words, bytes.data() + at, 32);
    if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL) != 0) break;
    at += 32;
  }
  while (at + 8 <= bytes.size()) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    if ((word & 0x8080808080808080ULL) != 0) break;
    at += 8;
  }
  while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
  return at;
}

}  // namespace

std::optional<std::size_t> first_invalid(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    at = skip_ascii(bytes, at);
    if (at >= bytes.size()) break;
    std::size_t bad = 0;
    const std::size_t length = sequence_length(bytes, at, bad);
    if (length == 0) return at;
    at += length;
  }
  return std::nullopt;
}

std::string replace_invalid(std::string_view bytes) {
  std::string out;
  // A first guess only: one invalid byte becomes three, so the text may still outgrow it.
  out.reserve(bytes.size() + 8);
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t ascii_end = skip_ascii(bytes, at);
    out.append(bytes.data() + at, ascii_end - at);
    at = ascii_end;
    if (at >= bytes.size()) break;
    std::size_t bad = 0;
    const std::size_t length = sequence_length(bytes, at, bad);
    if (length == 0) {
      out.append("\xEF\xBF\xBD");
      at += bad;
    } else {
      out.append(bytes.data() + at, length);
      at += length;
    }
  }
  return out;
}

std::size_t next_code_point(std::string_view bytes, std::size_t at, char32_t& code_point) {
  // `at` must be below bytes.size(); there is no check here.
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  }
  std::size_t bad = 0;
  const std::size_t length = sequence_length(bytes, at, bad);
  if (length == 0) {
    code_point = 0xFFFD;
    // One byte even when the invalid subpart is longer, so a cut-off E2 82 reads as two U+FFFD
    // here but becomes one in replace_invalid.
    return 1;
  }
  // The lead gives 5, 4 or 3 bits and each following byte 6 more: E2 82 AC goes 0x2, 0x82, 0x20AC.
  char32_t value = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
  code_point = value;
  return length;
}

bool is_white_space(char32_t cp) {
  return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000;
}

std::string_view trim_white_space(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    char32_t cp = 0;
    const std::size_t length = next_code_point(text, start, cp);
    if (!is_white_space(cp)) break;
    start += length;
  }
  // Scans forward and moves `end` past each code point that is not white space, so inner spaces
  // stay and trailing ones drop: " a b " gives start 1 and end 4. All-white text leaves end equal
  // to start, an empty view.
  std::size_t end = start;
  std::size_t offset = start;
  while (offset < text.size()) {
    char32_t cp = 0;
    offset += next_code_point(text, offset, cp);
    if (!is_white_space(cp)) end = offset;
  }
  return text.substr(start, end - start);
}

}  // namespace lv::utf8
