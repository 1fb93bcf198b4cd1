/*
 * Turns a HudLayout into JSON text by hand and writes it to the per-user data folder.
 * write_layout_file builds the whole text before it opens the file, so the old content stays until
 * the new text is ready. pair_text and scale_text supply the values, while member names and their
 * order stand in layout_file_text.
 */
#include "hud/layout_file.h"

#include <algorithm>
#include <cstdio>

#include "util/atomic_file.h"
#include "util/paths.h"

namespace lv::hud {
namespace {

// The four and two spaces fit a pair that sits one level inside the outer object.
std::string pair_text(const LayoutNudge& nudge) {
  return "[\n    " + std::to_string(nudge.dx) + ",\n    " + std::to_string(nudge.dy) + "\n  ]";
}

// A scale outside the limits is written as the nearest limit; the layout passed in keeps its own
// value.
std::string scale_text(const LayoutNudge& nudge) {
  return std::to_string(std::clamp(nudge.scale, LAYOUT_SCALE_MIN, LAYOUT_SCALE_MAX));
}

}  // namespace

std::optional<std::filesystem::path> layout_file_path() {
  auto folder = paths::data_folder();
  if (!folder) return std::nullopt;
  return *folder / "hud-layout.json";
}

std::string layout_file_text(const HudLayout& layout) {
  return "{\n  \"version\": 4,\n  \"cs\": " + pair_text(layout[LAYOUT_CS]) + ",\n  \"skill\": " +
         pair_text(layout[LAYOUT_SKILL]) + ",\n  \"tab\": " + pair_text(layout[LAYOUT_TAB]) +
         ",\n  \"cs_scale\": " + scale_text(layout[LAYOUT_CS]) + ",\n  \"skill_scale\": " +
         scale_text(layout[LAYOUT_SKILL]) + ",\n  \"timers\": " + pair_text(layout[LAYOUT_TIMERS]) +
         ",\n  \"timers_scale\": " + scale_text(layout[LAYOUT_TIMERS]) + "\n}";
}

Status write_layout_file(const HudLayout& layout) {
  const auto path = layout_file_path();
  if (!path) return fail("no LOCALAPPDATA");
  std::error_code error;
  std::filesystem::create_directories(path->parent_path(), error);
  const std::string text = layout_file_text(layout);
  std::FILE* out = std::fopen(path->c_str(), "wb");
  if (out == nullptr) return fail(system_error_text(errno));
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // The stream is closed even after a short write, so it is always released. Buffered bytes may
  // reach the file only in fclose, so its result counts too.
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) return fail(system_error_text(errno));
  return {};
}

}  // namespace lv::hud
