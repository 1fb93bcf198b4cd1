#pragma once
// A search of the process table that reads only processes it has not seen settled: a process seen
// for longer than the settle time keeps its name and is not read again, so a search at rest costs
// one listing of /proc. Not thread-safe: its owner keeps it under its own lock.
#include <chrono>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace lv::platform {

class YoungProcessScan {
 public:
  using Clock = std::chrono::steady_clock;
  // Wine rewrites a new process's arguments to the Windows path soon after it starts; a process
  // seen for longer than this keeps its name.
  static constexpr auto NAME_SETTLES = std::chrono::seconds(10);

  // True when a process of `listing` (a listing of /proc) that is new, or was first seen at most
  // NAME_SETTLES before `now`, is one `wanted` accepts. The process found is not remembered as
  // settled, so it is read on every search.
  bool find(const std::vector<long>& listing, const std::function<bool(long process_id)>& wanted, Clock::time_point now);

  // True when a find at `now` on the processes of the last one may answer otherwise: none was made
  // since the scan began or forgot, it found one (which is read again every time), or some process
  // it saw has not settled yet.
  bool may_change(Clock::time_point now) const {
    return !looked_ || found_ || (newest_ && now - *newest_ <= NAME_SETTLES);
  }

  void forget() {
    others_.clear();
    newest_.reset();
    looked_ = false;
    found_ = false;
  }

 private:
  // Processes that were not wanted, with the time each was first seen.
  std::unordered_map<long, Clock::time_point> others_;
  // The latest of those times, and whether the last find found one.
  std::optional<Clock::time_point> newest_;
  bool looked_ = false;
  bool found_ = false;
};

}  // namespace lv::platform
