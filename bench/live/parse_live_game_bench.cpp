// Reading one realistic allgamedata document (a late-game match, about 50 KB) into the snapshot,
// beside the plain JSON parse of the same bytes: the difference is what the snapshot rules cost.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "live/parse_live_game.h"

namespace {

const std::string& document_bytes() {
  static const std::string bytes = [] {
    std::ifstream file(std::string(LV_LIVE_FIXTURES_DIR) + "/baron_buff.json", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }();
  return bytes;
}

void report(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(document_bytes().size()));
  // A rate of millionths of documents, inverted: microseconds per document.
  state.counters["us_per_document"] = benchmark::Counter(static_cast<double>(state.iterations()) / 1e6,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void PlainJsonParse(benchmark::State& state) {
  const std::string& bytes = document_bytes();
  for (auto _ : state) {
    nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
    benchmark::DoNotOptimize(document);
  }
  report(state);
}
BENCHMARK(PlainJsonParse)->Unit(benchmark::kMicrosecond);

void ParseLiveGameText(benchmark::State& state) {
  const std::string& bytes = document_bytes();
  for (auto _ : state) {
    lv::live::LiveGameSnapshot snapshot = lv::live::parse_live_game_text(bytes);
    benchmark::DoNotOptimize(snapshot);
  }
  report(state);
}
BENCHMARK(ParseLiveGameText)->Unit(benchmark::kMicrosecond);

// The snapshot rules alone, on a document already parsed.
void SnapshotFromParsedDocument(benchmark::State& state) {
  const nlohmann::json document = nlohmann::json::parse(document_bytes());
  for (auto _ : state) {
    lv::live::LiveGameSnapshot snapshot = lv::live::parse_live_game(document);
    benchmark::DoNotOptimize(snapshot);
  }
  report(state);
}
BENCHMARK(SnapshotFromParsedDocument)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
