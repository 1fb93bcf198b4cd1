#pragma once
// The contract between the web interface and the native side: every command the dispatcher
// accepts, how it runs, what it reads and which module owns its body.
#include <span>
#include <string_view>

namespace lv::commands {

enum class Run { sync, async };

struct CommandEntry {
  std::string_view name;
  Run run;
  // Argument keys and kinds in read order, as documentation and for the table test;
  // "app" and "window" are injected by the shell.
  std::string_view arguments;
  std::string_view owner;
};

std::span<const CommandEntry> command_table();
const CommandEntry* find_command(std::string_view name);

}  // namespace lv::commands
