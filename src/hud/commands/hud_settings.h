#pragma once
// Bodies of the HUD settings commands: modules, layout, the fixed and calibration switches. Each
// setter that changes what is drawn empties the last frame key, so the next frame repaints in
// full. The self-test write guard is asked by the command glue before these run.
#include <cstdint>
#include <optional>
#include <string>

#include "commands/json.h"
#include "hud/commands/hud_payloads.h"
#include "hud/state/hud_state.h"
#include "util/result.h"

namespace lv::hud {

// 0 for exactly "top-left", 2 "bottom-left", 3 "bottom-right", 1 for anything else or none.
std::uint8_t bench_corner_code(const std::optional<std::string>& corner);
HudModules modules_from_payload(const NativeHudModulesPayload& payload);
// cs, skill and timers clamped (timers 0, 0, 100 when absent); the tab always 0, 0, 100.
HudLayout layout_from_payload(const NativeHudLayoutPayload& payload);

Status set_native_hud_modules(const NativeHudModulesPayload& payload);
// Stores the layout and writes hud-layout.json; a write that fails is answered as the failure
// (the layout still holds until the program ends).
Status set_native_hud_layout(const NativeHudLayoutPayload& payload);
// {"cs": {dx, dy, scale}, "skill": {...}, "timers": {...}}: the tab is not part of it.
Json get_native_hud_layout();
void set_native_hud_fixed(bool on);
// On also turns force on (off leaves force as it is), then re-styles the panel windows.
void set_native_hud_calibrate(bool on);

}  // namespace lv::hud
