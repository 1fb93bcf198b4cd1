/*
 * Builds the champion-select status that callers poll, from the embedded session in self-test mode
 * and from the client otherwise. Three outcomes are kept apart: a default status when the client
 * cannot be used, connected alone when it runs without a session, and a filled status with the raw
 * document. The queue id comes from a second request whose result is shared between calls through
 * a locked cache.
 */
#include "lcu/champ_select_status.h"

#include <stdexcept>

#include "lcu/builtin_session.h"
#include "lcu/champ_select_session.h"
#include "lcu/clock.h"
#include "lcu/gameflow.h"
#include "lcu/http_client.h"
#include "lcu/json_read.h"
#include "lcu/resolve.h"
#include "lcu/testing.h"
#include "smoke/release_smoke_guard.h"
#include "util/locked.h"
#include "util/reused.h"

namespace lv::lcu {
namespace {

using ReusedQueueId = Reused<std::optional<std::int64_t>>;

// CHAMP_SELECT_QUEUE_CACHE: the queue changes at most once per game, so the game-flow session is
// read about every 10 seconds while the draft room polls, failures included.
Locked<ReusedQueueId>& champ_select_queue_cache() {
  // Built on first use and shared by later calls; monotonic_now is its clock.
  static Locked<ReusedQueueId> CHAMP_SELECT_QUEUE_CACHE(monotonic_now);
  return CHAMP_SELECT_QUEUE_CACHE;
}

// Outer empty: nothing usable cached (or the lock is poisoned).
std::optional<std::optional<std::int64_t>> cached_queue_id() {
  // The guard ends with this function, as in store_queue_id, so the lock is never held across a
  // co_await.
  auto guard = champ_select_queue_cache().lock();
  if (!guard) return std::nullopt;
  return (*guard)->fresh(ReuseWindow::at_most(CHAMP_SELECT_QUEUE_REUSE_SECONDS));
}

void store_queue_id(std::optional<std::int64_t> queue_id) {
  if (auto guard = champ_select_queue_cache().lock()) (*guard)->keep(queue_id);
}

asio::awaitable<std::optional<std::int64_t>> read_queue_id(const LcuCredentials& credentials) {
  // A cached none is also an answer: the outer optional is set, the inner empty, and no request
  // follows.
  if (auto cached = cached_queue_id()) co_return *cached;
  std::optional<std::int64_t> queue_id;
  auto answer = co_await lcu_http_get(credentials.port, GAMEFLOW_SESSION_PATH, credentials.password);
  if (answer && answer->success()) {
    if (auto document = parse_json_body(answer->body)) queue_id = session_queue_id(*document);
  }
  // Runs after a failed request too, storing none, so the next polls do not repeat it at once.
  store_queue_id(queue_id);
  co_return queue_id;
}

ChampSelectStatus connected_without_session() {
  ChampSelectStatus status;
  status.connected = true;
  return status;
}

}  // namespace

Json ChampSelectStatus::to_json() const {
  const auto optional_integer = [](const std::optional<std::int64_t>& value) { return value ? Json(*value) : Json(); };
  Json out = Json::object();
  out["connected"] = connected;
  out["locked_champion_id"] = optional_integer(locked_champion_id);
  out["cell_id"] = optional_integer(cell_id);
  out["queue_id"] = optional_integer(queue_id);
  // Absent values are written as null, so the object has the same five keys in every case.
  out["raw"] = raw ? *raw : Json();
  return out;
}

asio::awaitable<ChampSelectStatus> get_champ_select_status() {
  if (smoke::release_smoke_enabled()) {
    auto builtin = release_smoke_champ_select_status();
    // A fixture that fails to load looks like a client that is not running; the error text is
    // dropped.
    co_return builtin ? std::move(builtin).value() : ChampSelectStatus{};
  }
  const auto credentials = co_await resolve_lcu_credentials();
  if (!credentials) co_return ChampSelectStatus{};

  auto answer = co_await lcu_http_get(credentials->port, CHAMP_SELECT_SESSION_PATH, credentials->password);
  if (!answer) co_return ChampSelectStatus{};
  // 4xx: the client runs but has no session (404 outside champion select).
  if (answer->status >= 400 && answer->status <= 499) co_return connected_without_session();
  // Reached by other unsuccessful answers, such as a 500, which count as not connected.
  if (!answer->success()) co_return ChampSelectStatus{};

  std::optional<Json> session = parse_json_body(answer->body);
  if (!session || !session->is_object() || session->empty()) co_return connected_without_session();

  ChampSelectStatus status;
  status.connected = true;
  status.cell_id = integer_member(*session, "localPlayerCellId");
  status.locked_champion_id = local_pick_from_session(*session);
  status.queue_id = co_await read_queue_id(*credentials);
  // Has to stay below the readers above, which still use the session.
  status.raw = std::move(*session);
  co_return status;
}

namespace testing {

void reset_champ_select_queue_cache() {
  if (auto guard = champ_select_queue_cache().lock()) (*guard)->forget();
}

void poison_champ_select_queue_cache() {
  try {
    auto guard = champ_select_queue_cache().lock();
    // Thrown while guard is alive, so the guard is destroyed during stack unwinding. Afterwards
    // cached_queue_id must cope with a lock() that yields nothing, and does so by reporting no
    // cached value.
    throw std::runtime_error("poisoned on purpose");
  } catch (const std::runtime_error&) {
  }
}

}  // namespace testing

}  // namespace lv::lcu
