/*
 * Takes one frame through the ALT check and the render pass, and measures the pass when timing is
 * on. The ALT state is updated before drawing, so the pass already sees the current value. With
 * timing on, each call raises a shared counter, and that counter decides which measurements are
 * appended to the day's file.
 */
#include "hud/render/frame_application.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "hud/render/panel_windows.h"
#include "hud/render/render_pass.h"
#include "hud/state/hud_state.h"
#include "platform/key_state.h"
#include "util/env.h"
#include "util/paths.h"

namespace lv::hud {
namespace {

void track_alt_key(const HudFrame& frame) {
  if (is_hidden_frame(frame)) {
    // A hidden frame counts as ALT released. The exchange returns the old value, so the mode is
    // applied again only if the key had been held.
    if (HUD_ALT_HELD.exchange(false)) apply_calibration_mode();
    return;
  }
  const bool down = platform::is_virtual_key_down(VK_MENU);
  // Acts on the change alone: holding the key over many ticks applies the mode once.
  if (HUD_ALT_HELD.exchange(down) != down) apply_calibration_mode();
}

// Every failure skips the line without a word: timing must never disturb drawing.
void append_perf_line(const PerfLine& line) {
  const std::optional<std::filesystem::path> data = paths::data_folder();
  if (!data) return;
  const std::filesystem::path folder = *data / "logs";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return;
  const std::filesystem::path file = folder / ("hud-perf-" + std::to_string(perf_day_number()) + ".jsonl");
  // Append mode creates the day's file when it is missing and keeps earlier lines; binary mode
  // leaves the line feed as it is.
  std::FILE* out = std::fopen(file.c_str(), "ab");
  if (out == nullptr) return;
  const std::string text = perf_line_text(line);
  (void)std::fwrite(text.data(), 1, text.size(), out);
  (void)std::fclose(out);
}

const char* json_bool(bool value) { return value ? "true" : "false"; }

}  // namespace

bool hud_perf_enabled() {
  return env::value_is_one_of("LUMENVAULT_HUD_PERF", {"1", "on", "true"});
}

std::string perf_line_text(const PerfLine& line) {
  return "{\"frame\":" + std::to_string(line.frame) + ",\"paint_us\":" + std::to_string(line.paint_us) +
         ",\"repainted\":" + json_bool(line.repainted) + ",\"tab\":" + json_bool(line.tab) +
         ",\"skill\":" + json_bool(line.skill) + "}\n";
}

std::int64_t perf_day_number() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  // Whole days by integer division: 172799 seconds is still day 1 and 172800 is day 2.
  const auto days = std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count() / 86400;
  return days < 0 ? 0 : days;
}

void apply_hud_frame(HudFrame frame) {
  track_alt_key(frame);
  if (!hud_perf_enabled()) {
    (void)render_hud(frame);
    return;
  }
  // The steady clock does not jump when the system time is set, so the duration cannot turn
  // negative.
  const auto start = std::chrono::steady_clock::now();
  const bool repainted = render_hud(frame);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // Returns the count before the increment, so calls 0, 50 and 100 are written. Calls that
  // repainted nothing are counted as well.
  const std::uint64_t n = HUD_PERF_FRAME.fetch_add(1);
  if (n % HUD_PERF_EVERY != 0) return;
  append_perf_line({n, std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count(), repainted,
                    frame.tab_visible, frame.skill_text.has_value()});
}

}  // namespace lv::hud
