// Reading a 200 MB match archive piece by piece through archive_read_chunk (1 MiB pieces, the
// largest a call gives), against a plain sequential read of the same file in the same run: through
// the dispatcher, through it with each answer written as the page receives it (and made into the
// value handed to WebKit), and the reader called directly. The run ends with each chunked walk's speed as a share of the plain read's. On a
// busy machine, compare medians of interleaved runs:
//   store_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "commands/dispatcher.h"
#include "commands/registry.h"
#include "runtime/runtime.h"
#include "shell/gtk/page_reply.h"
#include "shell/page_answer.h"
#include "store/archive_chunk.h"
#include "store/store_commands.h"
#include "util/env.h"
#include "util/paths.h"

#include "match_records.h"

namespace {

constexpr std::uint64_t FILE_BYTES = 200ULL * 1024 * 1024;
constexpr std::uint64_t PIECE_BYTES = 1'048'576;

struct MatchFile {
  std::filesystem::path local_app_data;
  std::filesystem::path path;

  MatchFile() {
    std::string pattern = (lv::paths::temp_folder() / "lv-store-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    local_app_data = pattern;
    lv::env::set("LOCALAPPDATA", local_app_data.string());
    const auto folder = local_app_data / "Lumenvault" / "archive";
    std::filesystem::create_directories(folder);
    path = folder / "matches-v1.ndjson";
    lv::bench::write_match_records(path, FILE_BYTES);
    if (!lv::store::register_commands()) std::abort();
  }
  ~MatchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(local_app_data, ignored);
  }
};

MatchFile& match_file() {
  static MatchFile file;
  return file;
}

// `page`, when given, receives the answer as the shell sends it to the page, written on the
// answering thread as the shell does; the result then keeps only the chunk's offset and end.
lv::Result<lv::Json> dispatch(const std::string& name, lv::Json payload, lv::shell::PageAnswer* page = nullptr) {
  std::promise<lv::Result<lv::Json>> answer;
  auto future = answer.get_future();
  lv::commands::CommandRequest request{
      name, std::move(payload), {"main", nullptr}, [&answer, page](lv::Result<lv::Json> result) {
        if (page != nullptr && result) {
          lv::Json position{{"nextOffset", (*result)["nextOffset"]}, {"eof", (*result)["eof"]}};
          *page = lv::shell::page_answer(std::move(result));
          result = std::move(position);
        }
        answer.set_value(std::move(result));
      }};
  lv::commands::dispatch_command(request);
  return future.get();
}

void BM_PlainSequentialRead(benchmark::State& state) {
  const auto& file = match_file();
  std::vector<char> buffer(65'536);
  std::uint64_t total = 0;
  for (auto _ : state) {
    const int fd = ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) total += static_cast<std::uint64_t>(got);
    ::close(fd);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(total));
  state.counters["MB/s"] = benchmark::Counter(static_cast<double>(total) / 1e6, benchmark::Counter::kIsRate);
}

enum class Walk { command, page_answer, page_value };

void walk_through_command(benchmark::State& state, Walk walk) {
  match_file();
  // As the shell's main thread makes the page's values, in a context of this thread's own.
  static JSCContext* const script_context = jsc_context_new();
  std::uint64_t total = 0;
  lv::shell::PageAnswer page;
  for (auto _ : state) {
    std::uint64_t offset = 0;
    for (bool eof = false; !eof;) {
      auto chunk = dispatch("archive_read_chunk",
                            lv::Json{{"name", "matches-v1.ndjson"}, {"offset", offset}, {"maxBytes", PIECE_BYTES}},
                            walk == Walk::command ? nullptr : &page);
      if (!chunk) {
        state.SkipWithError(chunk.error().c_str());
        return;
      }
      if (walk == Walk::page_value) g_object_unref(lv::shell::gtk::page_answer_value(script_context, std::move(page)));
      offset = (*chunk)["nextOffset"].get<std::uint64_t>();
      eof = (*chunk)["eof"].get<bool>();
    }
    total += offset;
    benchmark::DoNotOptimize(page.envelope.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(total));
  state.counters["MB/s"] = benchmark::Counter(static_cast<double>(total) / 1e6, benchmark::Counter::kIsRate);
}

void BM_ArchiveReadChunkCommand(benchmark::State& state) { walk_through_command(state, Walk::command); }
void BM_ArchiveReadChunkPageAnswer(benchmark::State& state) { walk_through_command(state, Walk::page_answer); }
// The page answer made into the value handed to WebKit, as the main thread does; what WebKit then
// does with it (copies across to the page's process) is the page-side benchmark's to show.
void BM_ArchiveReadChunkPageValue(benchmark::State& state) { walk_through_command(state, Walk::page_value); }

// The same walk without the dispatcher and the blocking-pool hop, to show what they cost.
void BM_ArchiveReadChunkDirect(benchmark::State& state) {
  const auto& file = match_file();
  std::uint64_t total = 0;
  for (auto _ : state) {
    std::uint64_t offset = 0;
    for (bool eof = false; !eof;) {
      auto chunk = lv::store::archive_read_chunk_impl(file.path, offset, PIECE_BYTES);
      if (!chunk) {
        state.SkipWithError(chunk.error().c_str());
        return;
      }
      offset = chunk->next_offset;
      eof = chunk->eof;
    }
    total += offset;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(total));
  state.counters["MB/s"] = benchmark::Counter(static_cast<double>(total) / 1e6, benchmark::Counter::kIsRate);
}

// What the dispatcher's hand-offs cost per call: an empty body that starts where archive_read_chunk
// does, on the blocking pool. (A table name the store does not use; this process only.)
void BM_EmptyCommandRoundTrip(benchmark::State& state) {
  static const bool registered =
      lv::commands::add_async(
          "get_region_locale", lv::commands::args(),
          [](lv::commands::Caller) -> asio::awaitable<lv::Result<lv::Json>> { co_return lv::Json(nullptr); },
          lv::commands::StartOn::blocking_pool)
          .ok();
  if (!registered) state.SkipWithError("registration failed");
  for (auto _ : state) benchmark::DoNotOptimize(dispatch("get_region_locale", lv::Json::object()));
}

BENCHMARK(BM_PlainSequentialRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArchiveReadChunkCommand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArchiveReadChunkPageAnswer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArchiveReadChunkPageValue)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArchiveReadChunkDirect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EmptyCommandRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The console report plus, at the end, each walk's MB/s (the median over repetitions) as a share
// of the plain read's.
class ShareOfPlainReadReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.error_occurred) continue;
      const auto rate = run.counters.find("MB/s");
      if (rate == run.counters.end()) continue;
      // With --benchmark_report_aggregates_only only the aggregates come: their median stands in.
      if (run.run_type == Run::RT_Iteration) rates_[run.run_name.str()].push_back(rate->second.value);
      else if (run.aggregate_name == "median") medians_[run.run_name.str()].push_back(rate->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (auto& [name, rates] : medians_) {
      if (rates_.try_emplace(name, rates).second) from_aggregates_.insert(name);
    }
    double plain = 0;
    for (const auto& [name, rates] : rates_) {
      if (name.rfind("BM_PlainSequentialRead", 0) == 0) plain = median(rates);
    }
    if (plain <= 0) return;
    for (const auto& [name, rates] : rates_) {
      if (name.rfind("BM_PlainSequentialRead", 0) == 0) continue;
      if (from_aggregates_.contains(name)) {
        std::printf("%s: %.0f %% of the plain sequential read (medians of the repetitions)\n", name.c_str(),
                    100.0 * median(rates) / plain);
      } else {
        std::printf("%s: %.0f %% of the plain sequential read (medians of %zu runs)\n", name.c_str(),
                    100.0 * median(rates) / plain, rates.size());
      }
    }
  }

 private:
  static double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  }

  std::map<std::string, std::vector<double>> rates_;
  std::map<std::string, std::vector<double>> medians_;
  std::set<std::string> from_aggregates_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ShareOfPlainReadReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  lv::runtime::shutdown();
  return 0;
}
