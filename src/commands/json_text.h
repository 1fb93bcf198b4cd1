#pragma once
// Compact JSON text of a value, the same text as `dump()` with invalid UTF-8 replaced by U+FFFD,
// written in runs: answers can carry a megabyte of archive text, which the library's
// byte-at-a-time escaping turns into several milliseconds per answer.
#include <string>
#include <string_view>

#include "commands/json.h"

namespace lv::commands {

std::string compact_json(const Json& value);
void append_compact_json(const Json& value, std::string& out);
// A JSON string literal of `text`, quotes included.
void append_json_string(std::string_view text, std::string& out);

}  // namespace lv::commands
