#pragma once
// Registers the HUD's command bodies with the dispatcher.
#include "util/result.h"

namespace lv::hud {

Status register_commands();

}  // namespace lv::hud
