#include "hud/commands/game_window_commands.h"

#include "commands/registry.h"
#include "hud/feed/present_mode.h"

namespace lv::hud {

// It only reads, so the self-test mode answers it like any other run.
Status register_game_window_commands() {
  return commands::add_sync("get_native_hud_compatibility", commands::args(),
                            [](const commands::Caller&) -> Result<Json> {
                              return present_mode_info_json(native_hud_compatibility());
                            });
}

}  // namespace lv::hud
