/*
 * Creates, shows, hides, restyles and drags the HUD's panel windows through the platform's window
 * system. A panel is first ensured, which fills its slot, and then presented; presents made
 * between begin_panel_presents and finish_panel_presents are remembered so that late failures can
 * be logged with their position. The window slots, the remembered content keys, the shown-period
 * flag and the drag state are shared by these functions, and hiding resets the keys and the flag
 * so that the next showing starts afresh. Pointer events arrive at hud_window_proc, which turns
 * drags and wheel steps into layout changes.
 */
#include "hud/render/panel_windows.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "hud/draw/raster.h"
#include "hud/render/render_log.h"
#include "hud/state/hud_state.h"
#include "hud/state/layout_file.h"
#include "platform/main_thread.h"
#include "util/locked.h"

namespace lv::hud {
namespace {

using platform::PanelEvent;
using platform::PanelEventKind;
using platform::PanelWindowSystem;
using platform::PlatformError;
using platform::WS_EX_TRANSPARENT;

// Set by the first visible present after a hide: one "present-ok" line per shown period.
std::atomic<bool> PRESENTED{false};
// The window being dragged, or 0 when there is none. Press sets it; release or loss of the capture
// clears it.
std::atomic<NativeWindow> DRAG_WINDOW{0};
// Last cursor position, x in the high half and y in the low half, so one exchange swaps both.
std::atomic<std::uint64_t> LAST_CURSOR{0};
// Set once and not reset when the windows are destroyed, so the handler is handed over a single
// time.
std::atomic<bool> handler_installed{false};

std::uint64_t pack(platform::ScreenPoint point) {
  // Each half passes through an unsigned 32-bit value first; otherwise a negative y would spread
  // its sign bits over x. The point (-5, 10) becomes 0xFFFFFFFB0000000A.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(point.x)) << 32) | static_cast<std::uint32_t>(point.y);
}
platform::ScreenPoint unpack(std::uint64_t packed) {
  // The narrowing casts undo pack, and negative coordinates, common left of or above the main
  // screen, come back unchanged.
  return {static_cast<std::int32_t>(static_cast<std::uint32_t>(packed >> 32)),
          static_cast<std::int32_t>(static_cast<std::uint32_t>(packed))};
}

// Declared ahead because log_present_failure uses it before its definition.
std::string position_text(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);

struct PendingPresent {
  NativeWindow window = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// The presents of the open batch, kept to log a failure the batch's end reports.
struct PresentBatch {
  // True between begin_panel_presents and finish_panel_presents; presents made outside that span
  // are not recorded.
  bool open = false;
  std::vector<PendingPresent> pending;
};

Locked<PresentBatch>& PRESENT_BATCH() {
  // Built on first use, so it does not depend on the order in which other files' globals are set
  // up.
  static Locked<PresentBatch> batch;
  return batch;
}

void log_present_failure(long code, const PendingPresent& shown) {
  append_hud_render_log("present-failed", "UpdateLayeredWindow başarısız · error=" + std::to_string(code) + " · " +
                                              position_text(shown.x, shown.y, shown.width, shown.height));
  std::fprintf(stderr, "[native_hud] UpdateLayeredWindow failed: error=%ld pos=%d,%d size=%dx%d\n", code, shown.x,
               shown.y, shown.width, shown.height);
}

std::string position_text(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  return "pos=" + std::to_string(x) + "," + std::to_string(y) + " · size=" + std::to_string(width) + "x" +
         std::to_string(height);
}

// Callers need only test for null: the reason is already logged under their own code, with the
// error number after the prefix.
PanelWindowSystem* system_or_log(std::string_view code, const std::string& prefix) {
  PlatformError error;
  PanelWindowSystem* system = platform::panel_window_system(&error);
  if (system == nullptr) append_hud_render_log(code, prefix + std::to_string(error.code));
  return system;
}

void install_handler(PanelWindowSystem& system) {
  // The exchange lets exactly one caller past, even if two threads create their first windows
  // together.
  if (handler_installed.exchange(true)) return;
  system.set_event_handler([](const PanelEvent& event) { hud_window_proc(event); });
}

void log_create_failure(std::string_view title, long code) {
  append_hud_render_log("window-create-failed",
                        "CreateWindowExW başarısız · panel=" + std::string(title) + " · error=" + std::to_string(code));
  // The length is passed with the text because a string_view need not end in a zero byte.
  std::fprintf(stderr, "[native_hud] CreateWindowExW failed for %.*s\n", static_cast<int>(title.size()), title.data());
}

// 0 bench (cs), 1 skill, 2 map (timers); -1 for the panels that never move.
int movable_entry(NativeWindow window) {
  // An unfilled slot also holds 0, so without this test a zero handle would match a panel that has
  // no window.
  if (window == 0) return -1;
  auto& slots = HUD_PANEL_WINDOWS();
  if (window == slots[SLOT_BENCH].load()) return 0;
  if (window == slots[SLOT_SKILL].load()) return 1;
  if (window == slots[SLOT_MAP].load()) return 2;
  return -1;
}

// Asked at each event instead of being stored, so a change of mode or of the fixed setting takes
// effect at once.
bool calibration_moves_panels() { return hud_calibrate_enabled() && !HUD_FIXED.load(); }

// The save runs on the blocking pool: the main loop never waits for the disk.
void save_after_drag() {
  request_layout_save();
  clear_last_frame_key();
}

}  // namespace

Locked<PanelKeys>& HUD_PANEL_KEYS() {
  static Locked<PanelKeys> keys;
  return keys;
}

std::array<std::atomic<NativeWindow>, 7>& HUD_PANEL_WINDOWS() {
  // Indexed by PanelSlot; 0 marks a panel without a window.
  static std::array<std::atomic<NativeWindow>, 7> slots{};
  return slots;
}

NativeWindow drag_window() { return DRAG_WINDOW.load(); }

// Returns the slot's window if it still exists, and otherwise creates a hidden one and stores it.
// An empty result means that creation failed and has been logged; the slot then holds no usable
// window and the next call tries again.
std::optional<NativeWindow> ensure_panel_window(std::atomic<NativeWindow>& slot, std::string_view title,
                                                std::int32_t width, std::int32_t height, bool movable) {
  NativeWindow held = slot.load();
  PanelWindowSystem* system = nullptr;
  if (held != 0) {
    system = platform::panel_window_system();
    // Without a window system the held handle cannot be confirmed and is treated as stale; the
    // second lookup below then logs the error.
    if (system != nullptr && system->is_window(held)) return held;
    // Clears the slot only if it still holds the handle read above, so a newer one stored
    // meanwhile survives.
    slot.compare_exchange_strong(held, 0);
    append_hud_render_log("stale-window-recreate",
                          "geçersiz HWND yeniden yaratılıyor · panel=" + std::string(title));
  }
  PlatformError error;
  system = platform::panel_window_system(&error);
  if (system == nullptr) {
    log_create_failure(title, error.code);
    return std::nullopt;
  }
  install_handler(*system);
  // The starting style only: apply_calibration_mode switches the mouse behaviour of existing
  // windows later.
  const std::uint32_t style = movable && hud_calibrate_enabled() ? PANEL_STYLE_MOUSE : PANEL_STYLE_CLICK_THROUGH;
  const auto window = system->create_window(title, width, height, style, error);
  if (!window) {
    log_create_failure(title, error.code);
    return std::nullopt;
  }
  // Hidden before the handle goes into the slot, so whoever reads the slot does not find a window
  // that shows without content.
  system->hide(*window);
  slot.store(*window);
  return window;
}

std::optional<NativeWindow> ensure_panel_window(PanelSlot slot) {
  const PanelInfo& panel_info = PANEL_TABLE[slot];
  return ensure_panel_window(HUD_PANEL_WINDOWS()[slot], panel_info.title, panel_info.width, panel_info.height,
                             panel_info.movable);
}

// Returns true only when the pixels were accepted and the window is visible. Every false return
// has written a log line first, and such a present is not added to the batch.
bool present_panel(NativeWindow window, std::int32_t x, std::int32_t y, std::span<const std::uint8_t> pixels,
                   std::int32_t width, std::int32_t height) {
  PanelWindowSystem* system = system_or_log("screen-dc-failed", "GetDC(0) failed · last_error=");
  if (system == nullptr) return false;
  // Four bytes per pixel: 200 by 100 needs exactly 80000. The side limits are tested first, so a
  // negative side is not turned into a huge unsigned number and the product stays small.
  const bool size_ok = width >= 1 && height >= 1 && width <= MAX_PANEL_SIDE && height <= MAX_PANEL_SIDE &&
                       pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (!size_ok) {
    // The check runs before any bitmap is requested, so the error and null fields are fixed text
    // and the size is the part that varies.
    append_hud_render_log("dib-create-failed", "CreateDIBSection failed · last_error=0 · dib_null=true · "
                                               "bits_null=true · size=" +
                                                   std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  PlatformError error;
  if (!system->present(window, x, y, pixels, width, height, error)) {
    log_present_failure(error.code, {window, x, y, width, height});
    return false;
  }
  if (!system->is_visible(window)) {
    append_hud_render_log("window-show-failed",
                          "layered bitmap hazır ama pencere gösterilemedi · set_window_pos_error=0 · visible=false · " +
                              position_text(x, y, width, height));
    return false;
  }
  // Acceptance is not final while a batch is open, as its end can still report an error for this
  // window.
  if (auto batch = PRESENT_BATCH().lock(); batch && (*batch)->open)
    (*batch)->pending.push_back({window, x, y, width, height});
  // The exchange also spares the pixel count on later presents, since it runs once per shown
  // period.
  if (!PRESENTED.exchange(true)) {
    append_hud_render_log("present-ok", "UpdateLayeredWindow OK · visible=true · alpha=" +
                                            std::to_string(count_opaque_pixels(pixels)) + " · " +
                                            position_text(x, y, width, height));
  }
  return true;
}

void begin_panel_presents() {
  PanelWindowSystem* system = platform::panel_window_system();
  // With no window system no batch is opened, and finish_panel_presents returns an empty list.
  if (system == nullptr) return;
  if (auto batch = PRESENT_BATCH().lock()) {
    (*batch)->open = true;
    (*batch)->pending.clear();
  }
  // Started after the record is open and emptied, so that entries of an earlier batch cannot mix
  // with this one.
  system->begin_present_batch();
}

// Ends the batch and returns the windows whose present failed late, so the caller can treat those
// panels as not drawn. The list is empty when nothing failed or no batch was open.
std::vector<NativeWindow> finish_panel_presents() {
  std::vector<PendingPresent> pending;
  if (auto batch = PRESENT_BATCH().lock(); batch && (*batch)->open) {
    (*batch)->open = false;
    // Takes the list out and leaves an empty one behind. The lock is released at the end of this
    // if statement, before the window system is called and failures are logged.
    pending = std::exchange((*batch)->pending, {});
  } else {
    return {};
  }
  PanelWindowSystem* system = platform::panel_window_system();
  if (system == nullptr) return {};
  std::vector<NativeWindow> failed_windows;
  for (const auto& [window, error] : system->end_present_batch()) {
    // Finds the position and size for the log line. An error for a window that is not in this
    // batch's record is passed over.
    const auto shown = std::ranges::find(pending, window, &PendingPresent::window);
    if (shown == pending.end()) continue;
    log_present_failure(error.code, *shown);
    failed_windows.push_back(window);
  }
  return failed_windows;
}

// Hides every existing window but keeps its handle, so the panels can be shown again without being
// recreated.
void hide_all_panels() {
  auto& slots = HUD_PANEL_WINDOWS();
  PanelWindowSystem* system = nullptr;
  for (auto& slot : slots) {
    const NativeWindow window = slot.load();
    if (window == 0) continue;
    // Looked up at the first existing window, so a HUD without windows does not ask for the window
    // system at all.
    if (system == nullptr) system = platform::panel_window_system();
    if (system != nullptr) system->hide(window);
  }
  clear_last_frame_key();
  // Without this, unchanged content would match the remembered key after the next showing and be
  // reported as needing no new drawing.
  if (auto keys = HUD_PANEL_KEYS().lock()) (*keys)->clear();
  PRESENTED.store(false);
  append_hud_render_log("hidden", "tüm native HUD pencereleri gizli");
}

void destroy_all_panels() {
  PanelWindowSystem* system = nullptr;
  for (auto& slot : HUD_PANEL_WINDOWS()) {
    // The handle leaves the slot before the window is destroyed, so a later reader gets 0 instead
    // of a dead handle and a second call does nothing.
    const NativeWindow window = slot.exchange(0);
    if (window == 0) continue;
    if (system == nullptr) system = platform::panel_window_system();
    if (system != nullptr) system->destroy(window);
  }
  // Windows made after this start a new shown period, so their first present is logged again.
  PRESENTED.store(false);
}

void close_panel_windows() {
  // Hiding has to come first: it needs the handles still in their slots, and it clears the keys,
  // which destroy_all_panels does not do.
  hide_all_panels();
  destroy_all_panels();
}

void apply_calibration_mode() {
  // A refused post means the main loop has ended: no panel is left to restyle.
  (void)platform::post_to_main([] {
    // Read when the posted task runs, not when it is posted, so after several quick changes the
    // last state wins.
    const bool calibrating = hud_calibrate_enabled();
    auto& slots = HUD_PANEL_WINDOWS();
    PanelWindowSystem* system = nullptr;
    const auto restyle = [&](PanelSlot slot, bool click_through) {
      const NativeWindow window = slots[slot].load();
      if (window == 0) return;
      if (system == nullptr) system = platform::panel_window_system();
      if (system == nullptr) return;
      const std::uint32_t style = system->extended_style(window);
      // Changes the click-through bit alone and keeps the other style bits.
      const std::uint32_t wanted = click_through ? (style | WS_EX_TRANSPARENT) : (style & ~WS_EX_TRANSPARENT);
      // Written only when it differs, which makes repeated calls cheap.
      if (wanted != style) system->set_extended_style(window, wanted);
    };
    for (PanelSlot slot : {SLOT_BENCH, SLOT_SKILL, SLOT_MAP}) restyle(slot, !calibrating);
    // These panels cannot be dragged, so clicks go through them in either mode.
    for (PanelSlot slot : {SLOT_WARDPILL, SLOT_TAB, SLOT_BUFF}) restyle(slot, true);
  });
}

namespace {

// `new_key_changed`: whether a key seen for the first time counts as changed even when empty.
bool remember_panel_key(std::string_view panel_key, std::string_view content_key, bool new_key_changed) {
  // Compares and stores under one lock, so two callers with the same new key cannot both be told
  // that it changed.
  auto keys = HUD_PANEL_KEYS().lock();
  // If the keys cannot be reached the answer is "changed": an extra drawing is better than stale
  // content.
  if (!keys) return true;
  auto found = (*keys)->find(panel_key);
  if (found == (*keys)->end()) {
    (*keys)->emplace(std::string(panel_key), std::string(content_key));
    // The key is stored in either case. An empty first key gives false through panel_key_changed
    // and true through store_panel_signature; a second empty one gives false through both.
    return new_key_changed || !content_key.empty();
  }
  if (found->second == content_key) return false;
  found->second.assign(content_key);
  return true;
}

}  // namespace

bool panel_key_changed(std::string_view panel_key, std::string_view content_key) {
  // A panel that starts without content has nothing to draw, so an empty first key does not count
  // as a change.
  return remember_panel_key(panel_key, content_key, false);
}

bool store_panel_signature(std::string_view panel_key, std::string_view signature) {
  // The first signature counts even when empty, because a panel not yet recorded has to be drawn
  // once.
  return remember_panel_key(panel_key, signature, true);
}

// Makes the next comparison for this panel act as its first, which forces a new drawing for any
// content that is not empty.
void drop_panel_key(std::string_view panel_key) {
  auto keys = HUD_PANEL_KEYS().lock();
  if (!keys) return;
  if (auto found = (*keys)->find(panel_key); found != (*keys)->end()) (*keys)->erase(found);
}

void hud_window_proc(const PanelEvent& event) {
  PanelWindowSystem* system = platform::panel_window_system();
  if (system == nullptr || event.window == 0) return;
  const int entry = movable_entry(event.window);
  // Decides the cursor and whether a drag may start. Motion and release test the dragged window
  // instead, so a drag already under way continues if the mode ends in the middle.
  const bool movable = entry >= 0 && calibration_moves_panels();
  switch (event.kind) {
    case PanelEventKind::close_request:
      // A close request only hides the window; its handle stays valid in the slot.
      system->hide(event.window);
      break;
    case PanelEventKind::pointer_enter:
      system->set_move_cursor(event.window, movable);
      break;
    case PanelEventKind::left_press:
      if (!movable) break;
      // The window and the starting point are stored before the capture, so the first motion has a
      // position to measure from.
      DRAG_WINDOW.store(event.window);
      LAST_CURSOR.store(pack(event.pointer));
      system->capture_pointer(event.window);
      break;
    case PanelEventKind::pointer_motion: {
      if (DRAG_WINDOW.load() != event.window) break;
      // Storing the new point returns the old one, so each motion yields only its own step: from
      // (100, 100) to (104, 98) gives 4 and -2.
      const platform::ScreenPoint previous = unpack(LAST_CURSOR.exchange(pack(event.pointer)));
      if (previous == event.pointer) break;
      const std::int32_t dx = event.pointer.x - previous.x;
      const std::int32_t dy = event.pointer.y - previous.y;
      // The slot may have been refilled since the press, and -1 is no valid layout entry.
      if (entry >= 0) nudge_hud_layout(entry, dx, dy);
      // The window follows the full movement even where the stored offset was clamped.
      if (const auto rect = system->window_rect(event.window))
        system->move_window(event.window, rect->left + dx, rect->top + dy);
      break;
    }
    case PanelEventKind::left_release:
      if (DRAG_WINDOW.load() != event.window) break;
      // Cleared before the release, so that the capture loss the release causes saves nothing.
      DRAG_WINDOW.store(0);
      system->release_pointer();
      save_after_drag();
      break;
    case PanelEventKind::capture_lost:
      if (DRAG_WINDOW.load() != event.window) break;
      // The capture can be taken away without a button release; the offset reached so far is still
      // saved.
      DRAG_WINDOW.store(0);
      save_after_drag();
      break;
    case PanelEventKind::wheel:
      if (!calibration_moves_panels() || entry < 0) break;
      // Only the sign counts: 120 and 240 both step by 5, and a delta of 0 or less steps by -5.
      step_hud_scale(entry, event.wheel_delta > 0 ? 5 : -5);
      break;
  }
}

}  // namespace lv::hud
