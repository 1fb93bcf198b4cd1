#include "smoke/smoke_commands.h"

#include "commands/registry.h"
#include "smoke/release_smoke_guard.h"

namespace lv::smoke {

Status register_commands() {
  using namespace lv::commands;
  return add_sync("release_smoke_enabled", args(),
                  [](const Caller&) -> Result<Json> { return Json(release_smoke_enabled()); });
}

}  // namespace lv::smoke
