/*
 * Runs each module's registration function in list order and stops at the first failure, handing
 * that module's error to the caller.
 */
#include "app/command_registration.h"

#include <functional>
#include <vector>

#include "desktop/shell_commands.h"
#include "diag/hud_probe_log.h"
#include "discord/presence_commands.h"
#include "hud/commands/game_window_commands.h"
#include "hud/commands/hud_commands.h"
#include "lcu/commands.h"
#include "live/live_commands.h"
#include "smoke/smoke_commands.h"
#include "store/store_commands.h"
#include "windows/window_commands.h"

// Each module that owns command bodies adds its registration function here.

namespace lv::app {

Status register_all_commands() {
  const std::vector<std::function<Status()>> modules = {
      desktop::register_commands,
      hud::register_commands,
      hud::register_game_window_commands,
      diag::register_commands,
      discord::register_commands,
      lcu::register_commands,
      live::register_commands,
      smoke::register_commands,
      store::register_commands,
      windows::register_commands,
  };
  for (const auto& register_module : modules) {
    // Nothing is undone on failure: if the fourth module fails, the first three have already run
    // and the remaining six are never called, so an error can leave the commands partly
    // registered.
    if (auto registered = register_module(); !registered) return registered;
  }
  return {};
}

}  // namespace lv::app
