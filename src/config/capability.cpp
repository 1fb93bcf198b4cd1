/*
 * Decides which built-in commands a window may call. Manifests list the commands of each family,
 * and the main capability names permissions from them together with the window labels they apply
 * to. Resolving expands each permission into grants keyed by "plugin:<family>|<command>", and a
 * call is checked against those grants alone. The manifests therefore have to exist before
 * resolving, and resolving has to finish before the first check.
 */
#include "config/capability.h"

#include <algorithm>

#include "config/application_context.h"

namespace lv::config {

namespace {

using Names = std::vector<std::string>;

// Takes `first` by value and extends that copy, so the caller's list stays as it was; manifest()
// relies on this to use default_set again afterwards.
Names joined(Names first, const Names& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The command list is the default set followed by the other commands, so a default command can
// also be granted singly through its "allow-" name. Commands passed only as other_commands are not
// covered by "<family>:default".
PermissionManifest manifest(std::string family, Names default_set, const Names& other_commands) {
  return PermissionManifest{std::move(family), joined(default_set, other_commands), default_set};
}

std::vector<PermissionManifest> make_manifests() {
  std::vector<PermissionManifest> manifests;
  manifests.push_back(manifest("app",
                               {"bundle_type", "identifier", "name", "register_listener", "remove_listener",
                                "supports_multiple_windows", "version", "shell_version"},
                               {"app_show", "app_hide", "set_app_theme", "default_window_icon",
                                "fetch_data_store_identifiers", "remove_data_store", "set_dock_visibility"}));
  // With an empty last list, "event:default" covers the whole family.
  manifests.push_back(manifest("event", {"emit", "emit_to", "listen", "unlisten"}, {}));
  manifests.push_back(manifest("image", {"from_bytes", "from_path", "new", "rgba", "size"}, {}));
  manifests.push_back(manifest(
      "menu",
      {"append", "create_default", "get", "insert", "is_checked", "is_enabled", "items", "new", "popup", "prepend",
       "remove", "remove_at", "set_accelerator", "set_as_app_menu", "set_as_help_menu_for_nsapp", "set_as_window_menu",
       "set_as_windows_menu_for_nsapp", "set_checked", "set_enabled", "set_icon", "set_text", "text"},
      {}));
  manifests.push_back(manifest(
      "path",
      {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve", "resolve_directory"}, {}));
  manifests.push_back(manifest("resources", {"close"}, {}));
  manifests.push_back(manifest("tray",
                               {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
                                "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click",
                                "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"},
                               {}));
  manifests.push_back(manifest("webview",
                               {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"},
                               {"create_webview_window", "create_webview", "webview_close", "webview_hide",
                                "webview_show", "set_webview_position", "set_webview_size", "set_webview_zoom",
                                "set_webview_focus", "set_webview_background_color", "reparent",
                                "clear_all_browsing_data", "print"}));
  manifests.push_back(manifest(
      "window",
      {"activity_name", "available_monitors", "current_monitor", "cursor_position", "get_all_windows",
       "inner_position", "inner_size", "internal_toggle_maximize", "is_always_on_top", "is_closable", "is_decorated",
       "is_enabled", "is_focused", "is_fullscreen", "is_maximizable", "is_maximized", "is_minimizable",
       "is_minimized", "is_resizable", "is_visible", "monitor_from_point", "outer_position", "outer_size",
       "primary_monitor", "scale_factor", "scene_identifier", "theme", "title"},
      {"close", "create", "hide", "show", "set_always_on_top", "set_focus", "set_ignore_cursor_events",
       "set_position", "set_size", "start_dragging", "unminimize", "minimize", "maximize", "unmaximize",
       "toggle_maximize", "center", "destroy", "set_title", "start_resize_dragging", "set_decorations", "set_shadow",
       "set_icon", "set_cursor_icon", "set_cursor_grab", "set_cursor_visible", "set_cursor_position",
       "set_fullscreen", "set_min_size", "set_max_size", "set_size_constraints", "set_skip_taskbar",
       "set_content_protected", "set_progress_bar", "set_badge_count", "set_badge_label", "set_overlay_icon",
       "set_effects", "set_theme", "set_background_color", "set_resizable", "set_enabled", "set_maximizable",
       "set_minimizable", "set_closable", "set_always_on_bottom", "set_visible_on_all_workspaces",
       "request_user_attention"}));
  manifests.push_back(manifest("updater", {"check", "download", "download_and_install", "install"}, {}));
  manifests.push_back(manifest("process", {"exit", "restart"}, {}));
  // main_capability_config() names no autostart permission, so these commands get no grant from it
  // although the family is known.
  manifests.push_back(manifest("autostart", {"enable", "disable", "is_enabled"}, {}));
  return manifests;
}

// Permission names use dashes where commands use underscores: "set_always_on_top" becomes
// "set-always-on-top".
std::string dashed(std::string name) {
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

// "family:default" or "family:allow-<command with dashes>" -> the commands it grants.
lv::Result<Names> commands_of(const std::string& permission, const std::vector<PermissionManifest>& manifests) {
  // "window:allow-set-focus" splits into the family "window" and the rest "allow-set-focus", which
  // yields the single command "set_focus". A text without a colon skips the search and fails as
  // unknown.
  const auto colon = permission.find(':');
  if (colon != std::string::npos) {
    const std::string family = permission.substr(0, colon);
    const std::string rest = permission.substr(colon + 1);
    for (const auto& m : manifests) {
      if (m.family != family) continue;
      if (rest == "default") return m.default_set;
      for (const auto& command : m.commands) {
        // The command is dashed for the comparison instead of undashing the permission, so the
        // name returned is the manifest's own spelling, which later becomes part of the grant key.
        if (rest == "allow-" + dashed(command)) return Names{command};
      }
    }
  }
  // Reached for an unknown family as well as for an unknown command in a known one.
  return lv::fail("unknown permission " + permission);
}

}  // namespace

const std::vector<std::string>& granted_window_labels() {
  // Labels are compared whole, so "overlay" does not cover "overlay-map"; a new window needs its
  // own label here before it can call built-in commands.
  static const std::vector<std::string> labels{"draft",         "loading",       "main",        "meta",
                                               "overlay",       "overlay-map",   "overlay-skill", "overlay-tab",
                                               "overlay-ward",  "patch-notes",   "relics",      "skins"};
  return labels;
}

const std::vector<PermissionManifest>& builtin_permission_manifests() {
  // Built on the first call and kept until the process ends, so the returned reference stays
  // valid.
  static const std::vector<PermissionManifest> manifests = make_manifests();
  return manifests;
}

CapabilityConfig main_capability_config() {
  CapabilityConfig config;
  config.identifier = "main-capability";
  config.description = "Built-in commands for the application's own windows";
  config.local_only = true;
  config.windows = granted_window_labels();
  // "window:default" covers mainly queries, so the commands that move, show, close or otherwise
  // change a window are granted one by one. Each name has to match a manifest, since a single
  // misspelt one makes resolve_capability fail and with it generate_app_context.
  config.permissions = {
      "app:default",
      "event:default",
      "image:default",
      "menu:default",
      "path:default",
      "resources:default",
      "tray:default",
      "webview:default",
      "window:default",
      "window:allow-close",
      "window:allow-create",
      "window:allow-hide",
      "window:allow-show",
      "window:allow-set-always-on-top",
      "window:allow-set-focus",
      "window:allow-set-ignore-cursor-events",
      "window:allow-set-position",
      "window:allow-set-size",
      "window:allow-start-dragging",
      "window:allow-unminimize",
      "webview:allow-create-webview-window",
      "updater:default",
      "process:allow-exit",
      "process:allow-restart",
  };
  return config;
}

lv::Result<ResolvedCapability> resolve_capability(const CapabilityConfig& config,
                                                  const std::vector<PermissionManifest>& manifests) {
  ResolvedCapability resolved;
  for (const auto& permission : config.permissions) {
    // Stops at the first unknown permission and returns its error; the grants gathered so far are
    // dropped.
    auto commands = commands_of(permission, manifests);
    if (!commands.ok()) return std::move(commands).take_error();
    const std::string family = permission.substr(0, permission.find(':'));
    for (const auto& command : *commands) {
      // "window:allow-close" adds a grant under "plugin:window|close". Grants are appended, so a
      // command reached through two permissions has two of them, and the check needs just one to
      // match.
      resolved.grants["plugin:" + family + "|" + command].push_back(CommandGrant{config.local_only, config.windows});
    }
  }
  return resolved;
}

// Refusal is the default: success needs a grant under this exact key that fits both the origin and
// the window label. An unknown command, a label outside the list and a foreign origin all end in
// the same message, so the text does not tell which condition failed.
lv::Status check_builtin_command(const ResolvedCapability& capability, std::string_view command_key,
                                 std::string_view window_label, bool local_origin) {
  if (auto found = capability.grants.find(command_key); found != capability.grants.end()) {
    for (const auto& grant : found->second) {
      // Skips only this grant; a later one for the same command without the local restriction
      // could still allow the call.
      if (grant.local_only && !local_origin) continue;
      if (std::find(grant.windows.begin(), grant.windows.end(), window_label) != grant.windows.end()) return {};
    }
  }
  return lv::fail("Command " + std::string(command_key) + " not allowed by ACL");
}

// Checks against the capability that generate_app_context resolved, so the permission list is not
// expanded again for each call.
lv::Status check_builtin_command(const ApplicationContext& context, std::string_view command_key,
                                 std::string_view window_label, bool local_origin) {
  return check_builtin_command(context.authority.capability, command_key, window_label, local_origin);
}

}  // namespace lv::config
