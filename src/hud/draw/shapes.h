#pragma once
// Vector shapes of the HUD panels, built on the drawing kit and clipped like it.
#include <cstdint>

#include "hud/draw/raster.h"
#include "hud/figures/objective_kind.h"

namespace lv::hud {


// Outline of a rounded rectangle: the outer shape minus the shape inset by `thickness`.
void stroke_rounded_rect(Pixels buffer, std::int32_t stride, std::int32_t x, std::int32_t y, std::int32_t width,
                         std::int32_t height, float radius, float thickness, std::uint32_t colour,
                         std::uint8_t opacity);
// Kind 0 points left, 1 right, anything else is a level dash.
void draw_chevron(Pixels buffer, std::int32_t stride, float cx, float cy, float size, std::uint8_t kind,
                  std::uint32_t colour, double scale);
// `colour` is used by Inhib only; the other kinds have their own colours.
void draw_objective_glyph(Pixels buffer, std::int32_t stride, std::int32_t cx, std::int32_t cy, ObjectiveKind kind,
                          std::uint32_t colour, double scale);

}  // namespace lv::hud
