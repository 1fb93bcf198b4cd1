/*
 * Fetches the game settings and input settings from the League client as JSON, reduces them to
 * GameHudSettings and one key code, and remembers both. fetch_hud_settings answers from a locked
 * cache while the stored value is fresh; otherwise it reads the client, falls back to the last
 * available settings, and stores the outcome. The key code takes a separate path:
 * parse_key_binding turns the binding text into a number that goes into SCOREBOARD_KEY, not into
 * the cache.
 */
#include "lcu/hud_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "commands/json_member.h"
#include "diag/debug_log.h"
#include "lcu/clock.h"
#include "lcu/http_client.h"
#include "lcu/resolve.h"
#include "lcu/scoreboard_key.h"
#include "lcu/testing.h"
#include "util/locked.h"
#include "util/reused.h"
#include "util/utf8.h"

namespace lv::lcu {
namespace {

constexpr std::int64_t AVAILABLE_REUSE_SECONDS = 15;
constexpr std::int64_t UNAVAILABLE_REUSE_SECONDS = 5;

Locked<Reused<GameHudSettings>>& hud_settings_cache() {
  static Locked<Reused<GameHudSettings>> HUD_SETTINGS_CACHE(monotonic_now);
  return HUD_SETTINGS_CACHE;
}

// Judged from the stored value itself, so an unavailable result is retried sooner than an
// available one.
ReuseWindow settings_window(const GameHudSettings& settings) {
  return ReuseWindow::under(settings.available ? AVAILABLE_REUSE_SECONDS : UNAVAILABLE_REUSE_SECONDS);
}

// A missing, non-numeric or non-finite value becomes 1.0 before clamping. The finite check has to
// come first because std::clamp lets NaN through. With the MinimapScale bounds 0.1 to 4.0, a
// stored 0 reads as 0.1 and a 9 as 4.0.
double scale_member(const Json& section, const char* key, double low, double high) {
  double value = 1.0;
  if (const Json* found = find_member(section, key); found && found->is_number()) value = found->get<double>();
  if (!std::isfinite(value)) value = 1.0;
  return std::clamp(value, low, high);
}

bool bool_member(const Json& section, const char* key) {
  const Json* found = find_member(section, key);
  return found != nullptr && found->is_boolean() && found->get<bool>();
}

// The game writes WindowMode as an integer (0, 1, 2) or, in some versions, as a boolean.
std::int64_t window_mode_member(const Json& section) {
  const Json* found = find_member(section, "WindowMode");
  if (found == nullptr) return 2;
  if (found->is_boolean()) return found->get<bool>() ? 1 : 0;
  // Tested before the signed case because is_number_integer is also true for unsigned values.
  // Anything above the int64 maximum would turn negative in the cast, so it falls back to 2, as do
  // fractions, text and a missing member.
  if (found->is_number_unsigned()) {
    const auto value = found->get<std::uint64_t>();
    return value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? static_cast<std::int64_t>(value)
               : 2;
  }
  if (found->is_number_integer()) return found->get<std::int64_t>();
  return 2;
}

std::string_view strip_trailing_brackets(std::string_view token) {
  while (!token.empty() && token.back() == ']') token.remove_suffix(1);
  return token;
}

// Expects a lowercased token: "f5" gives 111 + 5 = 116. One sign after the "f" is tolerated while
// parsing, so "f+5" also gives 116, while "f-5" is refused by the range check below.
std::optional<std::uint32_t> function_key(std::string_view token) {
  if (token.size() < 2 || token.front() != 'f') return std::nullopt;
  std::string_view number = token.substr(1);
  if (number.front() == '+' || number.front() == '-') number.remove_prefix(1);
  if (number.empty()) return std::nullopt;
  const bool negative = token[1] == '-';
  std::uint64_t value = 0;
  for (const char c : number) {
    if (c < '0' || c > '9') return std::nullopt;
    // Capping at 1000 keeps a long run of digits from wrapping around into the accepted range of 1
    // to 24, while later characters are still checked for being digits.
    value = std::min<std::uint64_t>(value * 10 + static_cast<unsigned>(c - '0'), 1000);
  }
  if (negative || value < 1 || value > 24) return std::nullopt;
  return static_cast<std::uint32_t>(111 + value);
}

std::optional<std::uint32_t> named_key(std::string_view token) {
  struct Entry {
    std::string_view name;
    std::uint32_t code;
  };
  static constexpr Entry KEYS[] = {
      {"backspace", 8}, {"tab", 9},      {"enter", 13},    {"return", 13},  {"shift", 16},    {"lshift", 16},
      {"ctrl", 17},     {"lctrl", 17},   {"control", 17},  {"alt", 18},     {"lalt", 18},     {"capslock", 20},
      {"esc", 27},      {"escape", 27},  {"space", 32},    {"spacebar", 32}, {"pageup", 33},  {"pagedown", 34},
      {"end", 35},      {"home", 36},    {"left", 37},     {"up", 38},      {"right", 39},    {"down", 40},
      {"insert", 45},   {"del", 46},     {"delete", 46},
  };
  for (const auto& entry : KEYS) {
    if (entry.name == token) return entry.code;
  }
  return std::nullopt;
}

// The caller passes a previous value only if it was available, so a failed read never replaces
// good settings with defaults.
GameHudSettings with_previous(const GameHudSettings& fresh, const std::optional<GameHudSettings>& previous) {
  if (fresh.available) return fresh;
  if (previous) return *previous;
  return fresh;
}

// Missing credentials, no answer and a status outside 200 to 299 all end as nothing, so callers
// cannot tell them apart. The path is a bare pointer used after a suspension, so it must outlive
// the coroutine; both callers pass constants.
asio::awaitable<std::optional<Json>> get_settings_document(const char* path) {
  auto credentials = co_await resolve_lcu_credentials();
  if (!credentials) co_return std::nullopt;
  auto answer = co_await lcu_http_get(credentials->port, path, credentials->password);
  if (!answer || !answer->success()) co_return std::nullopt;
  co_return parse_json_body(answer->body);
}

asio::awaitable<void> refresh_scoreboard_key() {
  auto input = co_await get_settings_document(INPUT_SETTINGS_PATH);
  if (!input) co_return;
  std::string binding;
  if (const Json* events = find_member(*input, "HUDEvents")) {
    if (const Json* hold = find_member(*events, "evtHoldShowScoreBoard"); hold && hold->is_string()) {
      binding = hold->get<std::string>();
    }
  }
  // A missing or non-text binding leaves the string empty, which parses to nothing, so
  // SCOREBOARD_KEY keeps its last value instead of being cleared.
  if (auto code = parse_key_binding(binding)) SCOREBOARD_KEY.store(*code);
}

}  // namespace

Json GameHudSettings::to_json() const {
  Json out = Json::object();
  out["available"] = available;
  out["global_scale"] = global_scale;
  out["minimap_scale"] = minimap_scale;
  out["flip_minimap"] = flip_minimap;
  out["mirrored_scoreboard"] = mirrored_scoreboard;
  out["relative_team_colors"] = relative_team_colors;
  out["window_mode"] = window_mode;
  return out;
}

// Availability depends on the HUD section alone. A document with only a General section still
// fills that section's two fields but counts as unavailable.
GameHudSettings read_hud_settings(const Json& game_settings) {
  GameHudSettings settings;
  if (const Json* hud = find_member(game_settings, "HUD")) {
    settings.available = true;
    settings.global_scale = scale_member(*hud, "GlobalScale", 0.0, 1.0);
    settings.minimap_scale = scale_member(*hud, "MinimapScale", 0.1, 4.0);
    settings.flip_minimap = bool_member(*hud, "FlipMiniMap");
    settings.mirrored_scoreboard = bool_member(*hud, "MirroredScoreboard");
  }
  if (const Json* general = find_member(game_settings, "General")) {
    settings.relative_team_colors = bool_member(*general, "RelativeTeamColors");
    settings.window_mode = window_mode_member(*general);
  }
  return settings;
}

// Traced for "[Shift][Tab]": the closing bracket is stripped, the text after the last "[" is
// "Tab", and its lowercase form is found in the table as 9. For "[F1],[Button 4]" only "[F1]" is
// looked at, giving 112.
std::optional<std::uint32_t> parse_key_binding(std::string_view binding) {
  // Only the first alternative counts, and only its last bracketed token (modifiers come first).
  std::string_view token = binding.substr(0, binding.find(','));
  token = strip_trailing_brackets(utf8::trim_white_space(token));
  if (const std::size_t open = token.rfind('['); open != std::string_view::npos) token = token.substr(open + 1);
  token = utf8::trim_white_space(strip_trailing_brackets(token));
  if (token.empty()) return std::nullopt;

  // Virtual-key codes of digits and letters equal their uppercase ASCII codes, so "q" and "Q" both
  // give 81.
  if (token.size() == 1) {
    const char c = token.front();
    if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c);
    if (c >= 'A' && c <= 'Z') return static_cast<std::uint32_t>(c);
    if (c >= 'a' && c <= 'z') return static_cast<std::uint32_t>(c - 'a' + 'A');
  }
  std::string lowered(token);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (auto code = function_key(lowered)) return code;
  return named_key(lowered);
}

asio::awaitable<GameHudSettings> fetch_hud_settings() {
  std::optional<GameHudSettings> previous;
  // The guard ends with this block, so the lock is not held across the awaits below. Callers that
  // arrive together on a stale cache may therefore each ask the client. With an unusable lock the
  // cache is skipped and the client is read directly.
  if (auto guard = hud_settings_cache().lock()) {
    if (auto reused = (*guard)->fresh(settings_window)) co_return *reused;
    if (const auto& kept = (*guard)->kept(); kept && kept->available) previous = kept;
  }

  GameHudSettings fresh;
  if (auto document = co_await get_settings_document(GAME_SETTINGS_PATH)) fresh = read_hud_settings(*document);
  const GameHudSettings result = with_previous(fresh, previous);
  // Tests the merged result, so the binding is also read again when the settings come from the
  // previous value.
  if (result.available) co_await refresh_scoreboard_key();

  // Storing a fallback stamps it anew: old available settings count as fresh for another 15
  // seconds before the client is asked again.
  store_hud_settings(result);
  co_return result;
}

// Returns the kept value whatever its age; the reuse window is applied only in fetch_hud_settings.
std::optional<GameHudSettings> cached_hud_settings() {
  auto guard = hud_settings_cache().lock();
  if (!guard) return std::nullopt;
  return (*guard)->kept();
}

void store_hud_settings(const GameHudSettings& settings) {
  if (auto guard = hud_settings_cache().lock()) (*guard)->keep(settings);
}

namespace testing {

void reset_hud_settings_cache() {
  if (auto guard = hud_settings_cache().lock()) (*guard)->forget();
}

// Resets state shared across the process, beyond this cache alone, so that one test does not see
// what another left behind.
void reset_caches() {
  reset_client_process_probe();
  reset_client_process_check();
  set_own_user(std::nullopt);
  reset_verified_credentials();
  reset_hud_settings_cache();
  reset_champ_select_queue_cache();
  set_answer_body_limit(0);
  SCOREBOARD_KEY.store(DEFAULT_SCOREBOARD_KEY);
  diag::testing::forget_previous_debug_lines();
}

}  // namespace testing

}  // namespace lv::lcu
