/*
 * Reads one value at a time from parsed client JSON and answers with nothing, a null pointer or
 * false when a member is missing or of another type, so callers need no type check of their own.
 */
#include "lcu/json_read.h"

#include <limits>

namespace lv::lcu {

std::optional<std::int64_t> integer_value(const Json& value) {
  // The unsigned case comes first because is_number_integer is true for it too, and reading it
  // straight as signed would wrap values past 9223372036854775807.
  if (value.is_number_unsigned()) {
    const auto unsigned_value = value.get<std::uint64_t>();
    if (unsigned_value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(unsigned_value);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

std::optional<std::int64_t> integer_member(const Json& object, const char* key) {
  const Json* member = find_member(object, key);
  return member == nullptr ? std::nullopt : integer_value(*member);
}

std::optional<std::int64_t> summoner_id_member(const Json& object, const char* key) {
  const Json* member = find_member(object, key);
  if (member == nullptr) return std::nullopt;
  // Here 18446744073709551615 becomes -1, where integer_value would give nothing.
  if (member->is_number_unsigned()) return static_cast<std::int64_t>(member->get<std::uint64_t>());
  return integer_value(*member);
}

const std::string* text_member(const Json& object, const char* key) {
  const Json* member = find_member(object, key);
  if (member == nullptr || !member->is_string()) return nullptr;
  return member->get_ptr<const std::string*>();
}

std::optional<bool> bool_member(const Json& object, const char* key) {
  const Json* member = find_member(object, key);
  if (member == nullptr || !member->is_boolean()) return std::nullopt;
  return member->get<bool>();
}

bool owned_by_ownership(const Json& element) {
  const Json* ownership = find_member(element, "ownership");
  // A missing or non-boolean "owned" gives an empty optional, which does not equal true.
  return ownership != nullptr && bool_member(*ownership, "owned") == true;
}

}  // namespace lv::lcu
