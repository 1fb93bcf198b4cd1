#pragma once
// The renderer's status lines in hud-debug.log: "<unix seconds> renderer: <message>". A line is
// dropped when its status code equals the code of the previous accepted line, whatever the
// message. This writer keeps its own lock and memory, apart from diag::append_hud_debug_log.
#include <string_view>

namespace lv::hud {

void append_hud_render_log(std::string_view code, std::string_view message);

namespace testing {
// A fresh log file has no previous line: its first status is written whatever came before.
void forget_last_render_code();
}  // namespace testing

}  // namespace lv::hud
