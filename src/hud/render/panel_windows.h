#pragma once
// The seven layered HUD panel windows: their slots and table, creation, present, hiding, the
// calibration drag and scale, and the per-panel memory of the last painted content key. Window
// work runs on the main thread; the slots are atomics any thread may read.
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "platform/panel_windows.h"
#include "util/locked.h"

namespace lv::hud {

using platform::NativeWindow;

enum PanelSlot : std::size_t { SLOT_BENCH = 0, SLOT_SKILL, SLOT_WARDPILL, SLOT_TAB, SLOT_MAP, SLOT_BUFF, SLOT_RELIC };

struct PanelInfo {
  std::string_view key;    // names the panel in HUD_PANEL_KEYS
  std::string_view title;  // window text and the panel= value of log lines
  std::int32_t width;      // size at creation; the first present sets the real size
  std::int32_t height;
  bool movable;            // dragged and scaled in calibration
};

// In slot order, which is also the order of hiding and destroying.
inline constexpr std::array<PanelInfo, 7> PANEL_TABLE = {{
    {"bench", "Lumenvault HUD", 246, 296, true},
    {"skill", "Lumenvault Skill", 213, 62, true},
    {"wardpill", "Lumenvault Trinket", 96, 30, false},
    {"tab", "Lumenvault Tab", 240, 460, false},
    {"map", "Lumenvault Map", 246, 348, true},
    {"buff", "Lumenvault Buff", 196, 100, false},
    {"relic", "Lumenvault Relics", 246, 322, false},
}};

// Topmost, tool window, layered, no-activate, click-through; the second lacks click-through.
inline constexpr std::uint32_t PANEL_STYLE_CLICK_THROUGH = 0x080800A8;
inline constexpr std::uint32_t PANEL_STYLE_MOUSE = 0x08080088;

std::array<std::atomic<NativeWindow>, 7>& HUD_PANEL_WINDOWS();

// Panel key -> content key of the last painted content (bytes compared as they are).
using PanelKeys = std::map<std::string, std::string, std::less<>>;
Locked<PanelKeys>& HUD_PANEL_KEYS();

// Answers the slot's window, creating a hidden one when the slot is empty or its window died.
std::optional<NativeWindow> ensure_panel_window(std::atomic<NativeWindow>& slot, std::string_view title,
                                                std::int32_t width, std::int32_t height, bool movable);
std::optional<NativeWindow> ensure_panel_window(PanelSlot slot);

// Shows exactly width x height x 4 premultiplied BGRA bytes at (x, y); true when visible after.
bool present_panel(NativeWindow window, std::int32_t x, std::int32_t y, std::span<const std::uint8_t> pixels,
                   std::int32_t width, std::int32_t height);

// Hides every panel, forgets the frame key and every panel's content key, logs "hidden".
// Presents between the two wait for the server once, at the end. The windows whose present
// failed there are logged as a failing present_panel logs them, and answered.
void begin_panel_presents();
std::vector<NativeWindow> finish_panel_presents();
void hide_all_panels();
// Empties every slot in order and destroys its window.
void destroy_all_panels();
// The main window's close step for the HUD: hide_all_panels, then destroy_all_panels.
void close_panel_windows();

// Bench, skill and map receive the mouse while calibrating; trinket, tab and buff never do; the
// relics window keeps the style it was made with. Posted to the main thread.
void apply_calibration_mode();

// True when the panel must be painted: its content key differs from the one remembered.
bool panel_key_changed(std::string_view panel_key, std::string_view content_key);
void drop_panel_key(std::string_view panel_key);
// The same memory for the render pass's signatures; a panel never stored before counts as changed,
// whatever its signature (an empty one included).
bool store_panel_signature(std::string_view panel_key, std::string_view signature);
inline void clear_panel_signature(std::string_view panel_key) { drop_panel_key(panel_key); }

// Mouse and close events of the panel windows: the calibration drag, the wheel scale, the
// close request that only hides.
void hud_window_proc(const platform::PanelEvent& event);
// The window being dragged, 0 when none.
NativeWindow drag_window();

}  // namespace lv::hud
