/*
 * Keeps the layout, the module switches and the render state in records that are made on first
 * use, and turns requests into stored values within limits. Whole-record changes go through the
 * two store functions, which replace the record and then empty the frame key; apply_hud_layout
 * adds the background save. A drag instead edits one stored entry in place. The force and
 * calibrate readers combine an atomic switch with an environment variable.
 */
#include "hud/state/hud_state.h"

#include <algorithm>

#include "hud/state/layout_file.h"
#include "util/env.h"

namespace lv::hud {
namespace {

constexpr const char* POISONED_MODULES = "the HUD module switches are unavailable (a holder of their lock failed)";
constexpr const char* POISONED_LAYOUT = "the HUD layout is unavailable (a holder of its lock failed)";

bool switch_variable_on(const char* variable) {
  return env::value_is_one_of(variable, {"1", "on", "yes", "true"}, env::LetterCase::ignored);
}

// Moves each value to the nearest bound: an offset of 950 becomes 800, a scale of 20 becomes 60.
LayoutNudge clamp_nudge(LayoutNudge nudge) {
  nudge.dx = std::clamp(nudge.dx, -LAYOUT_OFFSET_LIMIT, LAYOUT_OFFSET_LIMIT);
  nudge.dy = std::clamp(nudge.dy, -LAYOUT_OFFSET_LIMIT, LAYOUT_OFFSET_LIMIT);
  nudge.scale = std::clamp(nudge.scale, LAYOUT_SCALE_MIN, LAYOUT_SCALE_MAX);
  return nudge;
}

}  // namespace

Locked<HudLayout>& HUD_LAYOUT() {
  static Locked<HudLayout> layout;
  return layout;
}

Locked<HudModules>& HUD_MODULES() {
  static Locked<HudModules> modules;
  return modules;
}

Locked<HudRenderState>& HUD_RENDER_STATE() {
  static Locked<HudRenderState> state;
  return state;
}

HudLayout read_hud_layout() {
  auto guard = HUD_LAYOUT().lock();
  if (!guard) return HudLayout{};
  return **guard;
}

HudModules read_hud_modules() {
  auto guard = HUD_MODULES().lock();
  if (!guard) return HudModules{};
  return **guard;
}

Status store_hud_modules(const HudModules& modules) {
  {
    // The inner block releases this lock before clear_last_frame_key takes the render state's
    // lock, so the two are never held together.
    auto guard = HUD_MODULES().lock();
    if (!guard) return fail(POISONED_MODULES);
    **guard = modules;
  }
  clear_last_frame_key();
  return {};
}

void clear_last_frame_key() {
  auto guard = HUD_RENDER_STATE().lock();
  if (guard) (*guard)->last_frame_key.clear();
}

void set_native_hud_force(bool on) {
  HUD_FORCE.store(on);
  clear_last_frame_key();
}

bool native_hud_enabled() {
  return !env::value_is_one_of("LUMENVAULT_NATIVE_HUD", {"0", "no", "off", "false"}, env::LetterCase::ignored);
}

// The variable counts on its own: while it is set to an accepted word, set_native_hud_force(false)
// does not turn force off.
bool hud_force_enabled() { return HUD_FORCE.load() || switch_variable_on("LUMENVAULT_NATIVE_HUD_FORCE"); }

bool hud_calibrate_enabled() {
  return HUD_ALT_HELD.load() || HUD_CALIBRATE.load() || switch_variable_on("LUMENVAULT_NATIVE_HUD_CALIBRATE");
}

// The tab entry cannot be reached from here. Each number other than 0 and 1, negative ones
// included, gives the timers, so the result is a valid index for whatever number comes in.
LayoutEntry layout_entry_for(int entry) {
  switch (entry) {
    case 0:
      return LAYOUT_CS;
    case 1:
      return LAYOUT_SKILL;
    default:
      return LAYOUT_TIMERS;
  }
}

Status store_hud_layout(const HudLayout& requested) {
  HudLayout layout = requested;
  layout[LAYOUT_CS] = clamp_nudge(layout[LAYOUT_CS]);
  layout[LAYOUT_SKILL] = clamp_nudge(layout[LAYOUT_SKILL]);
  layout[LAYOUT_TAB] = LayoutNudge{};
  layout[LAYOUT_TIMERS] = clamp_nudge(layout[LAYOUT_TIMERS]);
  {
    auto guard = HUD_LAYOUT().lock();
    if (!guard) return fail(POISONED_LAYOUT);
    **guard = layout;
  }
  clear_last_frame_key();
  return {};
}

Status apply_hud_layout(const HudLayout& layout) {
  // A failed store returns before the save request, so a layout that was not stored causes no file
  // write.
  if (auto stored = store_hud_layout(layout); !stored) return stored;
  request_layout_save();
  return {};
}

void nudge_hud_layout(int entry, std::int32_t dx, std::int32_t dy) {
  auto guard = HUD_LAYOUT().lock();
  if (!guard) return;
  LayoutNudge& nudge = (**guard)[layout_entry_for(entry)];
  const auto add = [](std::int32_t value, std::int32_t delta) {
    // The sum is made in 64 bits because value + delta could overflow 32 bits before the clamp.
    // For example 790 + 25 gives 815, stored as 800.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(value) + delta,
                                                              -LAYOUT_OFFSET_LIMIT, LAYOUT_OFFSET_LIMIT));
  };
  nudge.dx = add(nudge.dx, dx);
  nudge.dy = add(nudge.dy, dy);
}

void step_hud_scale(int entry, std::int32_t step) {
  // Works on a copy, since apply_hud_layout takes the layout lock itself.
  HudLayout layout = read_hud_layout();
  LayoutNudge& nudge = layout[layout_entry_for(entry)];
  const auto scaled = static_cast<std::uint16_t>(
      std::clamp<std::int64_t>(static_cast<std::int64_t>(nudge.scale) + step, LAYOUT_SCALE_MIN, LAYOUT_SCALE_MAX));
  // At a limit the step has no effect: 140 + 5 clamps back to 140, and returning here saves a
  // repaint and a file write.
  if (scaled == nudge.scale) return;
  nudge.scale = scaled;
  (void)apply_hud_layout(layout);
}

}  // namespace lv::hud
