#pragma once
// Registers the command that reports whether the HUD can be shown over the game's present mode.
#include "util/result.h"

namespace lv::hud {

Status register_game_window_commands();

}  // namespace lv::hud
