// Painting cost of each HUD panel at the scale of a 1080p game (1.0) and a 4K game (2.0), with a
// plain memcpy of the same buffer size in the same run as the floor, and the cost of a tick whose
// panels did not change. The panels are drawn with a typical load of their content: backdrop,
// bands, text rows, icons, glyphs and chevrons.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "hud/number_format.h"
#include "hud/panel_windows.h"
#include "hud/raster.h"
#include "hud/shapes.h"
#include "hud/text.h"

namespace lv::hud {
namespace {

constexpr std::uint32_t PANEL_TINT = 0x00FF8C4E & 0x303030;
constexpr std::uint32_t TEXT_WHITE = 0x00F0F0F0;

std::int32_t px(double value, double scale) { return static_cast<std::int32_t>(std::lround(value * scale)); }

const IconImage& sample_icon() {
  static const std::vector<std::uint8_t> bytes = [] {
    std::vector<std::uint8_t> rgba(64 * 64 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
      rgba[i] = static_cast<std::uint8_t>(i * 3);
      rgba[i + 1] = static_cast<std::uint8_t>(i >> 4);
      rgba[i + 2] = 180;
      rgba[i + 3] = 255;
    }
    return rgba;
  }();
  static const IconImage icon{64, 64, bytes};
  return icon;
}

void text(PanelBuffer& buffer, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::string_view line,
          double scale, bool right = false, std::int32_t weight = 400) {
  TextRequest request;
  request.box_width = w;
  request.box_height = h;
  request.font_size = px(12, scale);
  request.font_weight = weight;
  request.text = line;
  request.right_align = right ? 1 : 0;
  request.red = request.green = request.blue = 235;
  request.target = buffer.span();
  request.target_width = buffer.width;
  request.x = x;
  request.y = y;
  hud_font_cache(request);
}

PanelBuffer paint_bench(double s) {
  auto b = PanelBuffer::make(px(246, s), px(296, s));
  paint_panel_backdrop(b.span(), b.width, b.height, static_cast<float>(10 * s), PANEL_TINT);
  draw_icon(b.span(), b.width, b.height, px(10, s), px(10, s), px(40, s), px(40, s), sample_icon(), 255,
            static_cast<float>(6 * s));
  draw_shadowed_text(b.span(), b.width, px(58, s), px(12, s), px(170, s), px(20, s), "Kai'Sa", px(15, s), TEXT_WHITE);
  const char* labels[] = {"CS", "Item value", "KDA", "Win", "Next", "Route"};
  for (int row = 0; row < 6; ++row) {
    const std::int32_t top = px(60 + row * 38, s);
    paint_panel_band(b.span(), b.width, b.height, top, px(32, s), static_cast<float>(6 * s), 0x202020, 150);
    text(b, px(12, s), top, px(100, s), px(32, s), labels[row], s);
    text(b, px(120, s), top, px(114, s), px(32, s), format_grouped(12345 + row * 777), s, true, 600);
    fill_disc(b.span(), b.width, px(110, s), top + px(16, s), static_cast<float>(3 * s), 0x40D040, 230);
  }
  stroke_rounded_rect(b.span(), b.width, 0, 0, b.width, b.height, static_cast<float>(10 * s),
                      static_cast<float>(s), 0x00FF8C4E, 120);
  return b;
}

PanelBuffer paint_skill(double s) {
  auto b = PanelBuffer::make(px(213, s), px(62, s));
  paint_panel_backdrop(b.span(), b.width, b.height, static_cast<float>(8 * s), PANEL_TINT);
  for (int i = 0; i < 4; ++i)
    draw_icon(b.span(), b.width, b.height, px(8 + i * 36, s), px(8, s), px(30, s), px(30, s), sample_icon(), 255,
              static_cast<float>(4 * s));
  draw_chevron(b.span(), b.width, static_cast<float>(px(170, s)), static_cast<float>(px(23, s)),
               static_cast<float>(5 * s), 1, TEXT_WHITE, s);
  text(b, px(8, s), px(40, s), px(190, s), px(18, s), "Q > E > W", s, false, 600);
  return b;
}

PanelBuffer paint_wardpill(double s) {
  auto b = PanelBuffer::make(px(96, s), px(30, s));
  fill_rounded_rect(b.span(), b.width, 0, 0, b.width, b.height, static_cast<float>(14 * s), 0x202020, 220);
  stroke_rounded_rect(b.span(), b.width, 0, 0, b.width, b.height, static_cast<float>(14 * s), static_cast<float>(s),
                      0x40C0FF, 200);
  text(b, 0, 0, b.width, b.height, "WARD 2", s, false, 600);
  return b;
}

// The scoreboard overlay spans the game's scoreboard: mostly transparent with cards and badges.
PanelBuffer paint_tab(double s) {
  auto b = PanelBuffer::make(px(1100, s), px(560, s));
  for (int side = 0; side < 2; ++side) {
    const std::int32_t x0 = side == 0 ? px(20, s) : b.width - px(112, s);
    fill_rounded_rect(b.span(), b.width, x0 + 1, px(21, s), px(92, s), px(22, s), static_cast<float>(3 * s), 0, 90);
    fill_rounded_rect(b.span(), b.width, x0, px(20, s), px(92, s), px(22, s), static_cast<float>(3 * s), 0x202020, 215);
    stroke_rounded_rect(b.span(), b.width, x0, px(20, s), px(92, s), px(22, s), static_cast<float>(3 * s),
                        static_cast<float>(s), 0x40A0FF, 142);
    draw_text_shadowed(b.span(), b.width, x0 + px(20, s), px(20, s), px(68, s), px(22, s), format_grouped(48211),
                       px(11.5, s), 0x40A0FF);
  }
  for (int row = 0; row < 5; ++row) {
    const std::int32_t y = px(110 + row * 80, s);
    const std::int32_t w = px(60, s);
    const std::int32_t x0 = b.width / 2 - w / 2;
    draw_chevron(b.span(), b.width, static_cast<float>(b.width / 2), static_cast<float>(y - px(6, s)),
                 static_cast<float>(3 * s), static_cast<std::uint8_t>(row % 3), TEXT_WHITE, s);
    fill_rounded_rect(b.span(), b.width, x0, y, w, px(17, s), static_cast<float>(3 * s), 0x202020, 215);
    stroke_rounded_rect(b.span(), b.width, x0, y, w, px(17, s), static_cast<float>(3 * s), static_cast<float>(s),
                        0x4040FF, 142);
    draw_text_shadowed(b.span(), b.width, x0 + 2, y, w - 4, px(17, s), "+" + format_k(1234 * (row + 1)), px(12, s),
                       0x4040FF);
  }
  return b;
}

PanelBuffer paint_map(double s) {
  auto b = PanelBuffer::make(px(246, s), px(348, s));
  paint_panel_backdrop(b.span(), b.width, b.height, static_cast<float>(10 * s), PANEL_TINT);
  const char* names[] = {"Dragon", "Baron", "Inhibitor", "Void grubs", "Relic", "Camps"};
  for (int row = 0; row < 6; ++row) {
    const std::int32_t top = px(14 + row * 54, s);
    paint_panel_band(b.span(), b.width, b.height, top, px(46, s), static_cast<float>(6 * s), 0x202020, 140);
    draw_objective_glyph(b.span(), b.width, px(26, s), top + px(23, s), static_cast<ObjectiveKind>(row), 0x4080FF, s);
    text(b, px(48, s), top, px(110, s), px(46, s), names[row], s);
    text(b, px(150, s), top, px(84, s), px(46, s), "12:34", s, true, 600);
  }
  return b;
}

PanelBuffer paint_buff(double s) {
  auto b = PanelBuffer::make(px(196, s), px(100, s));
  for (int row = 0; row < 2; ++row) {
    const std::int32_t top = px(4 + row * 48, s);
    paint_panel_band(b.span(), b.width, b.height, top, px(44, s), static_cast<float>(6 * s), 0x202020, 200);
    draw_icon(b.span(), b.width, b.height, px(6, s), top + px(6, s), px(32, s), px(32, s), sample_icon(), 255,
              static_cast<float>(16 * s));
    text(b, px(44, s), top, px(140, s), px(44, s), row == 0 ? "Baron 2:41" : "Elder 1:05", s, false, 600);
  }
  return b;
}

PanelBuffer paint_relic(double s) {
  auto b = PanelBuffer::make(px(246, s), px(322, s));
  paint_panel_backdrop(b.span(), b.width, b.height, static_cast<float>(10 * s), PANEL_TINT);
  draw_shadowed_text(b.span(), b.width, px(12, s), px(8, s), px(220, s), px(22, s), "ÖRS", px(14, s), TEXT_WHITE);
  for (int row = 0; row < 10; ++row)
    text(b, px(14, s), px(36 + row * 28, s), px(220, s), px(24, s), "Augment: Jeweled Gauntlet", s);
  return b;
}

using Painter = PanelBuffer (*)(double);
struct PanelCase {
  const char* name;
  Painter paint;
};
const PanelCase PANELS[] = {{"bench", paint_bench}, {"skill", paint_skill}, {"wardpill", paint_wardpill},
                            {"tab", paint_tab},     {"map", paint_map},     {"buff", paint_buff},
                            {"relic", paint_relic}};

// Pinned once: a new pin drops the loaded faces, which would then be timed.
void pin_font() {
  static const bool pinned = [] {
    pin_hud_font_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return true;
  }();
  (void)pinned;
}

void BM_PaintPanel(benchmark::State& state) {
  pin_font();
  const PanelCase& panel = PANELS[state.range(0)];
  const double scale = static_cast<double>(state.range(1)) / 100.0;
  std::size_t bytes = panel.paint(scale).bytes.size();  // warms the faces and glyphs of this scale
  for (auto _ : state) {
    PanelBuffer buffer = panel.paint(scale);
    bytes = buffer.bytes.size();
    benchmark::DoNotOptimize(buffer.bytes.data());
  }
  state.SetLabel(std::string(panel.name) + (scale > 1.5 ? " 4K" : " 1080p") + " " + std::to_string(bytes) + " B");
}

// The floor: copying a buffer of the same size once.
void BM_MemcpyPanelSize(benchmark::State& state) {
  const PanelBuffer sample = PANELS[state.range(0)].paint(static_cast<double>(state.range(1)) / 100.0);
  std::vector<std::uint8_t> target(sample.bytes.size());
  for (auto _ : state) {
    std::memcpy(target.data(), sample.bytes.data(), sample.bytes.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::string(PANELS[state.range(0)].name) + (state.range(1) > 150 ? " 4K" : " 1080p"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.bytes.size()));
}

void panel_arguments(benchmark::internal::Benchmark* bench) {
  for (int scale : {100, 200})
    for (int panel = 0; panel < 7; ++panel) bench->Args({panel, scale});
}

BENCHMARK(BM_PaintPanel)->Apply(panel_arguments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyPanelSize)->Apply(panel_arguments)->Unit(benchmark::kMicrosecond);

// A tick whose panels are all unchanged: one content key comparison per panel, nothing painted.
void BM_UnchangedFrame(benchmark::State& state) {
  std::vector<std::string> keys;
  for (const auto& panel_info : PANEL_TABLE) {
    keys.push_back(std::string(panel_info.key) + "|Kai'Sa|12345|3/1/4|0.62|3031|Q>E>W|dragon 4:59|baron 20:00");
    panel_key_changed(panel_info.key, keys.back());
  }
  for (auto _ : state) {
    bool any = false;
    for (std::size_t i = 0; i < PANEL_TABLE.size(); ++i) any |= panel_key_changed(PANEL_TABLE[i].key, keys[i]);
    benchmark::DoNotOptimize(any);
  }
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lv::hud
