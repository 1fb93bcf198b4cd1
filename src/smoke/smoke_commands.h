#pragma once
#include "util/result.h"

namespace lv::smoke {

// Registers the self-test commands whose bodies live here.
Status register_commands();

}  // namespace lv::smoke
