#include "live/live_commands.h"

#include "commands/registry.h"
#include "live/game_process.h"
#include "live/live_fetch.h"
#include "live/snapshot_json.h"
#include "smoke/release_smoke_guard.h"

namespace lv::live {
namespace {

using commands::args;
using commands::Caller;

// In self-test mode the game is never asked, even while a match runs; without the game's process
// nobody listens on its port, and the answer is known without a request.
bool game_may_answer() { return !smoke::release_smoke_enabled() && game_process_running(); }

// GCC 12 false positive (its bug 109224): a coroutine frame's own operator new and delete look mismatched.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
asio::awaitable<LiveGameSnapshot> snapshot_for_command() {
  if (game_may_answer()) co_return co_await fetch_live_game_data();
  co_return not_in_game_snapshot();
}
#pragma GCC diagnostic pop

}  // namespace

Status register_commands() {
  if (auto added = commands::add_async("get_live_hud_data", args(),
                                       [](Caller) -> asio::awaitable<Result<Json>> {
                                         co_return to_json(co_await snapshot_for_command());
                                       });
      !added) {
    return added;
  }
  if (auto added = commands::add_async("get_live_overlay_data", args(),
                                       [](Caller) -> asio::awaitable<Result<Json>> {
                                         if (!game_may_answer()) co_return to_json(LiveOverlayState{});
                                         co_return to_json(co_await probe_live_game());
                                       });
      !added) {
    return added;
  }
  return commands::add_async("get_live_game_roster", args(), [](Caller) -> asio::awaitable<Result<Json>> {
    co_return to_json((co_await snapshot_for_command()).roster);
  });
}

}  // namespace lv::live
