#pragma once
// The HUD's process-wide state, named once for the model, the render pass, the panel windows and
// the HUD commands. Locked records are lazily made statics, each behind its own lock; switches are
// plain atomics. No function here holds two of these locks at once.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "hud/state/hud_switches.h"
#include "util/locked.h"
#include "util/result.h"

namespace lv::hud {

struct LayoutNudge {
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  std::uint16_t scale = 100;
  bool operator==(const LayoutNudge&) const = default;
};

// Entries of HUD_LAYOUT, in stored order.
enum LayoutEntry : std::size_t { LAYOUT_CS = 0, LAYOUT_SKILL = 1, LAYOUT_TAB = 2, LAYOUT_TIMERS = 3 };
using HudLayout = std::array<LayoutNudge, 4>;

inline constexpr std::int32_t LAYOUT_OFFSET_LIMIT = 800;
inline constexpr std::uint16_t LAYOUT_SCALE_MIN = 60;
inline constexpr std::uint16_t LAYOUT_SCALE_MAX = 140;

struct HudModules {
#define LV_HUD_SWITCH_STATE(field, key, presence, kind, type, start) type field = start;
  LV_HUD_SWITCHES(LV_HUD_SWITCH_STATE)
#undef LV_HUD_SWITCH_STATE
  bool operator==(const HudModules&) const = default;
};

struct HudRenderState {
  std::string last_frame_key;
};

Locked<HudLayout>& HUD_LAYOUT();
Locked<HudModules>& HUD_MODULES();
Locked<HudRenderState>& HUD_RENDER_STATE();

inline std::atomic<bool> HUD_FIXED{true};
inline std::atomic<bool> HUD_FORCE{false};
inline std::atomic<bool> HUD_CALIBRATE{false};
inline std::atomic<bool> HUD_ALT_HELD{false};

// Copies; the start values when the lock is poisoned.
HudLayout read_hud_layout();
HudModules read_hud_modules();
// Replaces the module switches and clears the frame key; a poisoned lock changes nothing and is
// answered as an error.
Status store_hud_modules(const HudModules& modules);

// Empties last_frame_key so that the next frame repaints every panel (skipped when poisoned).
void clear_last_frame_key();

// Body of the command: stores the force switch and makes the next frame repaint in full.
void set_native_hud_force(bool on);

// Environment switches, read afresh on every call.
bool native_hud_enabled();
bool hud_force_enabled();
bool hud_calibrate_enabled();

// Clamps offsets and scales, pins the tab entry to 0, 0, 100, stores the layout and clears the
// frame key. A poisoned layout lock changes nothing and is answered as an error.
Status store_hud_layout(const HudLayout& layout);
// store_hud_layout, then saves hud-layout.json in the background (its failure is dropped).
Status apply_hud_layout(const HudLayout& layout);
// Adds to one entry's offsets (0 cs, 1 skill, 2 timers), clamped; no file write.
void nudge_hud_layout(int entry, std::int32_t dx, std::int32_t dy);
// Adds a step to one entry's scale, clamped; applies the layout only when the value changed.
void step_hud_scale(int entry, std::int32_t step);
inline void drag_layout_offset(int entry, std::int32_t dx, std::int32_t dy) { nudge_hud_layout(entry, dx, dy); }
inline void step_layout_scale(int entry, std::int32_t step) { step_hud_scale(entry, step); }

// The stored entry behind a drag/wheel entry number: 0 cs, 1 skill, 2 timers.
LayoutEntry layout_entry_for(int entry);

}  // namespace lv::hud
