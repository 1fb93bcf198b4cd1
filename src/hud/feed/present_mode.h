#pragma once
// The game's present mode, read from its newest renderer log and cached process-wide for a few
// seconds (PRESENT_MODE_CACHE), and the HUD compatibility answer built on it.
#include <asio/awaitable.hpp>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "commands/json.h"

namespace lv::hud {

inline constexpr std::string_view EXCLUSIVE_FULLSCREEN_MODE = "FullscreenExclusive";
// An answer is reused while the whole seconds since it was computed are at most this many.
inline constexpr std::int64_t PRESENT_MODE_REUSE_SECONDS = 4;

// Never fails: every problem reads as no mode. Blocks on the file system and the desktop; from a
// runtime task use detect_present_mode_async.
std::optional<std::string> detect_present_mode();
// detect_present_mode on the blocking pool, resuming on the caller's executor.
asio::awaitable<std::optional<std::string>> detect_present_mode_async();

struct PresentModeInfo {
  std::optional<std::string> present_mode;
  bool exclusive_fullscreen = false;
  bool mode_detection_failed = false;  // no mode although a game window exists
  bool operator==(const PresentModeInfo&) const = default;
};

PresentModeInfo native_hud_compatibility();
// {"presentMode", "exclusiveFullscreen", "modeDetectionFailed"} in that order.
Json present_mode_info_json(const PresentModeInfo& info);

namespace testing {
// An empty function restores the steady clock.
void set_present_mode_clock(std::function<std::chrono::steady_clock::time_point()> clock);
void reset_present_mode_cache();
}  // namespace testing

}  // namespace lv::hud
