/*
 * Registers two synchronous commands, one telling whether the self-test mode is on and one feeding
 * a surface's snapshot into the verdict; if the first cannot be added, the second is not tried.
 */
#include "smoke/smoke_commands.h"

#include "commands/registry.h"
#include "shell/shell.h"
#include "smoke/release_smoke_guard.h"
#include "smoke/release_smoke_verdict.h"

namespace lv::smoke {

Status register_commands() {
  using namespace lv::commands;
  if (auto added = add_sync("release_smoke_enabled", args(),
                            [](const Caller&) -> Result<Json> { return Json(release_smoke_enabled()); });
      !added)
    return added;
  return add_sync("release_smoke_report", args(arg<kind::Text>("surface"), arg<SnapshotKind>("snapshot")),
                  [](const Caller& caller, std::string surface, ReleaseSmokeSnapshot snapshot) -> Result<Json> {
                    // The shell's clean exit: run event, windows closed, runtime stopped, code 0.
                    const auto exit_after_pass = [shell = caller.shell] {
                      // A caller without a shell still gets its report judged; only the exit is
                      // skipped.
                      if (shell != nullptr) shell->exit(0);
                    };
                    auto accepted =
                        accept_release_smoke_report(caller.window_label, surface, std::move(snapshot), exit_after_pass);
                    if (!accepted) return std::move(accepted).take_error();
                    // A null answer means accepted, not passed: a round that is still running
                    // returns the same.
                    return Json();
                  });
}

}  // namespace lv::smoke
