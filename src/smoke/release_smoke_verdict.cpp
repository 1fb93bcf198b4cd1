/*
 * Collects reports from two surfaces and declares a pass once they have agreed often and long
 * enough. A checked report is numbered and stored as its surface's latest; when both surfaces have
 * a newer one than at the last comparison, the run of equal rounds grows, restarts or drops to
 * zero. Progress is written out before a pass is acted on. One mutex covers the round and its file
 * writes, so reports from different threads cannot interleave.
 */
#include "smoke/release_smoke_verdict.h"

#include <mutex>

#include "smoke/release_smoke_checks.h"
#include "smoke/release_smoke_file.h"
#include "smoke/release_smoke_guard.h"

namespace lv::smoke {
namespace {

constexpr std::uint32_t REQUIRED_ROUNDS = 3;
constexpr std::chrono::seconds REQUIRED_TIME{8};

struct AggregatorState {
  std::mutex mutex;
  std::optional<ReleaseSmokeAggregator> aggregator;
  bool poisoned = false;
  std::function<SmokeTime()> clock;
};

AggregatorState& state() {
  static AggregatorState instance;
  return instance;
}

// Call with the mutex held, because the clock can be replaced under it.
SmokeTime now(const AggregatorState& shared) {
  return shared.clock ? shared.clock() : std::chrono::steady_clock::now();
}

}  // namespace

bool ReleaseSmokeAggregator::compare_if_both_new() {
  const auto main = latest_.find("main");
  const auto draft = latest_.find("draft");
  if (main == latest_.end() || draft == latest_.end()) return false;
  // Both sides need a number above the one last compared. With main as report 1 and draft as 2 a
  // round runs; main again as 3 starts none, since draft is still 2; draft as 4 completes the
  // next.
  if (main->second.sequence <= last_compared_main_ || draft->second.sequence <= last_compared_draft_) return false;
  // Used up before the comparison, so an unequal pair is not compared a second time either.
  last_compared_main_ = main->second.sequence;
  last_compared_draft_ = draft->second.sequence;
  if (!snapshots_equal(main->second.snapshot, draft->second.snapshot)) {
    agreed_.reset();
    stable_rounds_ = 0;
    return false;
  }
  if (agreed_ && snapshots_equal(*agreed_, main->second.snapshot)) {
    ++stable_rounds_;
  } else {
    // An equal pair with new content is itself the first round of a new run, hence 1.
    agreed_ = main->second.snapshot;
    stable_rounds_ = 1;
  }
  return true;
}

ReleaseSmokeRound ReleaseSmokeAggregator::record(const std::string& surface, ReleaseSmokeSnapshot snapshot,
                                                 SmokeTime now) {
  ++report_count_;
  latest_[surface] = Latest{std::move(snapshot), report_count_};
  const bool equal = compare_if_both_new();
  const auto elapsed = now - started_at_;
  // Needs `equal`, so a report that completes no round cannot pass on an earlier count. Seconds
  // are cut, not rounded: 7.9 s counts as 7 and keeps the test running.
  const bool pass = equal && stable_rounds_ >= REQUIRED_ROUNDS &&
                    std::chrono::duration_cast<std::chrono::seconds>(elapsed) >= REQUIRED_TIME;
  const auto latest_document = [this](std::string_view name) {
    const auto found = latest_.find(name);
    return found == latest_.end() ? Json() : snapshot_document(found->second.snapshot);
  };
  Json progress = {
      {"draft", latest_document("draft")},
      {"elapsedMs", static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count())},
      {"equal", equal},
      {"main", latest_document("main")},
      {"schema", 1},
      {"stableRounds", stable_rounds_},
      {"status", pass ? "pass" : "running"},
  };
  return {pass, std::move(progress)};
}

Status accept_release_smoke_report(std::string_view window_label, std::string_view surface,
                                   ReleaseSmokeSnapshot snapshot, const std::function<void()>& exit_after_pass) {
  if (auto checked = check_release_smoke_report(release_smoke_enabled(), window_label, surface, snapshot); !checked)
    return checked;
  AggregatorState& shared = state();
  std::unique_lock<std::mutex> lock(shared.mutex);
  if (shared.poisoned) return fail("release smoke aggregator poisoned");
  try {
    // Made by the first report that passed its checks: the 8 seconds count from there.
    if (!shared.aggregator) shared.aggregator.emplace(now(shared));
    ReleaseSmokeAggregator& aggregator = *shared.aggregator;
    // After the pass, later reports that get through the checks succeed without touching the files
    // or calling the exit again.
    if (aggregator.finished()) return {};
    const auto round = aggregator.record(std::string(surface), std::move(snapshot), now(shared));
    if (auto written = write_release_smoke_file("webview-latest.json", round.progress, true); !written) return written;
    if (!round.pass) return {};
    if (auto written = write_release_smoke_file("webview-result.json", round.progress, false); !written) return written;
    aggregator.set_finished();
  } catch (...) {
    // A round that broke half-way leaves a state nobody can trust.
    shared.poisoned = true;
    return fail("release smoke aggregator poisoned");
  }
  // The callback runs unlocked: a call from it back into this aggregator would otherwise block on
  // a mutex its own thread holds.
  lock.unlock();
  if (exit_after_pass) exit_after_pass();
  return {};
}

void set_release_smoke_clock(std::function<SmokeTime()> clock) {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().clock = std::move(clock);
}

// Leaves an installed clock in place.
void reset_release_smoke_aggregator() {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().aggregator.reset();
  state().poisoned = false;
}

}  // namespace lv::smoke
