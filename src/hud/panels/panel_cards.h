#pragma once
// The card every panel is painted on: the backdrop, band or strip under its content. The content
// itself is painted on top of it by the panel's own painter.
#include "hud/draw/raster.h"
#include "hud/model/hud_frame.h"
#include "hud/render/panel_windows.h"
#include "hud/state/hud_state.h"

namespace lv::hud {

// COLORREF: red in the low byte.
constexpr std::uint32_t hud_colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8) |
         (static_cast<std::uint32_t>(blue) << 16);
}

// The rows of the bench that carry content (the rest of its buffer stays transparent).
std::int32_t bench_content_height(const HudFrame& frame, const HudModules& modules, double scale,
                                  std::int32_t buffer_height);

// `scale` is the panel's scale of the pass; `buffer` is zeroed and sized by the pass. A card
// painted from the same figures as the panel's last one is copied from it.
void paint_panel_card(PanelSlot slot, PanelBuffer& buffer, const HudFrame& frame, const HudModules& modules,
                      double scale);

namespace testing {
// The next card of every panel of this thread is painted afresh.
void forget_kept_cards();
}  // namespace testing

}  // namespace lv::hud
