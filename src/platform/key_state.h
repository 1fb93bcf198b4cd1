#pragma once
// Whether a key is down right now, whichever window has the focus. Keys are named by Windows
// virtual-key codes, which is how the game's bindings are stored and compared across the program.
#include <cstdint>

namespace lv::platform {

bool is_virtual_key_down(std::uint32_t virtual_key);

}  // namespace lv::platform
