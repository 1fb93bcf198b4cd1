/*
 * Draws one HUD frame in a fixed sequence: open a present batch, make sure the windows exist,
 * reduce the frame to one signature per panel, and leave early when the combined key equals the
 * remembered one. Otherwise each panel is hidden, skipped or painted, and closing the batch
 * reports the presents that failed late. A failure forgets that panel's signature and the frame
 * key, so the next pass tries the panel again. Both ways out after the batch is opened have to
 * close it.
 */
#include "hud/render/render_pass.h"

#include <array>
#include <cstdio>
#include <string>

#include "hud/draw/raster.h"
#include "hud/panels/panel_content.h"
#include "hud/panels/panel_layout.h"
#include "hud/panels/panel_signatures.h"
#include "hud/render/panel_windows.h"
#include "hud/state/hud_state.h"

namespace lv::hud {
namespace {

// The panels in the order the pass handles them, each with its standard-error line.
struct PassEntry {
  PanelSlot slot;
  const char* failure_line;
};
constexpr std::array<PassEntry, 7> PASS_ORDER = {{
    {SLOT_BENCH, "[native_hud] benchmark present failed"},
    {SLOT_SKILL, "[native_hud] skill present failed"},
    {SLOT_WARDPILL, "[native_hud] ward pill present failed"},
    {SLOT_TAB, "[native_hud] Tab present failed"},
    {SLOT_RELIC, "[native_hud] relic present failed"},
    {SLOT_MAP, "[native_hud] map present failed"},
    {SLOT_BUFF, "[native_hud] buff present failed"},
}};

// Windows made on every visible frame; the relics window only once the relic panel is painted.
constexpr std::array<PanelSlot, 6> MADE_UP_FRONT = {SLOT_BENCH, SLOT_SKILL, SLOT_WARDPILL,
                                                    SLOT_TAB,   SLOT_MAP,   SLOT_BUFF};

const std::string& signature_of(const PanelSignatures& signatures, PanelSlot slot) {
  switch (slot) {
    case SLOT_BENCH:
      return signatures.bench;
    case SLOT_SKILL:
      return signatures.skill;
    case SLOT_WARDPILL:
      return signatures.wardpill;
    case SLOT_TAB:
      return signatures.tab;
    case SLOT_MAP:
      return signatures.map;
    case SLOT_BUFF:
      return signatures.buff;
    case SLOT_RELIC:
      return signatures.relic;
  }
  // Reached only by a value outside the seven slots.
  return signatures.bench;
}

bool is_dragged(PanelSlot slot) {
  const NativeWindow dragged = drag_window();
  const NativeWindow window = HUD_PANEL_WINDOWS()[slot].load();
  // An empty slot and "nothing dragged" are both 0, so without the zero test a window not made yet
  // would count as dragged.
  return window != 0 && window == dragged;
}

bool hide_rule(PanelSlot slot, const HudFrame& frame) {
  switch (slot) {
    case SLOT_BENCH:
      // An x below -999 marks the bench panel as not shown: -1000 hides it, -999 does not.
      return frame.bench_pos.x < -999 || is_dragged(slot);
    case SLOT_SKILL:
      return !frame.skill_text || is_dragged(slot);
    case SLOT_WARDPILL:
      return !frame.ward_visible;
    case SLOT_TAB:
      return !frame.tab_visible;
    case SLOT_RELIC:
      return frame.relic_rows.empty();
    case SLOT_MAP:
      return !frame.map_visible || is_dragged(slot);
    case SLOT_BUFF:
      return frame.buff_timers.empty();
  }
  return true;
}

// The ward pill without a charge count and the map without rows have nothing to show yet: they
// are tried again on every pass.
bool nothing_to_paint(PanelSlot slot, const HudFrame& frame) {
  return (slot == SLOT_WARDPILL && !frame.ward_charges) || (slot == SLOT_MAP && frame.timer_rows.empty());
}

void hide_panel(PanelSlot slot) {
  const NativeWindow window = HUD_PANEL_WINDOWS()[slot].load();
  if (window != 0) {
    if (platform::PanelWindowSystem* system = platform::panel_window_system()) system->hide(window);
  }
  // The pass has already stored this panel's new signature. Forgetting it makes the panel count as
  // changed once it may show again; otherwise the same content would be skipped and the window
  // would stay hidden.
  clear_panel_signature(PANEL_TABLE[slot].key);
}

// One buffer per panel, kept from pass to pass: the passes run on the main thread only.
PanelBuffer& kept_buffer(PanelSlot slot) {
  static std::array<PanelBuffer, 7> buffers;
  return buffers[slot];
}

// Paints and presents one changed panel; false when it could not be shown.
bool paint_and_present(const PassEntry& entry, const HudFrame& frame, const HudLayout& layout,
                       const HudModules& modules) {
  const PanelSlot slot = entry.slot;
  const std::optional<NativeWindow> window = ensure_panel_window(slot);
  // Answering false counts as a failed present: the signature and the frame key are dropped, which
  // is what brings the panel back on the next pass. The window keeps whatever it showed before.
  if (nothing_to_paint(slot, frame)) return false;
  const std::optional<PanelSize> size = panel_size(slot, frame, layout);
  if (!size) return false;
  PanelBuffer& buffer = kept_buffer(slot);
  buffer.reset(size->width, size->height);
  paint_panel(slot, buffer, frame, modules, panel_scale(slot, frame, layout));
  // A window that could not be made fails the panel without its standard-error line.
  if (!window) return false;
  const PanelPoint at = panel_position(slot, frame, layout, *size);
  // Success may be provisional here: inside the batch a present can still fail in
  // finish_panel_presents, which render_hud handles after its loop.
  if (present_panel(*window, at.x, at.y, buffer.bytes, size->width, size->height)) return true;
  std::fprintf(stderr, "%s\n", entry.failure_line);
  return false;
}

}  // namespace

bool render_hud(const HudFrame& frame) {
  if (!frame.visible) {
    hide_all_panels();
    return false;
  }
  // One batch for the whole pass: the windows' state is read from the connection once.
  begin_panel_presents();
  for (PanelSlot slot : MADE_UP_FRONT) (void)ensure_panel_window(slot);

  const HudLayout layout = effective_layout(read_hud_layout(), HUD_FIXED.load());
  const HudModules modules = read_hud_modules();
  const PanelSignatures signatures = panel_signatures(frame, layout, modules);
  std::string key = frame_key(signatures, layout);
  // The remembered key is set only after a pass without failures, so a match means that every
  // panel is already as it should be. When the state cannot be locked, the pass goes on and the
  // panels' own signatures decide.
  if (auto state = HUD_RENDER_STATE().lock(); state && (*state)->last_frame_key == key) {
    (void)finish_panel_presents();
    return false;
  }

  // The new signatures are remembered before anything is painted; the loop and the batch end then
  // take back those of hidden and failed panels.
  std::array<bool, 7> changed{};
  for (PanelSlot slot : {SLOT_BENCH, SLOT_SKILL, SLOT_WARDPILL, SLOT_TAB, SLOT_MAP, SLOT_BUFF, SLOT_RELIC})
    changed[slot] = store_panel_signature(PANEL_TABLE[slot].key, signature_of(signatures, slot));
  bool all_presented = true;

  for (const PassEntry& entry : PASS_ORDER) {
    // Comes before the change test, so a panel is hidden even when its content is unchanged.
    // Hiding is no failure: a frame with hidden panels can still be remembered as fully presented.
    if (hide_rule(entry.slot, frame)) {
      hide_panel(entry.slot);
      continue;
    }
    if (!changed[entry.slot]) continue;
    if (!paint_and_present(entry, frame, layout, modules)) {
      clear_panel_signature(PANEL_TABLE[entry.slot].key);
      all_presented = false;
    }
  }
  for (const NativeWindow failed : finish_panel_presents()) {
    for (const PassEntry& entry : PASS_ORDER) {
      // Failures come back as window handles, so the slot is found by comparing. A handle that is
      // in no slot any more prints nothing but still keeps the frame from being remembered.
      if (HUD_PANEL_WINDOWS()[entry.slot].load() != failed) continue;
      std::fprintf(stderr, "%s\n", entry.failure_line);
      clear_panel_signature(PANEL_TABLE[entry.slot].key);
    }
    all_presented = false;
  }

  if (auto state = HUD_RENDER_STATE().lock()) {
    if (all_presented)
      (*state)->last_frame_key = std::move(key);
    else
      (*state)->last_frame_key.clear();
  }
  return true;
}

}  // namespace lv::hud
