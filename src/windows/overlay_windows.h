#pragma once
// The five overlay windows over the running game: created hidden (shown at once in preview),
// shown and hidden with the match, closed on request. Nothing happens unless the overlay switches
// are on, except hiding.
#include <asio/awaitable.hpp>
#include <optional>
#include <string>

#include "commands/json.h"
#include "live/snapshot.h"
#include "windows/overlay_switches.h"
#include "windows/window_ops.h"

namespace lv::windows {

// A running match for the overlays: in game and a clock above 0.
bool overlay_match_running(const live::LiveOverlayState& live);

shell::WindowOptions overlay_window_options(const OverlayWindowEntry& entry, ClickThroughMode mode, bool preview);

asio::awaitable<Result<Json>> open_overlay(shell::Shell& shell, std::optional<std::string> label);
asio::awaitable<Result<Json>> close_overlay(shell::Shell& shell, std::optional<std::string> label);
asio::awaitable<Result<Json>> set_overlay_shown(shell::Shell& shell, bool shown, std::optional<std::string> label);

}  // namespace lv::windows
