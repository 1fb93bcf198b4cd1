#pragma once
#include "util/result.h"

namespace lv::desktop {

// get_autostart, set_autostart, open_external_url, is_scoreboard_key_held.
Status register_commands();

}  // namespace lv::desktop
