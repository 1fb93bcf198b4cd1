#pragma once
// The overlay windows' labels, pages and starting places, and the three environment switches that
// govern them. The switches are read anew on every use.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lv::windows {

enum class ClickThroughMode { Toplevel, AllWindows, ColorKey, Official };

struct OverlayWindowEntry {
  std::string_view label;
  std::string_view page;
  // Logical size and position of a new window.
  double width;
  double height;
  double x;
  double y;
};

inline constexpr std::array<OverlayWindowEntry, 5> OVERLAY_WINDOWS = {{
    {"overlay", "index.html?view=overlay", 176, 112, 16, 120},
    {"overlay-skill", "index.html?view=overlay&zone=skill", 56.75675675675676, 76.36363636363636, 900, 860},
    {"overlay-tab", "index.html?view=overlay&zone=tab", 246, 560, 840, 120},
    {"overlay-ward", "index.html?view=overlay&zone=ward", 42.567567567567565, 59.43396226415094, 1160, 900},
    {"overlay-map", "index.html?view=overlay&zone=map", 285, 285, 1450, 810},
}};

inline constexpr std::array<std::string_view, 5> OVERLAY_WINDOW_LABELS = {"overlay", "overlay-skill", "overlay-tab",
                                                                          "overlay-ward", "overlay-map"};

// LUMENVAULT_HUD_PREVIEW trimmed is exactly "1".
bool hud_preview_enabled();
// Preview on, or LUMENVAULT_HUD_TEST trimmed is exactly "1".
bool hud_test_enabled();
// LUMENVAULT_HUD_CLICKTHROUGH trimmed and ASCII lower-cased: "toplevel", "colorkey", "official";
// anything else AllWindows.
ClickThroughMode hud_clickthrough_mode();

// One of the four zone labels byte for byte, else "overlay".
std::string_view overlay_label_name(const std::optional<std::string>& label);
const OverlayWindowEntry& overlay_window_entry(std::string_view label);
// The page with "&colorkey=1" in ColorKey mode, then "&preview=1" with preview on.
std::string overlay_page_url(const OverlayWindowEntry& entry, ClickThroughMode mode, bool preview);

}  // namespace lv::windows
