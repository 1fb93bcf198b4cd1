// Painting cost of each real HUD panel, drawn from the sample frame of a 1080p and a 4K game at
// the size and scale the render pass gives it (font pinned, every icon in memory), with a plain
// memcpy of the same buffer in the same run as the floor. Beside them the unchanged tick: the
// signatures and frame key the pass compares before it paints nothing.
// Goals, reported and never asserted: a small panel under 1 ms, the Tab under 8 ms at 1080p.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "hud/draw/text.h"
#include "hud/icons/icon_cache.h"
#include "hud/panels/panel_content.h"
#include "hud/panels/panel_layout.h"
#include "hud/panels/panel_signatures.h"
#include "hud/sample_frame.h"

namespace lv::hud {
namespace {

struct Screen {
  const char* name;
  std::int32_t width;
  std::int32_t height;
};
constexpr Screen SCREENS[] = {{"1080p", 1920, 1080}, {"4K", 3840, 2160}};

HudModules all_modules() {
  HudModules modules;
  modules.ward_reminder = true;
  return modules;
}

// Pinned font, sample icons and build, once: a new pin would drop the loaded faces, which would
// then be timed. Holding the loader flag keeps any miss from starting a download.
void prepare() {
  static const bool prepared = [] {
    pin_hud_font_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    samples::fill_sample_icons();
    samples::store_sample_build();
    ICON_LOADER_BUSY.store(true);
    return true;
  }();
  (void)prepared;
}

PanelBuffer paint(PanelSlot slot, const HudFrame& frame) {
  const HudLayout layout;
  const auto size = panel_size(slot, frame, layout);
  PanelBuffer buffer = PanelBuffer::make(size ? size->width : 1, size ? size->height : 1);
  paint_panel(slot, buffer, frame, all_modules(), panel_scale(slot, frame, layout));
  return buffer;
}

std::string label(std::int64_t slot, std::int64_t screen, std::size_t bytes) {
  return std::string(PANEL_TABLE[static_cast<std::size_t>(slot)].key) + " " + SCREENS[screen].name + " " +
         std::to_string(bytes) + " B";
}

void BM_PaintPanel(benchmark::State& state) {
  prepare();
  const auto slot = static_cast<PanelSlot>(state.range(0));
  const Screen& screen = SCREENS[state.range(1)];
  const HudFrame frame = samples::sample_frame(screen.width, screen.height);
  std::size_t bytes = paint(slot, frame).bytes.size();  // warms the faces and glyphs of this scale
  for (auto _ : state) {
    PanelBuffer buffer = paint(slot, frame);
    bytes = buffer.bytes.size();
    benchmark::DoNotOptimize(buffer.bytes.data());
  }
  state.SetLabel(label(state.range(0), state.range(1), bytes));
}

// The floor: copying a buffer of the same size once.
void BM_MemcpyPanelSize(benchmark::State& state) {
  prepare();
  const Screen& screen = SCREENS[state.range(1)];
  const PanelBuffer sample =
      paint(static_cast<PanelSlot>(state.range(0)), samples::sample_frame(screen.width, screen.height));
  std::vector<std::uint8_t> target(sample.bytes.size());
  for (auto _ : state) {
    std::memcpy(target.data(), sample.bytes.data(), sample.bytes.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel(label(state.range(0), state.range(1), sample.bytes.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.bytes.size()));
}

void panel_arguments(benchmark::internal::Benchmark* bench) {
  for (std::int64_t screen = 0; screen < 2; ++screen)
    for (std::int64_t slot = 0; slot < static_cast<std::int64_t>(PANEL_TABLE.size()); ++slot)
      bench->Args({slot, screen});
}

BENCHMARK(BM_PaintPanel)->Apply(panel_arguments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyPanelSize)->Apply(panel_arguments)->Unit(benchmark::kMicrosecond);

// An unchanged tick: every panel's signature and the frame key made again and found equal.
void BM_UnchangedTick(benchmark::State& state) {
  prepare();
  const HudFrame frame = samples::sample_frame(1920, 1080);
  const HudLayout layout;
  const HudModules modules = all_modules();
  const std::string last = frame_key(panel_signatures(frame, layout, modules), layout);
  for (auto _ : state) {
    const bool unchanged = frame_key(panel_signatures(frame, layout, modules), layout) == last;
    benchmark::DoNotOptimize(unchanged);
  }
}
BENCHMARK(BM_UnchangedTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lv::hud
