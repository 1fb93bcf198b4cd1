#pragma once
// The live-data commands: get_live_hud_data (the whole snapshot), get_live_overlay_data (the
// local player's view) and get_live_game_roster (every player).
#include "util/result.h"

namespace lv::live {

Status register_commands();

}  // namespace lv::live
