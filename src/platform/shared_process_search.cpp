#include "platform/shared_process_search.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/process_image.h"

namespace lv::platform {
namespace {

struct Registered {
  ProcessSearch search;
  YoungProcessScan scan;
};

struct Searches {
  std::mutex mutex;
  std::vector<Registered> all;
};

Searches& searches() {
  static Searches instance;
  return instance;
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
  std::vector<std::pair<std::function<void(bool)>, bool>> others;
  bool found = false;
  {
    std::lock_guard lock(state.mutex);
    const std::vector<long> listing = process_ids();
    for (ProcessSearchId each = 0; each < static_cast<ProcessSearchId>(state.all.size()); ++each) {
      Registered& registered = state.all[static_cast<std::size_t>(each)];
      const auto at = each == id ? now : registered.search.now();
      const bool answer = registered.scan.find(listing, registered.search.wanted, at);
      if (each == id) found = answer;
      else others.emplace_back(registered.search.noted, answer);
    }
  }
  for (const auto& [noted, answer] : others) noted(answer);
  return found;
}

void forget_settled_processes(ProcessSearchId id) {
  Searches& state = searches();
  std::lock_guard lock(state.mutex);
  state.all.at(static_cast<std::size_t>(id)).scan.forget();
}

}  // namespace lv::platform
