#pragma once
// hud-layout.json, written in its version-4 form each time a layout is applied.
#include <filesystem>
#include <optional>
#include <string>

#include "hud/hud_state.h"
#include "util/result.h"

namespace lv::hud {

std::optional<std::filesystem::path> layout_file_path();
// The file's text: pretty-printed with two-space indentation, no line break at the end.
std::string layout_file_text(const HudLayout& layout);
// One plain whole-file write (the file is rewritten in place).
Status write_layout_file(const HudLayout& layout);

}  // namespace lv::hud
