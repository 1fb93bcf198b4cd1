#pragma once
// The record of hud-layout.json: its strict reader and its written text. The reader refuses what
// a lenient JSON reader would let pass (a byte-order mark, a repeated key, 1.0 for an integer,
// an offset that is not a two-integer array), so a damaged file is ignored whole.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "hud/state/hud_state.h"
#include "util/result.h"

namespace lv::hud {

inline constexpr std::uint32_t LAYOUT_FILE_VERSION = 4;

using OffsetPair = std::array<std::int32_t, 2>;

struct LayoutFile {
  std::uint32_t version = LAYOUT_FILE_VERSION;
  OffsetPair cs{};
  OffsetPair skill{};
  OffsetPair tab{};
  std::uint16_t cs_scale = 100;
  std::uint16_t skill_scale = 100;
  OffsetPair timers{};
  std::uint16_t timers_scale = 100;
  bool operator==(const LayoutFile&) const = default;
};

// The whole text of the file -> the record, or why it was refused.
Result<LayoutFile> parse_layout_file(std::string_view text);
// Version 4 of the layout: offsets as they are, scales clamped to 60..140, no tab scale.
LayoutFile layout_file_of(const HudLayout& layout);
// Indented by two blanks, 22 lines, no line feed after the closing brace.
std::string layout_file_text(const LayoutFile& file);
std::string layout_file_text(const HudLayout& layout);
// What a file of a readable version (2 to 4) applies: offsets within -800..800, scales within
// 60..140, the tab at 0, 0, 100 whatever the file says.
HudLayout layout_from_file(const LayoutFile& file);
bool layout_file_version_readable(std::uint32_t version);

}  // namespace lv::hud
