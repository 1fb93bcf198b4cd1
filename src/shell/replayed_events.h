#pragma once
// Events whose last payload a page that starts listening later still gets: the shell remembers the
// last one sent and hands it to each new listener of that event, so a reloaded page or a window
// opened afterwards begins from the current value instead of waiting for the next change.
#include <optional>
#include <string_view>

#include "commands/json.h"

namespace lv::shell {

// Keeps `payload` as the event's last value; any thread.
void remember_event(std::string_view event, Json payload);
// The event's last value, or nothing when none was remembered.
std::optional<Json> remembered_event(std::string_view event);

namespace testing {
void forget_remembered_events();
}  // namespace testing

}  // namespace lv::shell
