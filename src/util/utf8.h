#pragma once
// UTF-8 validity and lossy decoding for text that arrives as bytes from outside (files, sockets,
// other processes).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lv::utf8 {

// Byte index of the first invalid sequence, or none when the whole text is valid UTF-8.
std::optional<std::size_t> first_invalid(std::string_view bytes);
inline bool is_valid(std::string_view bytes) { return !first_invalid(bytes).has_value(); }
// Every invalid sequence replaced by U+FFFD, one per maximal invalid subpart.
std::string replace_invalid(std::string_view bytes);

// Decodes the code point at `at` and answers its byte length; a byte that starts no valid
// sequence reads as U+FFFD of length 1.
std::size_t next_code_point(std::string_view bytes, std::size_t at, char32_t& code_point);
// Unicode's White_Space property.
bool is_white_space(char32_t code_point);
// The text without White_Space code points at either end.
std::string_view trim_white_space(std::string_view text);

}  // namespace lv::utf8
