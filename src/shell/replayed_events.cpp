/*
 * Keeps the latest payload of each event name in one process-wide map; writers and readers on
 * different threads meet at its mutex, so a read gets one whole payload and never a half-replaced
 * one.
 */
#include "shell/replayed_events.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace lv::shell {
namespace {

struct RememberedEvents {
  std::mutex mutex;
  std::map<std::string, Json, std::less<>> last;
};

RememberedEvents& remembered_events() {
  static RememberedEvents instance;
  return instance;
}

}  // namespace

void remember_event(std::string_view event, Json payload) {
  RememberedEvents& events = remembered_events();
  std::lock_guard lock(events.mutex);
  events.last.insert_or_assign(std::string(event), std::move(payload));
}

std::optional<Json> remembered_event(std::string_view event) {
  RememberedEvents& events = remembered_events();
  std::lock_guard lock(events.mutex);
  const auto found = events.last.find(event);
  if (found == events.last.end()) return std::nullopt;
  // Copied before the lock is released, so a later remember_event cannot change what the caller
  // holds.
  return found->second;
}

namespace testing {
void forget_remembered_events() {
  std::lock_guard lock(remembered_events().mutex);
  remembered_events().last.clear();
}
}  // namespace testing

}  // namespace lv::shell
