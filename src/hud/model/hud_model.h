#pragma once
// The model half of the native HUD: once per feed tick, from the live snapshot and the game's HUD
// settings, decides whether the HUD shows, where each panel goes and what it carries. Creates no
// window and draws nothing; logs its hide reasons and the visible state to hud-debug.log.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "hud/model/hud_frame.h"
#include "hud/model/hud_model_state.h"
#include "lcu/hud_settings.h"
#include "live/snapshot.h"

namespace lv::hud {

// Consecutive ticks in which the game window was found but did not have the focus.
inline std::atomic<std::uint32_t> FOREGROUND_MISS_COUNT{0};

inline constexpr double HUD_SCALE_MIN = 0.74;
inline constexpr double HUD_SCALE_MAX = 2.0;

// Writes a hide reason once (the reason is its own repeat key).
void log_hud_hidden(std::string_view text);

// Fills `frame` in full for this tick; `present_mode` only with a match clock of at least 3 s.
void update_native_hud(HudFrame& frame, const live::LiveGameSnapshot& snapshot, const lcu::GameHudSettings& settings,
                       HudModelState& state, const std::optional<std::string>& present_mode);

// The static-data version of the icon pipeline, asked once per tick; without a reader (or while
// it answers none) frames carry the empty text.
using DataVersionReader = std::function<std::optional<std::string>()>;
void set_data_version_reader(DataVersionReader reader);

}  // namespace lv::hud
