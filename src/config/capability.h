#pragma once
// Per-window grants of the shell's built-in commands ("plugin:<family>|<name>"). The program's
// own dispatcher commands are not gated here.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace lv::config {

struct ApplicationContext;

// A built-in command family as the shell defines it: its commands and its default set.
struct PermissionManifest {
  std::string family;  // "window", "updater", ...
  std::vector<std::string> commands;
  std::vector<std::string> default_set;
};

// How the program's one capability is written: the windows it applies to and the permission
// names ("window:default", "window:allow-set-size", "updater:default") it grants.
struct CapabilityConfig {
  std::string identifier;
  std::string description;
  bool local_only = true;
  std::vector<std::string> windows;
  std::vector<std::string> permissions;
};

struct CommandGrant {
  bool local_only = true;
  std::vector<std::string> windows;  // exact labels, no wildcards
};

// Command key -> grants. Resolved once, never changed.
struct ResolvedCapability {
  std::map<std::string, std::vector<CommandGrant>, std::less<>> grants;
};

// The 12 window labels the capability names.
const std::vector<std::string>& granted_window_labels();
const std::vector<PermissionManifest>& builtin_permission_manifests();
CapabilityConfig main_capability_config();
// Fails on a permission name that no manifest defines.
lv::Result<ResolvedCapability> resolve_capability(const CapabilityConfig& config,
                                                  const std::vector<PermissionManifest>& manifests);

lv::Status check_builtin_command(const ResolvedCapability& capability, std::string_view command_key,
                                 std::string_view window_label, bool local_origin);
// Refusal text: "Command " + key + " not allowed by ACL".
lv::Status check_builtin_command(const ApplicationContext& context, std::string_view command_key,
                                 std::string_view window_label, bool local_origin);

}  // namespace lv::config
