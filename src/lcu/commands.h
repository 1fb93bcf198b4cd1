#pragma once
#include "util/result.h"

namespace lv::lcu {

// Registers the client link's read queries with the command dispatcher.
Status register_commands();

}  // namespace lv::lcu
