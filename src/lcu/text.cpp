/*
 * Forwards each helper unchanged to its counterpart in util/utf8.h, so the rules for validity,
 * replacement and white space sit in one place and the functions here add no logic of their own.
 */
#include "lcu/text.h"

#include "util/utf8.h"

namespace lv::lcu::text {

bool is_valid_utf8(std::string_view bytes) { return utf8::is_valid(bytes); }

std::string decode_utf8_lossy(std::string_view bytes) { return utf8::replace_invalid(bytes); }

bool is_unicode_whitespace(char32_t code_point) { return utf8::is_white_space(code_point); }

std::size_t next_code_point(std::string_view text, std::size_t offset, char32_t& code_point) {
  return utf8::next_code_point(text, offset, code_point);
}

std::string_view trim_unicode_whitespace(std::string_view text) { return utf8::trim_white_space(text); }

}  // namespace lv::lcu::text
