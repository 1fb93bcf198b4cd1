#pragma once
// Small PNG files made with libspng's encoder, for the icon fakes and tests: every colour type and
// depth the icon decoder must accept or refuse, plus a broken one.
#include <cstdint>
#include <string>
#include <vector>

namespace lv::fakes {

enum class PngColour : std::uint8_t { grey = 0, rgb = 2, palette = 3, grey_alpha = 4, rgba = 6 };

struct PngContent {
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  PngColour colour = PngColour::rgba;
  std::uint8_t bit_depth = 8;
  // Rows top-down in the PNG's own sample layout, 16-bit samples big-endian; palette images index
  // a two-entry palette. Empty: all zero.
  std::vector<std::uint8_t> samples;
};

// The encoded file; empty when the encoder refuses the content.
std::string encode_png(const PngContent& content);

// A width x height 8-bit RGBA image of one colour.
std::string solid_rgba_png(std::uint32_t width, std::uint32_t height, std::uint8_t red, std::uint8_t green,
                           std::uint8_t blue, std::uint8_t alpha);
// The first half of a valid file.
std::string truncated_png();

}  // namespace lv::fakes
