#pragma once
// nlohmann keeps the last of two equal keys in an object without a word; a strict record reader
// needs to know. This scans the text itself, before it becomes a value.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lv::commands {

struct RepeatedKey {
  // The object keys leading to the object that repeats `key`; array elements add nothing.
  std::vector<std::string> path;
  std::string key;
};

// Every key that appears again in the same object, in text order; a text that is not valid JSON
// gives those met before the fault (the parser reports the fault on its own).
std::vector<RepeatedKey> repeated_keys(std::string_view json_text);

// The argument error for the first key repeated directly inside an argument's value (a record's
// field given twice). The arguments object is the root's member `arguments_key`, or the root itself
// when that is empty. None when no repeat lies there; repeats deeper down stay with the value, the
// last one winning.
std::optional<std::string> repeated_field_error(std::string_view command, const std::vector<RepeatedKey>& repeats,
                                                std::string_view arguments_key);

}  // namespace lv::commands
