/*
 * Splits a tool's input line into a command name and JSON arguments: read_command_line cuts the
 * line and passes the rest to read_command_arguments for checking.
 */
#include "commands/command_line.h"

#include "commands/repeated_keys.h"

namespace lv::commands {

Result<Json> read_command_arguments(std::string_view command, std::string_view text, std::string_view tool) {
  // Exceptions are off, so broken text gives a discarded value. Repeats are looked for in the
  // text, as the parsed object no longer shows them.
  Json payload = Json::parse(text, nullptr, false);
  if (payload.is_discarded()) return fail(std::string(tool) + ": the arguments are not valid JSON");
  // The arguments object is the root here; in a page's message it is the member "args".
  if (auto repeated = repeated_field_error(command, repeated_keys(text), "")) return fail(std::move(*repeated));
  return payload;
}

Result<CommandLine> read_command_line(std::string_view line, std::string_view tool) {
  const std::size_t gap = line.find(' ');
  // Without a blank, gap is npos and the whole line becomes the name.
  CommandLine read{std::string(line.substr(0, gap)), Json::object()};
  if (gap == std::string_view::npos) return read;
  const std::string_view rest = line.substr(gap + 1);
  if (rest.find_first_not_of(' ') == std::string_view::npos) return read;
  auto args = read_command_arguments(read.name, rest, tool);
  if (!args) return std::move(args).take_error();
  read.args = std::move(*args);
  return read;
}

}  // namespace lv::commands
