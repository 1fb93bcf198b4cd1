#pragma once
#include "util/result.h"

namespace lv::lcu {

// Registers every command of the client link with the command dispatcher.
Status register_commands();

}  // namespace lv::lcu
