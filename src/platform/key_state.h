#pragma once
// Whether a key is down right now, whichever window has the focus. Keys are named by Windows
// virtual-key codes, which is how the game's bindings are stored and compared across the program.
#include <cstdint>
#include <functional>

namespace lv::platform {

bool is_virtual_key_down(std::uint32_t virtual_key);

namespace testing {
// Answers key questions with `keys` in place of the display until called with an empty function.
void set_key_state(std::function<bool(std::uint32_t)> keys);
// The requests the key watch has sent to the X server so far.
std::uint64_t key_state_requests_sent();
}  // namespace testing

}  // namespace lv::platform
