#pragma once
// hud-debug.log and lcu-debug.log: quiet writers that never fail their caller, drop a message equal
// to the previous one and start the file anew past DEBUG_LOG_MAX_BYTES.
#include <cstdint>
#include <string_view>

namespace lv::diag {

inline constexpr std::uintmax_t DEBUG_LOG_MAX_BYTES = 262144;

void append_hud_debug_log(std::string_view message);
// Two-argument form: `key` decides what counts as a repeat, `line` is what is written.
void append_hud_debug_log(std::string_view key, std::string_view line);
void append_lcu_debug_log(std::string_view message);

namespace testing {
// Forgets the previous line of both logs, so the next message is written whatever it is.
void forget_previous_debug_lines();
}  // namespace testing

}  // namespace lv::diag
