#pragma once
// The game's interface settings and hold-scoreboard binding, read from the League client and
// kept in a small cache (HUD_SETTINGS_CACHE) for the HUD feed, the overlays and the web interface.
#include <asio/awaitable.hpp>
#include <cstdint>
#include <optional>
#include <string_view>

#include "commands/json.h"

namespace lv::lcu {

inline constexpr const char* GAME_SETTINGS_PATH = "/lol-game-settings/v1/game-settings";
inline constexpr const char* INPUT_SETTINGS_PATH = "/lol-game-settings/v1/input-settings";

// The defaults stand for settings that are not known.
struct GameHudSettings {
  bool available = false;
  double global_scale = 1.0;
  double minimap_scale = 1.0;
  bool flip_minimap = false;
  bool mirrored_scoreboard = false;
  bool relative_team_colors = false;
  std::int64_t window_mode = 2;

  Json to_json() const;
  bool operator==(const GameHudSettings&) const = default;
};

GameHudSettings read_hud_settings(const Json& game_settings);
// A Windows virtual-key code for a binding text such as "[Shift][Tab]" or "[F1],[Button 4]";
// nothing for an unknown or unbound key.
std::optional<std::uint32_t> parse_key_binding(std::string_view binding);

// Cached for 15 s once available (5 s while not); a failed refresh keeps the last available
// settings in force. Updates SCOREBOARD_KEY when the binding reads.
asio::awaitable<GameHudSettings> fetch_hud_settings();

// HUD_SETTINGS_CACHE for the overlay placement, which reads the same settings its own way:
// the last stored settings (nothing before the first store or with an unusable lock), and a
// store stamped with the current time.
std::optional<GameHudSettings> cached_hud_settings();
void store_hud_settings(const GameHudSettings& settings);

}  // namespace lv::lcu
