/*
 * Answers which present mode the game runs in, going from its window to its executable, to the log
 * folders and to the newest log. One mutex-guarded cache serves all callers, so repeated questions
 * within the reuse window skip that whole search. The compatibility answer is built on the same
 * lookup and looks for a window only when no mode was found.
 */
#include "hud/feed/present_mode.h"

#include <mutex>

#include "game_window/game_window.h"
#include "hud/feed/game_logs.h"
#include "platform/desktop_query.h"
#include "runtime/runtime.h"
#include "util/ascii.h"
#include "util/locked.h"
#include "util/replaceable_clock.h"
#include "util/reused.h"

namespace lv::hud {
namespace {

using Clock = std::chrono::steady_clock;

ReplaceableClock& clock() {
  static ReplaceableClock instance;
  return instance;
}

// Goes through clock() at each call, so a replacement set after the cache was built still reaches
// it.
Clock::time_point monotonic_now() { return clock().now(); }

Locked<Reused<std::optional<std::string>>>& PRESENT_MODE_CACHE() {
  static Locked<Reused<std::optional<std::string>>> cache(monotonic_now);
  return cache;
}

// The two optionals mean different things: an empty outer one says there is nothing to reuse or
// the lock was not obtained, while an empty inner one is a remembered "no mode".
std::optional<std::optional<std::string>> cached_mode() {
  auto guard = PRESENT_MODE_CACHE().lock();
  if (!guard) return std::nullopt;
  return (*guard)->fresh(ReuseWindow::at_most(PRESENT_MODE_REUSE_SECONDS));
}

void store_mode(const std::optional<std::string>& mode) {
  if (auto guard = PRESENT_MODE_CACHE().lock()) (*guard)->keep(mode);
}

// The running game's executable, found through its window as the enumeration finds it.
std::optional<std::string> running_game_image() {
  // Stays empty when the desktop query does not run the callback or no game window is found; the
  // search then relies on the fixed install folders.
  std::optional<std::string> image;
  platform::with_desktop([&](platform::DesktopQuery& desktop) {
    if (const auto window = game_window::find_game_window_by_enumeration(desktop))
      image = game_window::window_process_image(desktop, *window, game_window::LOG_SEARCH_IMAGE_UNITS);
  });
  return image;
}

bool game_window_exists() {
  bool found = false;
  platform::with_desktop([&](platform::DesktopQuery& desktop) {
    found = game_window::find_game_window_by_enumeration(desktop).has_value();
  });
  return found;
}

}  // namespace

std::optional<std::string> detect_present_mode() {
  // The cache lock is held only to read or store: two callers may scan at once, the later store wins.
  if (auto cached = cached_mode()) return *cached;
  std::optional<std::string> mode;
  if (const auto log = newest_renderer_log(game_log_folder_candidates(running_game_image())))
    mode = present_mode_in_log(*log);
  // A missing mode is stored too, so without a log the folders are not scanned again on every
  // call.
  store_mode(mode);
  return mode;
}

asio::awaitable<std::optional<std::string>> detect_present_mode_async() {
  auto detect = [] { return detect_present_mode(); };
  co_return co_await runtime::run_blocking(std::move(detect));
}

PresentModeInfo native_hud_compatibility() {
  PresentModeInfo info;
  info.present_mode = detect_present_mode();
  // The presence test must come first, as it guards the dereference. Case is ignored in the
  // comparison.
  info.exclusive_fullscreen = info.present_mode && ascii::equals_ignoring_case(*info.present_mode, EXCLUSIVE_FULLSCREEN_MODE);
  // The second operand runs only without a mode, which spares a window enumeration otherwise. No
  // mode and no window is not a failure: there is simply no game to ask about.
  info.mode_detection_failed = !info.present_mode && game_window_exists();
  return info;
}

Json present_mode_info_json(const PresentModeInfo& info) {
  Json out = Json::object();
  // An absent mode is written as null, so the key is present either way.
  out["presentMode"] = info.present_mode ? Json(*info.present_mode) : Json(nullptr);
  out["exclusiveFullscreen"] = info.exclusive_fullscreen;
  out["modeDetectionFailed"] = info.mode_detection_failed;
  return out;
}

namespace testing {

// Swaps only the time source; an answer already cached stays until it ages out by the new clock or
// reset_present_mode_cache drops it.
void set_present_mode_clock(std::function<Clock::time_point()> replacement) {
  clock().replace(std::move(replacement));
}

void reset_present_mode_cache() {
  if (auto guard = PRESENT_MODE_CACHE().lock()) (*guard)->forget();
}

}  // namespace testing

}  // namespace lv::hud
