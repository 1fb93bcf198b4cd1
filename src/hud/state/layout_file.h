#pragma once
// hud-layout.json in the per-user data folder: read once at start-up into HUD_LAYOUT and written
// whenever the layout is applied or a drag ends. The file is replaced whole (temporary file, then
// rename) and one lock serialises the writes, so a reader never meets a torn file.
#include <chrono>
#include <filesystem>
#include <optional>

#include "hud/state/hud_state.h"
#include "hud/state/layout_file_record.h"
#include "util/result.h"

namespace lv::hud {

// <data folder>/hud-layout.json; none without a data folder.
std::optional<std::filesystem::path> layout_file_path();
// Writes the version-4 text of this layout; "no LOCALAPPDATA" without a data folder, else the
// system's error text when the write fails (the old file then stays as it was).
Status write_layout_file(const HudLayout& layout);

// Writes the layout as it is in HUD_LAYOUT now, on the caller's thread; the write's error.
Status save_current_layout();

// Saves the layout as it is in HUD_LAYOUT on the blocking pool, never on the caller's thread
// (the callers include the main loop). Requests made while a save runs are merged into one
// more save of the then-current layout, so the last file written is never older than the last
// change. Errors are dropped: the in-memory layout stands and the next save tries again.
void request_layout_save();
// True when no save is pending or running within `limit` (tests, the tool and the close step).
bool wait_for_layout_saves(std::chrono::milliseconds limit);

// Start-up: reads the file, and applies a readable one (versions 2 to 4) as the layout, which
// saves it again in the current form. A missing, unreadable or refused file changes nothing.
void load_layout_file();

}  // namespace lv::hud
