#include "platform/young_process_scan.h"

#include <utility>

namespace lv::platform {

bool YoungProcessScan::find(const std::vector<long>& listing, const std::function<bool(long process_id)>& wanted,
                            Clock::time_point now) {
  std::unordered_map<long, Clock::time_point> seen;
  seen.reserve(others_.size() + 16);
  bool found = false;
  newest_.reset();
  for (const long id : listing) {
    const auto known = others_.find(id);
    const Clock::time_point first_seen = known == others_.end() ? now : known->second;
    // Once one is found the rest are only noted, so their settle clocks keep running.
    if (!found && now - first_seen <= NAME_SETTLES && wanted(id)) {
      found = true;
      continue;
    }
    seen.emplace(id, first_seen);
    if (!newest_ || first_seen > *newest_) newest_ = first_seen;
  }
  others_ = std::move(seen);
  looked_ = true;
  found_ = found;
  return found;
}

}  // namespace lv::platform
