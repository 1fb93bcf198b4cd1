#pragma once
// The bodies of the window and overlay commands.
#include "util/result.h"

namespace lv::windows {

Status register_commands();

}  // namespace lv::windows
