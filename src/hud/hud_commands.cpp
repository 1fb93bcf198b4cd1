/*
 * Registers one command that reports whether the native HUD is enabled and one that switches its
 * force mode; if the first registration fails, its status is returned and the second is not
 * attempted.
 */
#include "hud/hud_commands.h"

#include "commands/registry.h"
#include "hud/hud_state.h"
#include "smoke/release_smoke_guard.h"

namespace lv::hud {

using commands::arg;
using commands::args;
using commands::Caller;

namespace kind = commands::kind;

Status register_commands() {
  if (auto added = commands::add_sync("native_hud_enabled", args(),
                                      [](const Caller&) -> Result<Json> { return Json(native_hud_enabled()); });
      !added)
    return added;
  // Only this command changes state, so it alone is registered with the read-only guard.
  return commands::add_sync(
      "set_native_hud_force", args(arg<kind::Bool>("on")),
      [](const Caller&, bool on) -> Result<Json> {
        set_native_hud_force(on);
        return Json(nullptr);
      },
      [] { return smoke::release_smoke_read_only_guard(); });
}

}  // namespace lv::hud
