/*
 * Reads the overlay switches from the environment and maps labels to entries of the constant
 * window tables. Unrecognised input leads to a default and not to an error, so callers need no
 * failure path.
 */
#include "windows/overlay_switches.h"

#include "util/ascii.h"
#include "util/env.h"
#include "util/utf8.h"

namespace lv::windows {
namespace {

// Unset, and a value that is not valid Unicode, read as empty.
std::string trimmed_variable(const char* name) {
  // Validity is checked before trimming, so the trim sees only well-formed UTF-8.
  const auto value = env::get(name);
  if (!value || !utf8::is_valid(*value)) return {};
  return std::string(utf8::trim_white_space(*value));
}

}  // namespace

bool hud_preview_enabled() { return trimmed_variable("LUMENVAULT_HUD_PREVIEW") == "1"; }

bool hud_test_enabled() { return hud_preview_enabled() || trimmed_variable("LUMENVAULT_HUD_TEST") == "1"; }

ClickThroughMode hud_clickthrough_mode() {
  std::string value = trimmed_variable("LUMENVAULT_HUD_CLICKTHROUGH");
  for (char& c : value) c = ascii::to_lower(c);
  if (value == "toplevel") return ClickThroughMode::Toplevel;
  if (value == "colorkey") return ClickThroughMode::ColorKey;
  if (value == "official") return ClickThroughMode::Official;
  return ClickThroughMode::AllWindows;
}

std::string_view overlay_label_name(const std::optional<std::string>& label) {
  if (label) {
    for (const auto name : OVERLAY_WINDOW_LABELS) {
      // "overlay" needs no match of its own, since the fallback below returns it.
      if (name != "overlay" && *label == name) return name;
    }
  }
  return OVERLAY_WINDOW_LABELS[0];
}

// The reference is into the constant table, so callers may hold it across suspensions.
const OverlayWindowEntry& overlay_window_entry(std::string_view label) {
  for (const auto& entry : OVERLAY_WINDOWS) {
    if (entry.label == label) return entry;
  }
  return OVERLAY_WINDOWS[0];
}

std::string overlay_page_url(const OverlayWindowEntry& entry, ClickThroughMode mode, bool preview) {
  std::string url(entry.page);
  // Parameters are joined with "&" because each page in the table already carries a "?" query.
  if (mode == ClickThroughMode::ColorKey) url += "&colorkey=1";
  if (preview) url += "&preview=1";
  return url;
}

}  // namespace lv::windows
