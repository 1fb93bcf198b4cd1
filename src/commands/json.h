#pragma once
// Results keep the key order their records give, so the command surface speaks ordered JSON.
#include <nlohmann/json.hpp>
#include <string_view>

namespace lv {
using Json = nlohmann::ordered_json;

// The member `key` of `object`, or nothing when `object` is no object or has no such key.
inline const Json* find_member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}
}
