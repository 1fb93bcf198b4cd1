#pragma once
// The self-test's verdict: the latest snapshot of each surface, a comparison round whenever both
// have sent something new, and the pass once three equal rounds in a row agree after 8 seconds.
// The state after every accepted report goes to webview-latest.json; the pass to
// webview-result.json, after which the process ends.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "commands/json.h"
#include "smoke/release_smoke_snapshot.h"
#include "util/result.h"

namespace lv::smoke {

using SmokeTime = std::chrono::steady_clock::time_point;

struct ReleaseSmokeRound {
  bool pass = false;
  // The ReleaseSmokeProgress document of this report.
  Json progress;
};

// The comparison state as a plain value; the process-wide instance lives behind one lock below.
class ReleaseSmokeAggregator {
 public:
  explicit ReleaseSmokeAggregator(SmokeTime started_at) : started_at_(started_at) {}

  ReleaseSmokeRound record(const std::string& surface, ReleaseSmokeSnapshot snapshot, SmokeTime now);
  std::uint32_t stable_rounds() const { return stable_rounds_; }
  bool finished() const { return finished_; }
  void set_finished() { finished_ = true; }

 private:
  struct Latest {
    ReleaseSmokeSnapshot snapshot;
    std::uint64_t sequence = 0;
  };

  // True when this report completed a comparison round that came out equal.
  bool compare_if_both_new();

  SmokeTime started_at_;
  std::uint64_t report_count_ = 0;
  std::map<std::string, Latest, std::less<>> latest_;
  std::uint64_t last_compared_main_ = 0;
  std::uint64_t last_compared_draft_ = 0;
  std::optional<ReleaseSmokeSnapshot> agreed_;
  std::uint32_t stable_rounds_ = 0;
  bool finished_ = false;
};

// The body of `release_smoke_report`: the checks, then the round under the process-wide lock
// with both file writes. On a pass `exit_after_pass` runs once the lock is released.
Status accept_release_smoke_report(std::string_view window_label, std::string_view surface,
                                   ReleaseSmokeSnapshot snapshot, const std::function<void()>& exit_after_pass);

// Tests only: the clock of the 8-second rule (empty restores the steady clock), and a fresh start.
void set_release_smoke_clock(std::function<SmokeTime()> clock);
void reset_release_smoke_aggregator();

}  // namespace lv::smoke
