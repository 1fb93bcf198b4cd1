#pragma once
// UTF-8 helpers for the texts the League client leaves behind (lockfiles, command lines, key
// bindings): validity, lossy decoding and trimming by Unicode White_Space.
#include <string>
#include <string_view>

namespace lv::lcu::text {

bool is_valid_utf8(std::string_view bytes);
// Invalid sequences become U+FFFD, one per maximal invalid subpart.
std::string decode_utf8_lossy(std::string_view bytes);
bool is_unicode_whitespace(char32_t code_point);
// Expects valid UTF-8; trims White_Space code points at both ends.
std::string_view trim_unicode_whitespace(std::string_view text);

// Decodes the code point at `offset` of valid UTF-8 and returns its byte length (1 for a stray
// byte, which then reads as U+FFFD).
std::size_t next_code_point(std::string_view text, std::size_t offset, char32_t& code_point);

}  // namespace lv::lcu::text
