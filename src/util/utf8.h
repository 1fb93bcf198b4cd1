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

}  // namespace lv::utf8
