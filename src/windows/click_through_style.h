#pragma once
// The click-through treatment of the overlay and loading windows: never activated, clicks pass to
// the game below. The mode comes from LUMENVAULT_HUD_CLICKTHROUGH at every call.
#include <cstdint>

#include "platform/window_styles.h"
#include "windows/overlay_switches.h"
#include "windows/window_ops.h"

namespace lv::windows {

// #010203 as a colour reference (red in the low byte).
inline constexpr std::uint32_t OVERLAY_COLOR_KEY = 0x030201;

// The style word a window gets in `mode` (not Official): the three overlay bits cleared, then
// no-activate plus layered (ColorKey) or transparent (the other two modes).
std::uint32_t overlay_extended_style(std::uint32_t current, ClickThroughMode mode);

// The style steps for one native window in a mode other than Official; every failure is ignored.
void apply_click_through_style(platform::WindowStyleSystem& styles, platform::NativeWindow window,
                               ClickThroughMode mode);

// Gives `window` the treatment of the current mode; on the main thread, failures ignored.
void apply_overlay_window_style_now(shell::Window& window);

}  // namespace lv::windows
