#pragma once
// UTF-8 checks for the store's text results.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lv::store {

// Byte index of the first invalid sequence, or none when the whole text is valid UTF-8.
std::optional<std::size_t> first_invalid_utf8(std::string_view bytes);
// Every invalid sequence replaced by U+FFFD (one per maximal invalid subpart).
std::string replace_invalid_utf8(std::string_view bytes);
// The cause quoted after a read error's prefix.
std::string invalid_utf8_cause(std::size_t position);
inline bool is_utf8_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace lv::store
