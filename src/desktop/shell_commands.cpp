/*
 * Makes autostart, outbound links and the scoreboard key available as named commands. The handlers
 * wrap the results of the underlying code as JSON and pass its errors on unchanged. Autostart and
 * key-state handlers ask about release-smoke mode before anything else, so a smoke run gets a
 * fixed answer or the guard's refusal there.
 */
#include "desktop/shell_commands.h"

#include <filesystem>

#include "commands/registry.h"
#include "desktop/autostart.h"
#include "desktop/external_links.h"
#include "lcu/scoreboard_key.h"
#include "platform/key_state.h"
#include "smoke/release_smoke_guard.h"
#include "util/paths.h"

namespace lv::desktop {
namespace {

using commands::Caller;
using commands::arg;
using commands::args;
namespace kind = commands::kind;

// The path the program was started from: after an update /proc/self/exe names the replaced file.
Result<std::filesystem::path> running_executable() {
  const auto& path = paths::startup_executable();
  if (path.empty()) return fail("autostart unavailable: the program's own path is unknown");
  return path;
}

Result<Json> get_autostart(const Caller&) {
  if (smoke::release_smoke_enabled()) return Json(false);
  auto entry = autostart_entry_path();
  if (!entry) return std::move(entry).take_error();
  auto enabled = autostart_enabled(*entry);
  if (!enabled) return std::move(enabled).take_error();
  return Json(*enabled);
}

Result<Json> set_autostart(const Caller&, bool enabled) {
  if (auto allowed = smoke::release_smoke_read_only_guard(); !allowed) return std::move(allowed).take_error();
  // Entry path and program path are both settled before the change, so an error in either leaves
  // the autostart entry as it was.
  auto entry = autostart_entry_path();
  if (!entry) return std::move(entry).take_error();
  auto executable = running_executable();
  if (!executable) return std::move(executable).take_error();
  if (auto changed = set_autostart_enabled(*entry, enabled, *executable); !changed) return std::move(changed).take_error();
  return Json();
}

Result<Json> open_external_url(const Caller&, std::string url) {
  // No time limit applies here, unlike OutsideLinkOpener; only the site policy decides.
  if (auto opened = open_allowed_link(configured_link_policy(), url); !opened) return std::move(opened).take_error();
  return Json();
}

Result<Json> is_scoreboard_key_held(const Caller&) {
  if (smoke::release_smoke_enabled()) return Json(false);
  // The key is loaded anew on each call, so a changed binding counts from the next call on.
  return Json(platform::is_virtual_key_down(lcu::SCOREBOARD_KEY.load()));
}

}  // namespace

Status register_commands() {
  // The braced list is built before the loop starts, so all four registrations are attempted even
  // when an early one fails; the loop then returns the first failure in list order.
  for (auto registered : {
           commands::add_sync("get_autostart", args(), get_autostart),
           commands::add_sync("set_autostart", args(arg<kind::Bool>("enabled")), set_autostart),
           commands::add_sync("open_external_url", args(arg<kind::Text>("url")), open_external_url),
           commands::add_sync("is_scoreboard_key_held", args(), is_scoreboard_key_held),
       }) {
    if (!registered) return registered;
  }
  return {};
}

}  // namespace lv::desktop
