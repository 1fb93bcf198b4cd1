#pragma once
// How members of the game's document are read. A member that is missing, or holds another JSON
// type than the one asked for, reads as absent; looking into a value that is not an object
// yields absent too, so chains of lookups need no checks in between.
#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lv::live {

using Document = nlohmann::json;

// The member `key` of `value`, or nullptr.
const Document* member(const Document* value, std::string_view key);

// A JSON integer that fits a signed 64-bit integer.
std::optional<std::int64_t> integer_reading(const Document* value);
// Any JSON number as a 64-bit float.
std::optional<double> number_reading(const Document* value);
// Integers unchanged, floats rounded half away from zero; beyond the signed 64-bit range the
// nearest end, not-a-number 0.
std::optional<std::int64_t> count_reading(const Document* value);
std::optional<std::string_view> text_reading(const Document* value);
std::optional<bool> bool_reading(const Document* value);

// A text member that is present and not empty.
std::optional<std::string_view> non_empty_text(const Document* value);
// A text member, the empty text when missing or not a text.
std::string_view text_or_empty(const Document* value);

}  // namespace lv::live
