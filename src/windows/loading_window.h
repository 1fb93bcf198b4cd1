#pragma once
// The loading window: a transparent, click-through window centred over the game's client area
// while the game loads a match (phase "InProgress" or "GameStart", match clock not running).
#include <asio/awaitable.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "commands/json.h"
#include "game_window/game_window.h"
#include "live/snapshot.h"
#include "windows/window_ops.h"

namespace lv::windows {

inline constexpr const char* LOADING_LABEL = "loading";
inline constexpr const char* LOADING_NOT_ACTIVE = "League loading phase is not active yet";
inline constexpr const char* GAME_SURFACE_MISSING = "League game surface is not available yet";

// Size and place in physical pixels from the game's client area. `width` and `height` are the
// unrounded size; the shell gets `send_width` x `send_height` at (`x`, `y`).
struct LoadingPlacement {
  double width = 0;
  double height = 0;
  std::uint32_t send_width = 0;
  std::uint32_t send_height = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
};

LoadingPlacement loading_window_placement(const game_window::GameWindowRect& game);
std::uint32_t round_to_u32(double value);

// A running match clock: `game_time` present and above 0, whatever `in_game` says.
bool match_clock_running(const live::LiveOverlayState& live);
// Phase "InProgress" or "GameStart" exactly, and no running clock.
bool loading_phase_active(const std::optional<std::string>& phase, const live::LiveOverlayState& live);
bool is_loading_phase(const std::optional<std::string>& phase);

// The new window's options: its inner size is the placement's size over the game's DPI scale.
shell::WindowOptions loading_window_options(const LoadingPlacement& placement, double scale);

// The client's game-flow phase, or nothing (no client, no credentials, failed request).
asio::awaitable<std::optional<std::string>> probe_loading_phase();

asio::awaitable<Result<Json>> open_loading_window(shell::Shell& shell);
asio::awaitable<Result<Json>> close_loading_window(shell::Shell& shell);

}  // namespace lv::windows
