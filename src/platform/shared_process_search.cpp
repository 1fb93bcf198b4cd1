#include "platform/shared_process_search.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/process_image.h"
#include "platform/testing.h"

namespace lv::platform {
namespace {

struct Registered {
  ProcessSearch search;
  YoungProcessScan scan;
};

struct Searches {
  std::mutex mutex;
  std::vector<Registered> all;
  // The process table as it stood just before the last listing.
  std::optional<ProcessTableStamp> listed_at;
  std::function<std::optional<ProcessTableStamp>()> stamp_override;
  std::uint64_t listings = 0;
};

Searches& searches() {
  static Searches instance;
  return instance;
}

using Answers = std::vector<std::pair<std::function<void(bool)>, bool>>;

// A listing answers as the last one did when no process started since it and no search's answer
// then could change on the same processes: at rest a search reads one small file, not all of /proc.
bool listing_would_repeat(const Searches& state, ProcessSearchId id, YoungProcessScan::Clock::time_point now,
                          const std::optional<ProcessTableStamp>& stamp) {
  if (!stamp || !state.listed_at || *stamp != *state.listed_at) return false;
  for (ProcessSearchId each = 0; each < static_cast<ProcessSearchId>(state.all.size()); ++each) {
    const Registered& registered = state.all[static_cast<std::size_t>(each)];
    if (registered.scan.may_change(each == id ? now : registered.search.now())) return false;
  }
  return true;
}

// Answers search `id` and collects every other search's answer; with `listing` empty, all miss.
bool answer_all(Searches& state, ProcessSearchId id, YoungProcessScan::Clock::time_point now,
                const std::optional<std::vector<long>>& listing, Answers& others) {
  bool found = false;
  for (ProcessSearchId each = 0; each < static_cast<ProcessSearchId>(state.all.size()); ++each) {
    Registered& registered = state.all[static_cast<std::size_t>(each)];
    bool answer = false;
    if (listing) answer = registered.scan.find(*listing, registered.search.wanted, each == id ? now : registered.search.now());
    if (each == id) found = answer;
    else others.emplace_back(registered.search.noted, answer);
  }
  return found;
}

}  // namespace

ProcessSearchId add_process_search(ProcessSearch search) {
  Searches& state = searches();
  std::lock_guard lock(state.mutex);
  state.all.push_back(Registered{std::move(search), YoungProcessScan()});
  return static_cast<ProcessSearchId>(state.all.size() - 1);
}

bool search_processes(ProcessSearchId id, YoungProcessScan::Clock::time_point now) {
  Searches& state = searches();
  Answers others;
  bool found = false;
  {
    std::lock_guard lock(state.mutex);
    // Read before the listing, so that a process starting during it moves the next stamp.
    const std::optional<ProcessTableStamp> stamp = state.stamp_override ? state.stamp_override() : process_table_stamp();
    std::optional<std::vector<long>> listing;
    if (!listing_would_repeat(state, id, now, stamp)) {
      listing = process_ids();
      state.listed_at = stamp;
      ++state.listings;
    }
    found = answer_all(state, id, now, listing, others);
  }
  for (const auto& [noted, answer] : others) noted(answer);
  return found;
}

void forget_settled_processes(ProcessSearchId id) {
  Searches& state = searches();
  std::lock_guard lock(state.mutex);
  state.all.at(static_cast<std::size_t>(id)).scan.forget();
}

namespace testing {

void set_process_table_stamp(std::function<std::optional<ProcessTableStamp>()> stamp) {
  Searches& state = searches();
  std::lock_guard lock(state.mutex);
  state.stamp_override = std::move(stamp);
}

std::uint64_t process_listings() {
  Searches& state = searches();
  std::lock_guard lock(state.mutex);
  return state.listings;
}

}  // namespace testing

}  // namespace lv::platform
