#pragma once
// UTF-8 texts of the store's read errors.
#include <cstddef>
#include <string>

#include "util/utf8.h"

namespace lv::store {

inline std::optional<std::size_t> first_invalid_utf8(std::string_view bytes) { return utf8::first_invalid(bytes); }
inline std::string replace_invalid_utf8(std::string_view bytes) { return utf8::replace_invalid(bytes); }
// The cause quoted after a read error's prefix.
std::string invalid_utf8_cause(std::size_t position);
inline bool is_utf8_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace lv::store
