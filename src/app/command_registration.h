#pragma once
#include "util/result.h"

namespace lv::app {

// Registers every command body that exists in this build with the dispatcher. Called once at
// start-up (and by lv-invoke and the integration tests).
Status register_all_commands();

}  // namespace lv::app
