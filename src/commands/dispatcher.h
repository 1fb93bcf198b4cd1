#pragma once
// One handler for every page request: matches the command name exactly, reads the arguments by
// their camelCase keys before the body runs, and answers each request exactly once.
#include <functional>
#include <optional>
#include <string>

#include "commands/json.h"
#include "util/result.h"

namespace lv::shell {
class Shell;
}

namespace lv::commands {

// What the shell knows about the sender; injected into bodies that need it (`app`, `window`).
struct Caller {
  std::string window_label;
  shell::Shell* shell = nullptr;
};

using Reply = std::function<void(Result<Json>)>;

struct CommandRequest {
  std::string name;
  // Absent when the page sent a raw byte payload, which no command accepts.
  std::optional<Json> payload;
  Caller caller;
  Reply reply;
};

// True when the name is one of the registered commands (the request is then answered later:
// synchronous bodies on the one command thread, in arrival order, asynchronous ones as tasks on
// the runtime); false otherwise, with the request untouched so the shell can answer
// "Command <name> not found".
bool dispatch_command(CommandRequest& request);

// "Command <name> not found", the shell's own answer for a name nobody handles.
std::string command_not_found(std::string_view name);

}  // namespace lv::commands
