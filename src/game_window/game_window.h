#pragma once
// Finds the game's top-level window among the desktop's windows and measures its client area.
// The process's desktop is probed afresh only after it reported a change to what the last found
// answer rests on (the game window and those above it, the foreground window, the stacking list,
// the DPI setting); until then the answer is kept, and a call asks the desktop nothing. Any thread.
#include <optional>
#include <string>
#include <string_view>

#include "commands/json.h"
#include "platform/desktop_query.h"

namespace lv::game_window {

inline constexpr std::string_view GAME_EXECUTABLE_NAME = "League of Legends.exe";
inline constexpr std::string_view GAME_WINDOW_TITLE = "League of Legends (TM) Client";
inline constexpr std::string_view GAME_WINDOW_CLASS = "RiotWindowClass";
inline constexpr double SMALLEST_CLIENT_WIDTH = 640;
inline constexpr double SMALLEST_CLIENT_HEIGHT = 360;
// Longest process image path, in UTF-16 units, that the window probe and the log search accept.
inline constexpr std::size_t PROBE_IMAGE_UNITS = 1024;
inline constexpr std::size_t LOG_SEARCH_IMAGE_UNITS = 2048;

// The game's client area in physical screen pixels.
struct GameWindowRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double scale = 1.0;  // the window's DPI / 96, never below 1
  bool foreground = false;  // found as (or as the owner of) the foreground window
  bool operator==(const GameWindowRect&) const = default;
};

// Nothing when no usable game window exists (or there is no desktop): an ordinary answer. The
// process's desktop, through the kept answer; or this desktop, probed afresh.
std::optional<GameWindowRect> find_game_window_rect();
std::optional<GameWindowRect> find_game_window_rect(platform::DesktopQuery& desktop);

// The last part of the path (split at '\' or '/') is the game's executable, ASCII case ignored.
bool is_game_exe_name(std::string_view path);
// With an image path only its name decides; without one (the process could not be opened), the
// game's class and title both must match, ASCII case ignored.
bool is_game_process_window(const std::optional<std::string>& image_path, std::string_view class_name,
                            std::string_view title);
// The owning process's image path; nothing when it cannot be read or is longer than `limit_units`
// UTF-16 units (it would not fit the query's buffer).
std::optional<std::string> window_process_image(platform::DesktopQuery& desktop, platform::NativeWindow window,
                                                std::size_t limit_units = PROBE_IMAGE_UNITS);
// The first top-level window, topmost first, that is visible, not minimised, at least 640 x 360
// and owned by the game's executable (no class-and-title fallback here).
std::optional<platform::NativeWindow> find_game_window_by_enumeration(platform::DesktopQuery& desktop);

// {"x", "y", "width", "height", "scale", "foreground"} in that order, or null.
Json game_window_rect_json(const std::optional<GameWindowRect>& rect);

namespace testing {
// The next find_game_window_rect() probes the desktop afresh, as after a change.
void forget_kept_answer();
}  // namespace testing

}  // namespace lv::game_window
