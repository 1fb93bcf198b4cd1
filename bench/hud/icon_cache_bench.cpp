// The icon cache from the drawing pass's side and after a match's icons have loaded.
// CachedIconHit: cached_icon for an icon that is present, among a match's worth of entries; the
// drawing pass asks once per icon per painted panel (report hits per second; no goal is asserted).
// LoadMatchIcons: a match's icons (10 portraits 120 x 120, 4 abilities, 60 items and 8 objective
// icons, each 64 x 64) loaded by the real loader from the fake CDN and mirror over loopback TLS,
// then again from the files of the first run; reports the cache's pixel bytes afterwards.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/cdn/fake_icon_sources.h"
#include "fakes/cdn/png_fixtures.h"
#include "hud/icons/icon_cache.h"

namespace {
namespace fs = std::filesystem;
using lv::fakes::FakeIconSources;
using Source = FakeIconSources::Source;

constexpr const char* VERSION = FakeIconSources::VERSION;

void forget_icons() {
  lv::hud::wait_for_icon_loader_idle(std::chrono::seconds(30));
  if (auto cache = lv::hud::ICON_CACHE().lock()) **cache = lv::hud::IconCache{};
  if (auto spells = lv::hud::CHAMPION_SPELL_ICONS().lock()) (*spells)->clear();
  if (auto complete = lv::hud::CHAMPION_ICONS_COMPLETE().lock()) (*complete)->reset();
}

struct MatchIcons {
  std::vector<std::string> champions;
  std::vector<long> items;
  std::vector<std::string> objectives;
};

MatchIcons serve_match(FakeIconSources& sources) {
  MatchIcons match;
  const std::string icon = lv::fakes::solid_rgba_png(64, 64, 90, 140, 200, 255);
  const std::string portrait = lv::fakes::solid_rgba_png(120, 120, 200, 60, 140, 255);
  for (int i = 0; i < 10; ++i) {
    match.champions.push_back(i == 0 ? FakeIconSources::CHAMPION : "Champion" + std::to_string(i));
    sources.serve(Source::cdn, FakeIconSources::cdn_image_path(VERSION, "champion", match.champions.back()),
                  FakeIconSources::png(portrait));
  }
  for (long id = 1001; id <= 1060; ++id) {
    match.items.push_back(id);
    sources.serve(Source::cdn, FakeIconSources::cdn_image_path(VERSION, "item", std::to_string(id)),
                  FakeIconSources::png(icon));
  }
  const auto& names = FakeIconSources::objective_icon_names();
  match.objectives.assign(names.begin(), names.begin() + 8);
  return match;
}

void load_match(const MatchIcons& match) {
  using namespace lv::hud;
  const auto settle = [] { wait_for_icon_loader_idle(std::chrono::seconds(30)); };
  ensure_champion_ability_icons(VERSION, match.champions.front());
  settle();
  for (const auto& champion : match.champions) {
    ensure_champion_icon(VERSION, champion);
    settle();
  }
  for (const long id : match.items) {
    ensure_item_icon(VERSION, id);
    settle();
  }
  for (const auto& name : match.objectives) {
    ensure_objective_icon(VERSION, name);
    settle();
  }
}

void LoadMatchIcons(benchmark::State& state) {
  const bool from_files = state.range(0) == 1;
  std::string pattern = (fs::temp_directory_path() / "lv-icon-bench-XXXXXX").string();
  const fs::path root = mkdtemp(pattern.data());
  setenv("LOCALAPPDATA", root.c_str(), 1);
  auto sources = FakeIconSources::start();
  if (!sources) {
    state.SkipWithError("no loopback fake");
    return;
  }
  sources->point_settings_here();
  const MatchIcons match = serve_match(*sources);
  if (from_files) load_match(match);
  for (auto _ : state) {
    state.PauseTiming();
    forget_icons();
    if (!from_files) fs::remove_all(root / "Lumenvault" / "icons");
    state.ResumeTiming();
    load_match(match);
  }
  state.counters["cache_bytes"] = static_cast<double>(lv::hud::icon_cache_bytes());
  state.counters["icons"] = 82;
  forget_icons();
  FakeIconSources::clear_settings();
  fs::remove_all(root);
}
BENCHMARK(LoadMatchIcons)->Arg(0)->Arg(1)->ArgName("from_files")->Unit(benchmark::kMillisecond)->Iterations(3);

void CachedIconHit(benchmark::State& state) {
  using namespace lv::hud;
  forget_icons();
  if (auto cache = ICON_CACHE().lock()) {
    // A match's worth of entries, stored the way the loader stores them.
    for (int i = 0; i < 82; ++i) {
      auto icon = std::make_shared<DecodedIcon>();
      icon->width = icon->height = 64;
      icon->pixels.assign(64 * 64 * 4, 200);
      (*cache)->pixel_bytes += icon->pixels.size();
      (*cache)->entries[std::string(VERSION) + "/item~" + std::to_string(3000 + i)] = IconCacheEntry{icon, 0};
    }
  }
  std::int64_t hits = 0;
  for (auto _ : state) {
    SharedIcon icon = cached_icon(VERSION, "item~3031");
    benchmark::DoNotOptimize(icon);
    hits += icon ? 1 : 0;
  }
  state.counters["hits_per_second"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kIsRate);
  forget_icons();
}
BENCHMARK(CachedIconHit);

}  // namespace

BENCHMARK_MAIN();
