#pragma once
// The presence requests and the one worker that applies them over the shared connection.
//
// Commands only leave their request in a one-place slot (the latest request wins) and return;
// a single worker thread, started when the slot fills and ended when it is empty, applies the
// requests in the order they arrived. So a clear can never be overtaken by an older update,
// and a Discord that stalls holds back no command, only the worker, until the socket timeout.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "util/result.h"

namespace lv::discord {

struct PresenceUpdate {
  std::optional<std::uint64_t> startUnix;
  std::string state;
  std::string details;
  std::optional<std::string> largeImage;
  std::optional<std::string> smallIcon;
};
struct PresenceClear {};
using PresenceRequest = std::variant<PresenceUpdate, PresenceClear>;

// Queues the request for the worker, starting it when none runs. Fails only when no thread
// can be started.
Status submit_presence_request(PresenceRequest request);

// What the worker does for one request; each holds DISCORD_SESSION for the whole request.
void discord_update_thread(PresenceUpdate update);
void discord_clear_thread();

// Tests: wait until no request is pending and the worker has ended; then drop the connection and
// the process-wide presence state.
bool wait_for_presence_idle(std::chrono::milliseconds limit);
int live_presence_workers();
void reset_presence_for_tests();

}  // namespace lv::discord
