/*
 * Sends each page request down one of two paths, chosen by the form of its command name. Built-in
 * keys need a grant and then a body in the table; other names need the app's own origin and then a
 * handler that takes them. Each refusal is sent as a failed reply.
 */
#include "shell/command_router.h"

#include "config/capability.h"

namespace lv::shell {

std::string not_allowed_by_acl(std::string_view key) { return "Command " + std::string(key) + " not allowed by ACL"; }

std::string not_supported_on_platform(std::string_view key) {
  return std::string(key) + " is not supported on this platform";
}

// The context is kept by reference and must outlive the router.
CommandRouter::CommandRouter(const config::ApplicationContext& context, CommandHandler handler)
    : context_(context), handler_(std::move(handler)), builtins_(core_builtin_commands()) {}

// When two plugins bring the same key, the one added last wins.
void CommandRouter::add_builtins(const BuiltinTable& commands) {
  for (const auto& [key, body] : commands) builtins_.insert_or_assign(key, body);
}

void CommandRouter::route(Shell& shell, const std::string& window_label, bool local_origin, PageMessage message,
                          commands::Reply reply) const {
  if (is_builtin_key(message.cmd)) {
    // The grant comes before the lookup, so a key without one gets the grant's error whether or
    // not a body exists.
    if (auto granted = config::check_builtin_command(context_, message.cmd, window_label, local_origin); !granted) {
      reply(std::move(granted).take_error());
      return;
    }
    const auto body = builtins_.find(message.cmd);
    if (body == builtins_.end()) {
      reply(fail(not_supported_on_platform(message.cmd)));
      return;
    }
    body->second(shell, BuiltinCall{message.cmd, window_label, std::move(message.args)}, std::move(reply));
    return;
  }
  // Program commands carry no grant of their own: only the app's own pages may call them.
  if (!local_origin) {
    reply(fail(not_allowed_by_acl(message.cmd)));
    return;
  }
  const std::string name = message.cmd;
  // The reply is copied, as the next line needs it when no handler takes the command. A handler
  // that returns false must therefore not have replied.
  commands::CommandRequest request{name, std::move(message.args), commands::Caller{window_label, &shell}, reply};
  if (!handler_ || !handler_(request)) reply(fail(commands::command_not_found(name)));
}

}  // namespace lv::shell
