#pragma once
#include "util/result.h"

namespace lv::lcu {

// Registers the loadout imports and the item-set read-back with the command dispatcher.
Status register_import_commands();

}  // namespace lv::lcu
