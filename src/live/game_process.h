#pragma once
// Whether the game runs at all: a scan of the process table for the game's executable. The game's
// endpoint and the panels that follow it are asked only while it does, so an idle desktop sends
// no request to a port nobody listens on.
#include <asio/awaitable.hpp>
#include <chrono>
#include <functional>

#include "live/snapshot.h"

namespace lv::live {

// Scans /proc for a process whose argv[0] names the game's executable, reading only processes it
// has not seen settled before; a scan that found none is reused for 3 s. False when the scan
// cannot start.
bool game_process_running();

// How long the last miss of that scan is still reused, so that no answer can change before then;
// zero when the last scan found the game, none was made yet or the scan is replaced.
std::chrono::steady_clock::duration game_process_miss_reused_for();

// `fetch_live_game_data` while the game's process runs; otherwise the not-in-game snapshot, known
// without a request.
asio::awaitable<LiveGameSnapshot> fetch_while_game_runs();

namespace testing {
// Replaces the scan; an empty function restores it. Either way the reused miss is forgotten.
void set_game_process_check(std::function<bool()> check);
// The clock the scan's reuse of a miss and its settling of names read; an empty function restores
// the steady clock.
void set_game_process_clock(std::function<std::chrono::steady_clock::time_point()> clock);
}  // namespace testing

}  // namespace lv::live
