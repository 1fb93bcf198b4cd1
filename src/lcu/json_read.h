#pragma once
// Typed reads of the League client's documents. The client's numbers are taken only as integer
// values: a JSON integer that fits a signed 64-bit value (3.0, "3", true and null are none).
#include <cstdint>
#include <optional>
#include <string>

#include "commands/json_member.h"

namespace lv::lcu {

std::optional<std::int64_t> integer_value(const Json& value);
// The member `key` of `object` as an integer value; none when `object` is no object.
std::optional<std::int64_t> integer_member(const Json& object, const char* key);
// Summoner ids past the signed range keep their 64-bit pattern (and so read as negative).
std::optional<std::int64_t> summoner_id_member(const Json& object, const char* key);
// The member as text, or nothing when it is missing or not a text.
const std::string* text_member(const Json& object, const char* key);
std::optional<bool> bool_member(const Json& object, const char* key);

// "ownership": {"owned": true}: how the client marks an owned skin or ward skin.
bool owned_by_ownership(const Json& element);

}  // namespace lv::lcu
