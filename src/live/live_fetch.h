#pragma once
// The one shared, short-lived view of the running match. Every reader goes through
// fetch_live_game_data: a snapshot stays fresh for 350 ms while it says a match runs and for 1 s
// otherwise (both limits inclusive), and at most one request to the game is in flight however
// many tasks ask. A failure to reach or read the game is no error: it yields the not-in-game
// snapshot, which is cached like any other.
#include <asio/awaitable.hpp>
#include <chrono>
#include <optional>
#include <string>

#include "lcu/http_client.h"
#include "live/snapshot.h"
#include "util/result.h"

namespace lv::live {

inline constexpr const char* LIVE_CLIENT_DATA_PORT = "2999";
inline constexpr const char* LIVE_CLIENT_DATA_PATH = "/liveclientdata/allgamedata";
inline constexpr std::chrono::milliseconds IN_GAME_FRESHNESS{350};
inline constexpr std::chrono::milliseconds NOT_IN_GAME_FRESHNESS{1000};

// A copy of the cached snapshot while it is fresh.
std::optional<LiveGameSnapshot> cached_live_snapshot();
// Replaces the cached snapshot and stamps it with the monotonic clock's now.
void store_live_snapshot(LiveGameSnapshot snapshot);

// A fresh snapshot, from the cache or from one request to the game's endpoint on 127.0.0.1 at
// `port`. A caller whose cancellation slot fires stops waiting at once (asio's operation_aborted
// is thrown), gives back the right to request and stores nothing.
asio::awaitable<LiveGameSnapshot> fetch_live_game_data(std::string port = LIVE_CLIENT_DATA_PORT);
// fetch_live_game_data reduced to the local player's view.
asio::awaitable<LiveOverlayState> probe_live_game(std::string port = LIVE_CLIENT_DATA_PORT);

// What one answer (or its absence) of the endpoint yields: transport failures and statuses
// outside 2xx give the not-in-game snapshot, a 2xx body is parsed (text that is not JSON as null).
LiveGameSnapshot snapshot_from_answer(const Result<lcu::HttpResponse>& answer);

}  // namespace lv::live
