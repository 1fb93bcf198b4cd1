#pragma once
#include "util/result.h"

namespace lv::discord {

// Registers update_discord_presence and clear_discord_presence with the dispatcher.
Status register_commands();

}  // namespace lv::discord
