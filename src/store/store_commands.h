#pragma once
// Registers the archive, marks and static-data cache commands with the dispatcher.
#include "util/result.h"

namespace lv::store {

Status register_commands();

}  // namespace lv::store
