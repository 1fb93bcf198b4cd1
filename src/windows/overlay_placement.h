#pragma once
// Sizing an overlay window and moving it next to the game HUD element it annotates, computed from
// the game's client area, its DPI scale and the game's HUD and minimap scales; on the monitor
// that holds the overlay, in logical pixels, when no game window is found.
#include <asio/awaitable.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "commands/json.h"
#include "game_window/game_window.h"
#include "lcu/hud_settings.h"
#include "windows/window_ops.h"

namespace lv::windows {

inline constexpr const char* NO_MONITOR = "No monitor";

// The request after the per-label clamps (logical pixels).
struct OverlayRequest {
  std::string corner;
  std::string label;
  double width = 0;
  double height = 0;
  double dx = 0;
  double dy = 0;
};

OverlayRequest clamp_overlay_request(std::string corner, std::string_view label, std::optional<double> width,
                                     std::optional<double> height, std::optional<double> dx, std::optional<double> dy);

// Over the game, in physical pixels: the size set first, for the scoreboard anchors the size set
// next, then the position.
struct GamePlacement {
  shell::PhysicalSize size;
  std::optional<shell::PhysicalSize> scoreboard_size;
  shell::PhysicalPosition position;
};
GamePlacement place_over_game(const OverlayRequest& request, const game_window::GameWindowRect& game,
                              const lcu::GameHudSettings& settings);

// On a monitor, in logical pixels, unrounded.
struct MonitorPlacement {
  shell::LogicalSize size;
  shell::LogicalPosition position;
};
MonitorPlacement place_on_monitor(const OverlayRequest& request, const shell::Monitor& monitor,
                                  const lcu::GameHudSettings& settings);

asio::awaitable<Result<Json>> position_overlay(shell::Shell& shell, std::string corner,
                                               std::optional<std::string> label, std::optional<double> width,
                                               std::optional<double> height, std::optional<double> dx,
                                               std::optional<double> dy);

}  // namespace lv::windows
