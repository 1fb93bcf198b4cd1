#pragma once
// One line of HUD text in a box of a panel buffer. The text is drawn in white into a scratch
// image, and every scratch pixel's luminance becomes the coverage with which the text colour is
// composited onto the panel: the same rule for every glyph source.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "hud/draw/raster.h"

namespace lv::hud {

// The face every panel asks for; fontconfig picks the nearest installed sans face.
inline constexpr const char* HUD_FONT_FAMILY = "Segoe UI";

struct TextRequest {
  std::int32_t box_width = 0;
  std::int32_t box_height = 0;
  std::int32_t font_size = 0;     // character height in pixels
  std::int32_t font_weight = 400;  // 400 normal, 600 semi-bold
  std::string_view text;           // UTF-8
  std::uint8_t right_align = 0;
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  Pixels target;
  std::int32_t target_width = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// Tests read what a panel asks to write: while a sink is set on a thread, that thread's text
// requests go to it and nothing is drawn, so every other pixel of the panel stays exact.
using HudTextSink = std::function<void(const TextRequest&)>;
void set_hud_text_sink(HudTextSink sink);

// Draws through this thread's font cache (fonts per size and weight, one growing scratch image).
// Nothing is drawn when no font can be loaded.
void hud_font_cache(const TextRequest& request);
inline void draw_hud_text(const TextRequest& request) { hud_font_cache(request); }

// Black one pixel right and down, then the colour; weight 600, left-aligned. An empty text
// draws nothing.
void draw_shadowed_text(Pixels buffer, std::int32_t stride, std::int32_t x, std::int32_t y, std::int32_t box_width,
                        std::int32_t box_height, std::string_view text, std::int32_t font_size, std::uint32_t colour);
inline void draw_text_shadowed(Pixels buffer, std::int32_t stride, std::int32_t x, std::int32_t y,
                               std::int32_t box_width, std::int32_t box_height, std::string_view text,
                               std::int32_t font_size, std::uint32_t colour) {
  draw_shadowed_text(buffer, stride, x, y, box_width, box_height, text, font_size, colour);
}

// The luminance rule: scratch pixels (BGRA, `scratch_width` pixels a row) of the region
// width x height with luminance L >= 8 composite the colour at min(255, L * 255 / 236) onto the
// target at (x + column, y + row), clipped to the target.
void composite_text_scratch(std::span<const std::uint8_t> scratch, std::int32_t scratch_width, std::int32_t width,
                            std::int32_t height, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                            Pixels target, std::int32_t target_width, std::int32_t x, std::int32_t y);

// Width in pixels of the text's advance at this size and weight (0 without a font).
std::int32_t measure_hud_text(std::string_view text, std::int32_t font_size, std::int32_t font_weight);

// Loads every face from this file instead of asking fontconfig (tests pin a file so that images
// stay the same); nullopt returns to fontconfig.
void pin_hud_font_file(std::optional<std::filesystem::path> file);
// The same with a fallback chain: characters the first file lacks come from the next that has
// them. An empty list returns to fontconfig.
void pin_hud_font_files(std::vector<std::filesystem::path> files);

namespace testing {
// Bytes held by this thread's scratch image: what the text drawn on this thread has cost.
std::size_t text_scratch_bytes();
}  // namespace testing

}  // namespace lv::hud
