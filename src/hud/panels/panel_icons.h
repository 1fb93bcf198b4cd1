#pragma once
// The icons a frame's panels draw, looked up in the icon cache, and which of them are there: that
// presence is part of a panel's signature, so a panel repaints when its icon arrives.
#include <array>
#include <optional>
#include <string>

#include "hud/icons/icon_png.h"
#include "hud/model/hud_frame.h"
#include "hud/state/build_feed.h"

namespace lv::hud {

// Null without a champion key or a data version.
SharedIcon champion_portrait(const HudFrame& frame);
// Q, W, E, R: the champion's spell icon keys once known, else the champion key and the letter.
std::array<std::string, 4> ability_icon_keys(const HudFrame& frame);
SharedIcon ability_icon(const HudFrame& frame, const std::string& key);
SharedIcon item_icon(const HudFrame& frame, std::int64_t item_id);

// One mark per icon: the portrait, then the four abilities ("1" loaded, "0" not).
std::string champion_icon_marks(const HudFrame& frame);

}  // namespace lv::hud
