#pragma once
// Reading one member of a document whose shape is not trusted.
#include <string_view>

#include "commands/json.h"

namespace lv {

// The member `key` of `object`, or nothing when `object` is no object or has no such key.
inline const Json* find_member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

}  // namespace lv
