#pragma once
// What runs on the main thread for each feed tick: the ALT hot key that makes the panels
// draggable while held, the render pass, and with LUMENVAULT_HUD_PERF on a timing line for every
// 50th drawn frame in logs/hud-perf-<day>.jsonl of the data folder.
#include <atomic>
#include <cstdint>
#include <string>

#include "hud/model/hud_frame.h"

namespace lv::hud {

inline constexpr std::uint32_t VK_MENU = 0x12;
inline constexpr std::uint64_t HUD_PERF_EVERY = 50;

// Frames drawn while timing was on, since the process started; never reset.
inline std::atomic<std::uint64_t> HUD_PERF_FRAME{0};

// Main thread only; the frame is dropped after drawing.
void apply_hud_frame(HudFrame frame);

// The trimmed variable is exactly "1", "on" or "true".
bool hud_perf_enabled();

struct PerfLine {
  std::uint64_t frame = 0;
  std::int64_t paint_us = 0;
  bool repainted = false;
  bool tab = false;
  bool skill = false;
};
// One JSON object and a line feed, keys in the order frame, paint_us, repainted, tab, skill.
std::string perf_line_text(const PerfLine& line);
// Days since 1970-01-01 UTC of the system clock (0 before 1970).
std::int64_t perf_day_number();

}  // namespace lv::hud
