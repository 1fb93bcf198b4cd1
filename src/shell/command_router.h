#pragma once
// Where a page request goes: built-in keys through the window grants to their bodies, program
// commands to the command handler; pages of other origins reach neither.
#include <map>
#include <string>

#include "shell/bridge_protocol.h"
#include "shell/shell.h"

namespace lv::shell {

using BuiltinTable = std::map<std::string, BuiltinCommand, std::less<>>;

// The shell's own built-in bodies (window, webview, event, process and app families).
BuiltinTable core_builtin_commands();

class CommandRouter {
 public:
  CommandRouter(const config::ApplicationContext& context, CommandHandler handler);

  // Bodies given by plugins; a key already present is replaced.
  void add_builtins(const BuiltinTable& commands);

  // Main thread. `reply` is called exactly once, now or later from any thread.
  void route(Shell& shell, const std::string& window_label, bool local_origin, PageMessage message,
             commands::Reply reply) const;

 private:
  const config::ApplicationContext& context_;
  CommandHandler handler_;
  BuiltinTable builtins_;
};

// "Command <key> not allowed by ACL".
std::string not_allowed_by_acl(std::string_view key);
// "<key> is not supported on this platform".
std::string not_supported_on_platform(std::string_view key);

}  // namespace lv::shell
