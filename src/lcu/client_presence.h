#pragma once
// Whether a client process runs, told to the pages when it changes: the page's client poll rests
// while none runs and picks up its pace the moment one appears, so an idle desktop sends nothing
// over the bridge.
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "commands/json.h"
#include "runtime/beat.h"

namespace lv::lcu {

inline constexpr std::string_view CLIENT_PRESENCE_EVENT = "lumenvault://client-presence";
// The client process check reuses its answer this long, so a pass more often would only reread it.
inline constexpr std::chrono::seconds CLIENT_PRESENCE_PERIOD{3};

// Rung right after every pass of the client presence task. A pass that searches the process table
// answers the game check from the same listing, so a task that follows the game out of a match
// waits on this beat instead of a timer of its own: at rest one wake-up serves both checks.
runtime::Beat& process_check_beat();

// The event's payload: {"running": bool}.
Json client_presence_payload(bool running);

// Follows the client process check and calls `send` with the payload on the first pass and
// whenever the answer changes, never for an answer already sent.
class ClientPresenceWatch {
 public:
  explicit ClientPresenceWatch(std::function<void(const Json&)> send) : send_(std::move(send)) {}

  // Asks the check once (it searches the process table only when its reused answer ran out).
  void pass();

 private:
  std::function<void(const Json&)> send_;
  std::optional<bool> sent_;
};

}  // namespace lv::lcu
