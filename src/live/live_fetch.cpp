/*
 * Serves the match snapshot from one process-wide cache and asks the game only when that cache is
 * stale. fetch_live_game_data looks in the cache, waits for the permit, looks again, and only then
 * requests, parses and stores, so tasks that queued behind a request reuse its result. The cache
 * has its own lock, held just for a read or a write and not across the network wait. The testing
 * functions reach the same clock, cache and permit.
 */
#include "live/live_fetch.h"

#include <functional>
#include <mutex>
#include <stdexcept>

#include "live/async_permit.h"
#include "live/endpoint_request.h"
#include "live/parse_live_game.h"
#include "live/testing.h"
#include "util/locked.h"
#include "util/replaceable_clock.h"

namespace lv::live {
namespace {

using Clock = std::chrono::steady_clock;

ReplaceableClock& clock() {
  static ReplaceableClock instance;
  return instance;
}

Clock::time_point monotonic_now() { return clock().now(); }

struct SnapshotCacheEntry {
  std::optional<LiveGameSnapshot> snapshot;
  Clock::time_point stored_at{};
};

// Process-wide and never destroyed: detached tasks may still read it while the process ends.
Locked<SnapshotCacheEntry>& LIVE_SNAPSHOT_CACHE() {
  static auto* const cache = new Locked<SnapshotCacheEntry>();
  return *cache;
}

// Holding its permit is the right to send a request to the game.
AsyncPermit& LIVE_FETCH_LOCK() {
  static auto* const permit = new AsyncPermit();
  return *permit;
}

}  // namespace

std::optional<LiveGameSnapshot> cached_live_snapshot() {
  // Read before the lock: a store that slips in between leaves stored_at later than now, and the
  // negative age still counts as fresh.
  const Clock::time_point now = monotonic_now();
  auto guard = LIVE_SNAPSHOT_CACHE().lock();
  if (!guard) return std::nullopt;
  const SnapshotCacheEntry& entry = **guard;
  if (!entry.snapshot) return std::nullopt;
  // The stored snapshot picks its own limit: at an age of 500 ms a running match is stale, while a
  // not-in-game answer is still served.
  const auto limit = entry.snapshot->overlay.in_game ? IN_GAME_FRESHNESS : NOT_IN_GAME_FRESHNESS;
  if (now - entry.stored_at > limit) return std::nullopt;
  return entry.snapshot;
}

void store_live_snapshot(LiveGameSnapshot snapshot) {
  const Clock::time_point now = monotonic_now();
  auto guard = LIVE_SNAPSHOT_CACHE().lock();
  // Without a guard the snapshot is dropped; fetch_live_game_data still returns its own copy.
  if (!guard) return;
  (*guard)->stored_at = now;
  (*guard)->snapshot = std::move(snapshot);
}

LiveGameSnapshot snapshot_from_answer(const Result<lcu::HttpResponse>& answer) {
  if (!answer || !answer->success()) return not_in_game_snapshot();
  return parse_live_game_text(answer->body);
}

asio::awaitable<LiveGameSnapshot> fetch_live_game_data(std::string port) {
  if (auto fresh = cached_live_snapshot()) co_return std::move(*fresh);
  AsyncPermit::Hold permit = co_await LIVE_FETCH_LOCK().acquire();
  // Whoever held the permit before may have just stored what this caller needs.
  if (auto fresh = cached_live_snapshot()) co_return std::move(*fresh);
  const Result<lcu::HttpResponse> answer = co_await endpoint_get(std::move(port), LIVE_CLIENT_DATA_PATH);
  LiveGameSnapshot snapshot = snapshot_from_answer(answer);
  // Stored while the permit is still held, so the next waiter's second look finds it.
  store_live_snapshot(snapshot);
  co_return snapshot;
}

asio::awaitable<LiveOverlayState> probe_live_game(std::string port) {
  LiveGameSnapshot snapshot = co_await fetch_live_game_data(std::move(port));
  co_return std::move(snapshot.overlay);
}

namespace testing {

void set_monotonic_clock(std::function<Clock::time_point()> replacement) {
  clock().replace(std::move(replacement));
}

void reset_snapshot_cache() {
  if (auto guard = LIVE_SNAPSHOT_CACHE().lock()) **guard = SnapshotCacheEntry{};
}

void poison_snapshot_cache() {
  try {
    // The guard must be alive when the exception is thrown, so that unwinding releases it as a
    // failed holder would.
    auto guard = LIVE_SNAPSHOT_CACHE().lock();
    throw std::runtime_error("holder failed");
  } catch (const std::runtime_error&) {
  }
}

std::size_t fetch_waiters() { return LIVE_FETCH_LOCK().waiting(); }

}  // namespace testing

}  // namespace lv::live
