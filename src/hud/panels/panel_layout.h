#pragma once
// Scale, buffer size and screen position of each panel of the render pass, from the frame and the
// layout nudges. Sizes are worked out in 64 bits; a panel whose size no buffer can hold gets none.
#include <cstdint>
#include <optional>
#include <vector>

#include "hud/model/hud_frame.h"
#include "hud/render/panel_windows.h"
#include "hud/state/hud_state.h"

namespace lv::hud {

struct PanelSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const PanelSize&) const = default;
};

// The nudges the pass uses: the stored ones, or all neutral while the layout is fixed.
HudLayout effective_layout(const HudLayout& stored, bool fixed);

// Held to [low, high]; a value that is not finite reads as `low`.
double held_scale(double value, double low, double high);

// One heading per change of group (stat anvil or augment) among the first ten rows.
std::int64_t relic_heading_count(const std::vector<NativeHudRelicRow>& rows);

// The row the spawn banner announces: not due, flagged, dragon or baron, spawning within 30 s;
// the soonest, the earlier row on ties. Null without a clock or a candidate.
const ObjectiveTimerRow* banner_candidate(const std::vector<ObjectiveTimerRow>& rows,
                                          const std::optional<double>& clock);
// Whether the map panel shows its banner.
bool has_banner_candidate(const std::vector<ObjectiveTimerRow>& rows, const std::optional<double>& clock);

double panel_scale(PanelSlot slot, const HudFrame& frame, const HudLayout& layout);
// None when a side would be below 1 or above MAX_PANEL_SIDE.
std::optional<PanelSize> panel_size(PanelSlot slot, const HudFrame& frame, const HudLayout& layout);
// Top-left corner on the screen for a buffer of `size`.
PanelPoint panel_position(PanelSlot slot, const HudFrame& frame, const HudLayout& layout, PanelSize size);

// x, y moved so that a width x height panel stays inside `area` (applied only to an area with
// both sides above 0; a panel larger than the area sits at its left or top edge).
PanelPoint keep_inside(PanelPoint point, PanelSize size, const PanelRect& area);

}  // namespace lv::hud
