#pragma once
// Whether the game runs at all: a scan of the process table for the game's executable. The game's
// endpoint and the panels that follow it are asked only while it does, so an idle desktop sends
// no request to a port nobody listens on.
#include <asio/awaitable.hpp>
#include <functional>

#include "live/snapshot.h"

namespace lv::live {

// Scans /proc for a process whose argv[0] names the game's executable, reading only processes it
// has not seen settled before; a scan that found none is reused for 3 s. False when the scan
// cannot start.
bool game_process_running();

// `fetch_live_game_data` while the game's process runs; otherwise the not-in-game snapshot, known
// without a request.
asio::awaitable<LiveGameSnapshot> fetch_while_game_runs();

namespace testing {
// Replaces the scan; an empty function restores it. Either way the reused miss is forgotten.
void set_game_process_check(std::function<bool()> check);
}  // namespace testing

}  // namespace lv::live
