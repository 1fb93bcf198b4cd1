#include "hud/commands/hud_settings.h"

#include <algorithm>

#include "hud/render/panel_windows.h"
#include "hud/state/layout_file.h"

namespace lv::hud {
namespace {

LayoutNudge nudge_from_payload(const NativeHudNudgePayload& payload) {
  // Clamped while still 32-bit wide: a scale of 70000 must not wrap before it is limited.
  return {std::clamp(payload.dx, -LAYOUT_OFFSET_LIMIT, LAYOUT_OFFSET_LIMIT),
          std::clamp(payload.dy, -LAYOUT_OFFSET_LIMIT, LAYOUT_OFFSET_LIMIT),
          static_cast<std::uint16_t>(std::clamp<std::int32_t>(payload.scale, LAYOUT_SCALE_MIN, LAYOUT_SCALE_MAX))};
}

Json nudge_json(const LayoutNudge& nudge) {
  Json out = Json::object();
  out["dx"] = nudge.dx;
  out["dy"] = nudge.dy;
  out["scale"] = nudge.scale;
  return out;
}

// A switch as the HUD keeps it, from its field in the payload and its start value; a switch of a
// new shape needs its overload here.
bool switch_state(bool sent, bool) { return sent; }
bool switch_state(const std::optional<bool>& sent, bool start) { return sent.value_or(start); }
std::uint8_t switch_state(const std::optional<std::string>& corner, std::uint8_t) { return bench_corner_code(corner); }

}  // namespace

std::uint8_t bench_corner_code(const std::optional<std::string>& corner) {
  if (!corner) return 1;
  if (*corner == "top-left") return 0;
  if (*corner == "bottom-left") return 2;
  if (*corner == "bottom-right") return 3;
  return 1;
}

HudModules modules_from_payload(const NativeHudModulesPayload& payload) {
  HudModules modules;
#define LV_HUD_SWITCH_STORE(field, ...) modules.field = switch_state(payload.field, modules.field);
  LV_HUD_SWITCHES(LV_HUD_SWITCH_STORE)
#undef LV_HUD_SWITCH_STORE
  return modules;
}

HudLayout layout_from_payload(const NativeHudLayoutPayload& payload) {
  HudLayout layout;
  layout[LAYOUT_CS] = nudge_from_payload(payload.cs);
  layout[LAYOUT_SKILL] = nudge_from_payload(payload.skill);
  layout[LAYOUT_TAB] = LayoutNudge{};
  layout[LAYOUT_TIMERS] = payload.timers ? nudge_from_payload(*payload.timers) : LayoutNudge{};
  return layout;
}

Status set_native_hud_modules(const NativeHudModulesPayload& payload) {
  return store_hud_modules(modules_from_payload(payload));
}

Status set_native_hud_layout(const NativeHudLayoutPayload& payload) {
  if (auto stored = store_hud_layout(layout_from_payload(payload)); !stored) return stored;
  // Written here, on the command thread, so the page hears whether it will be there next start.
  if (auto saved = save_current_layout(); !saved) return fail("HUD layout not saved: " + saved.error());
  return {};
}

Json get_native_hud_layout() {
  const HudLayout layout = read_hud_layout();
  Json out = Json::object();
  out["cs"] = nudge_json(layout[LAYOUT_CS]);
  out["skill"] = nudge_json(layout[LAYOUT_SKILL]);
  out["timers"] = nudge_json(layout[LAYOUT_TIMERS]);
  return out;
}

void set_native_hud_fixed(bool on) {
  HUD_FIXED.store(on);
  clear_last_frame_key();
}

void set_native_hud_calibrate(bool on) {
  HUD_CALIBRATE.store(on);
  if (on) HUD_FORCE.store(true);
  apply_calibration_mode();
  clear_last_frame_key();
}

}  // namespace lv::hud
