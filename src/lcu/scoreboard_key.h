#pragma once
// The Windows virtual-key code of the game's hold-scoreboard binding. Header-only so any module
// can read it without linking the client link: written by the HUD-settings refresh, read by the
// HUD and the key-state command. A reader sees either the old or the new code.
#include <atomic>
#include <cstdint>

namespace lv::lcu {

inline constexpr std::uint32_t DEFAULT_SCOREBOARD_KEY = 9;  // Tab

inline std::atomic<std::uint32_t> SCOREBOARD_KEY{DEFAULT_SCOREBOARD_KEY};

}  // namespace lv::lcu
