#pragma once
// The lines the command tools read ("<command> [<json args>]"), checked as the page bridge checks a
// page's message: a record's field given twice is refused, not silently reduced to its last value.
#include <string>
#include <string_view>

#include "commands/json.h"
#include "util/result.h"

namespace lv::commands {

struct CommandLine {
  std::string name;
  Json args;
};

// The arguments of `command` from their JSON text. Text that is not JSON fails with
// "<tool>: the arguments are not valid JSON".
Result<Json> read_command_arguments(std::string_view command, std::string_view text, std::string_view tool);

// Splits `line` at its first blank; a line without argument text gives the arguments {}.
Result<CommandLine> read_command_line(std::string_view line, std::string_view tool);

}  // namespace lv::commands
