#include "hud/draw/text.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "hud/draw/font_faces.h"

namespace lv::hud {
namespace {

// The scratch image the text is drawn into: BGRA, white on transparent black. It only grows and
// is at most the visible part of a box, which lies inside the caller's buffer.
std::vector<std::uint8_t>& thread_scratch() {
  thread_local std::vector<std::uint8_t> scratch;
  return scratch;
}

struct Region {
  std::int64_t left, top, right, bottom;  // box coordinates, right/bottom exclusive
  std::int32_t width() const { return static_cast<std::int32_t>(right - left); }
  std::int32_t height() const { return static_cast<std::int32_t>(bottom - top); }
  bool empty() const { return right <= left || bottom <= top; }
};

Region visible_region(const TextRequest& request) {
  const std::int64_t rows = rows_available(request.target, request.target_width);
  return {std::max<std::int64_t>(0, -static_cast<std::int64_t>(request.x)),
          std::max<std::int64_t>(0, -static_cast<std::int64_t>(request.y)),
          std::min<std::int64_t>(request.box_width, static_cast<std::int64_t>(request.target_width) - request.x),
          std::min<std::int64_t>(request.box_height, rows - request.y)};
}

// One line of text: a line break or another control character (a timer label starts with one)
// takes no room and draws nothing, where the font would draw its missing-glyph box.
bool is_control(char32_t code_point) { return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0); }

const detail::RenderedGlyph* glyph_of(detail::FontFace& face, char32_t code_point) {
  return is_control(code_point) ? nullptr : face.glyph(code_point);
}

std::int64_t advance_of(detail::FontFace& face, const std::vector<char32_t>& code_points) {
  std::int64_t width = 0;
  for (char32_t code_point : code_points) {
    if (const auto* glyph = glyph_of(face, code_point)) width += glyph->advance;
  }
  return width;
}

// White glyph coverage over what is already there, as a grey-scale text renderer lays
// overlapping glyphs.
void lay_glyph(const detail::RenderedGlyph& glyph, std::int64_t origin_x, std::int64_t origin_y, const Region& region,
               std::vector<std::uint8_t>& scratch) {
  const std::int32_t width = region.width();
  for (std::int32_t gy = 0; gy < glyph.height; ++gy) {
    const std::int64_t row = origin_y + gy;
    if (row < region.top || row >= region.bottom) continue;
    for (std::int32_t gx = 0; gx < glyph.width; ++gx) {
      const std::int64_t column = origin_x + gx;
      if (column < region.left || column >= region.right) continue;
      const std::uint32_t cover = glyph.coverage[static_cast<std::size_t>(gy) * glyph.width + gx];
      if (cover == 0) continue;
      std::uint8_t* pixel =
          scratch.data() + (static_cast<std::size_t>(row - region.top) * width + (column - region.left)) * 4;
      const auto value = static_cast<std::uint8_t>(cover + pixel[0] * (255 - cover) / 255);
      pixel[0] = pixel[1] = pixel[2] = value;
    }
  }
}

}  // namespace

namespace {

// The luminance rule, once per pixel: the alpha each scratch pixel lays the colour with, 0 for
// none. Pixels past the end of the scratch lay nothing.
void alpha_of_scratch(std::span<const std::uint8_t> scratch, std::int32_t scratch_width, std::int32_t width,
                      std::int32_t height, std::vector<std::uint8_t>& alpha) {
  alpha.assign(static_cast<std::size_t>(width) * height, 0);
  for (std::int32_t j = 0; j < height; ++j) {
    for (std::int32_t i = 0; i < width; ++i) {
      const std::size_t at = (static_cast<std::size_t>(j) * scratch_width + i) * 4;
      if (at + 4 > scratch.size()) return;
      const std::uint32_t luminance = (30 * scratch[at + 2] + 59 * scratch[at + 1] + 11 * scratch[at]) / 100;
      if (luminance < 8) continue;
      alpha[static_cast<std::size_t>(j) * width + i] =
          static_cast<std::uint8_t>(std::min<std::uint32_t>(255, luminance * 255 / 236));
    }
  }
}

// Lays the colour through a width x height alpha plane onto the target at (x, y), clipped to it.
void composite_alpha(std::span<const std::uint8_t> alpha, std::int32_t width, std::int32_t height,
                     std::uint32_t colour, Pixels target, std::int32_t target_width, std::int32_t x, std::int32_t y) {
  const std::int64_t rows = rows_available(target, target_width);
  const std::int64_t first = std::max<std::int64_t>(0, -static_cast<std::int64_t>(x));
  const std::int64_t end = std::min<std::int64_t>(width, static_cast<std::int64_t>(target_width) - x);
  for (std::int32_t j = 0; j < height; ++j) {
    const std::int64_t ty = static_cast<std::int64_t>(y) + j;
    if (ty < 0 || ty >= rows) continue;
    const std::uint8_t* source = alpha.data() + static_cast<std::size_t>(j) * width;
    const std::int64_t row_start = ty * target_width + x;
    for (std::int64_t i = first; i < end; ++i) {
      if (source[i] != 0) blend_colour(target.data() + (row_start + i) * 4, colour, source[i]);
    }
  }
}

std::uint32_t colour_of(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return red | (green << 8) | (static_cast<std::uint32_t>(blue) << 16);
}

}  // namespace

void composite_text_scratch(std::span<const std::uint8_t> scratch, std::int32_t scratch_width, std::int32_t width,
                            std::int32_t height, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                            Pixels target, std::int32_t target_width, std::int32_t x, std::int32_t y) {
  if (width <= 0 || height <= 0 || scratch_width < width || target_width <= 0) return;
  std::vector<std::uint8_t> alpha;
  alpha_of_scratch(scratch, scratch_width, width, height, alpha);
  composite_alpha(alpha, width, height, colour_of(red, green, blue), target, target_width, x, y);
}

namespace {
thread_local HudTextSink text_sink;
}  // namespace

void set_hud_text_sink(HudTextSink sink) { text_sink = std::move(sink); }

namespace {

// Laid-out runs kept between passes: a repainted panel mostly shows the texts it showed before,
// at the same places, so their glyphs are laid once and only composited afterwards. A run is kept
// as its alpha plane. The key holds everything the layout depends on; the colour and place in the
// target are applied on compositing.
constexpr std::size_t KEPT_RUNS = 256;
constexpr std::size_t LARGEST_KEPT_RUN_BYTES = 64 * 1024;

struct LaidRuns {
  std::unordered_map<std::string, std::vector<std::uint8_t>> runs;
  std::uint64_t generation = 0;
  std::string key;
  // The alpha plane of a run too large to keep.
  std::vector<std::uint8_t> unkept;
};

LaidRuns& thread_laid_runs() {
  thread_local LaidRuns laid;
  return laid;
}

template <class Value>
void append_bytes(std::string& key, const Value& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

void run_key(std::string& key, const detail::FontFace* face, const TextRequest& request, const Region& region) {
  key.clear();
  append_bytes(key, face);
  for (const std::int64_t side : {region.left, region.top, region.right, region.bottom}) append_bytes(key, side);
  append_bytes(key, request.box_width);
  append_bytes(key, request.box_height);
  append_bytes(key, request.right_align);
  key.append(request.text);
}

// The run's scratch image, laid into this thread's scratch.
std::span<const std::uint8_t> lay_run(detail::FontFace& face, const TextRequest& request, const Region& region) {
  std::vector<std::uint8_t>& scratch = thread_scratch();
  const std::size_t needed = static_cast<std::size_t>(region.width()) * region.height() * 4;
  if (scratch.size() < needed) scratch.resize(needed);
  std::fill_n(scratch.begin(), needed, std::uint8_t{0});

  const std::vector<char32_t> code_points = detail::decode_utf8(request.text);
  std::int64_t pen = request.right_align != 0 ? request.box_width - advance_of(face, code_points) : 0;
  // Centred as a single line: the font's line box in the middle of the text box.
  const std::int64_t baseline = (request.box_height - face.line_height()) / 2 + face.ascent();
  for (char32_t code_point : code_points) {
    if (pen >= region.right) break;
    const auto* glyph = glyph_of(face, code_point);
    if (glyph == nullptr) continue;
    lay_glyph(*glyph, pen + glyph->left, baseline - glyph->top, region, scratch);
    pen += glyph->advance;
  }
  return {scratch.data(), needed};
}

std::span<const std::uint8_t> laid_run(detail::FontFace& face, const TextRequest& request, const Region& region) {
  LaidRuns& laid = thread_laid_runs();
  if (const std::uint64_t generation = detail::faces_generation(); generation != laid.generation) {
    laid.runs.clear();
    laid.generation = generation;
  }
  run_key(laid.key, &face, request, region);
  if (const auto found = laid.runs.find(laid.key); found != laid.runs.end()) return found->second;
  const std::span<const std::uint8_t> run = lay_run(face, request, region);
  alpha_of_scratch(run, region.width(), region.width(), region.height(), laid.unkept);
  if (run.size() > LARGEST_KEPT_RUN_BYTES) return laid.unkept;
  if (laid.runs.size() >= KEPT_RUNS) laid.runs.clear();
  return laid.runs.emplace(laid.key, laid.unkept).first->second;
}

}  // namespace

void hud_font_cache(const TextRequest& request) {
  if (text_sink) return text_sink(request);
  if (request.box_width <= 0 || request.box_height <= 0 || request.target_width <= 0) return;
  const Region region = visible_region(request);
  if (region.empty()) return;
  // The faces' generation is read by face_for first, so the kept runs are checked against it after.
  detail::FontFace* face = detail::face_for(request.font_size, request.font_weight);
  if (face == nullptr) return;
  const std::span<const std::uint8_t> alpha = laid_run(*face, request, region);
  composite_alpha(alpha, region.width(), region.height(), colour_of(request.red, request.green, request.blue),
                  request.target, request.target_width, static_cast<std::int32_t>(request.x + region.left),
                  static_cast<std::int32_t>(request.y + region.top));
}

void draw_shadowed_text(Pixels buffer, std::int32_t stride, std::int32_t x, std::int32_t y, std::int32_t box_width,
                        std::int32_t box_height, std::string_view text, std::int32_t font_size, std::uint32_t colour) {
  if (text.empty()) return;
  TextRequest request;
  request.box_width = box_width;
  request.box_height = box_height;
  request.font_size = font_size;
  request.font_weight = 600;
  request.text = text;
  request.target = buffer;
  request.target_width = stride;
  request.x = x + 1;
  request.y = y + 1;
  hud_font_cache(request);
  request.x = x;
  request.y = y;
  request.red = static_cast<std::uint8_t>(colour & 0xFF);
  request.green = static_cast<std::uint8_t>((colour >> 8) & 0xFF);
  request.blue = static_cast<std::uint8_t>((colour >> 16) & 0xFF);
  hud_font_cache(request);
}

std::int32_t measure_hud_text(std::string_view text, std::int32_t font_size, std::int32_t font_weight) {
  detail::FontFace* face = detail::face_for(font_size, font_weight);
  if (face == nullptr) return 0;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(advance_of(*face, detail::decode_utf8(text)), 0, INT32_MAX));
}

namespace testing {

std::size_t text_scratch_bytes() { return thread_scratch().size(); }

}  // namespace testing

}  // namespace lv::hud
