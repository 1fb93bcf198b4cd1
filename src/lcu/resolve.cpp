/*
 * Decides which port and password the client's requests use. resolve_lcu_credentials tries the
 * discovered candidates in order against the running client and stores the first that answers, so
 * requests close together share one verification. lcu_get_json builds on it and parses the body of
 * a successful answer.
 */
#include "lcu/resolve.h"

#include <utility>

#include "lcu/client_process.h"
#include "lcu/clock.h"
#include "lcu/discovery.h"
#include "lcu/http_client.h"
#include "lcu/testing.h"
#include "runtime/runtime.h"
#include "smoke/release_smoke_guard.h"
#include "util/locked.h"
#include "util/reused.h"

namespace lv::lcu {
namespace {

constexpr std::int64_t VERIFIED_REUSE_SECONDS = 3;

// VERIFIED_LCU_CREDENTIALS: the pair that last answered; a miss is not kept.
Locked<Reused<LcuCredentials>>& verified_lcu_credentials() {
  static Locked<Reused<LcuCredentials>> VERIFIED_LCU_CREDENTIALS(monotonic_now);
  return VERIFIED_LCU_CREDENTIALS;
}

std::optional<LcuCredentials> cached_pair() {
  auto guard = verified_lcu_credentials().lock();
  // A lock that can't be had reads as an empty cache, which costs a new verification and not the
  // request.
  if (!guard) return std::nullopt;
  return (*guard)->fresh(ReuseWindow::at_most(VERIFIED_REUSE_SECONDS));
}

void store(std::optional<LcuCredentials> pair) {
  auto guard = verified_lcu_credentials().lock();
  if (!guard) return;
  if (pair) (*guard)->keep(std::move(*pair));
  else (*guard)->forget();
}

// An exception during discovery becomes an empty candidate list, so resolving ends with no
// credentials and doesn't throw into the awaiting coroutine.
std::vector<LcuCredentials> discover_safely() {
  try {
    return discover_client_credentials();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

std::optional<Json> parse_json_body(const std::string& body) {
  // nlohmann would skip a byte-order mark, which is not JSON whitespace.
  if (body.rfind("\xEF\xBB\xBF", 0) == 0) return std::nullopt;
  // The false turns nlohmann's exceptions off, so malformed text comes back as a discarded value.
  // The body "null" is valid and returns a JSON null, not an empty optional.
  Json value = Json::parse(body, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

asio::awaitable<std::optional<LcuCredentials>> resolve_lcu_credentials() {
  if (smoke::release_smoke_enabled()) co_return std::nullopt;
  // This precedes the process check, so a pair can be returned shortly after the client has
  // closed; callers must still handle a request that gets no answer.
  if (auto reused = cached_pair()) co_return reused;
  // Without the client's process nothing is read: a lockfile it left behind names a stale port.
  if (!client_process_running()) co_return std::nullopt;

  const std::vector<LcuCredentials> candidates = co_await runtime::run_blocking(discover_safely);
  for (const auto& candidate : candidates) {
    auto answer = co_await lcu_http_get(candidate.port, GAMEFLOW_PHASE_PATH, candidate.password);
    if (answer && answer->success()) {
      store(candidate);
      co_return candidate;
    }
  }
  // No candidate answered, so any older pair is dropped as well.
  store(std::nullopt);
  co_return std::nullopt;
}

asio::awaitable<std::optional<Json>> lcu_get_json(std::string path) {
  auto credentials = co_await resolve_lcu_credentials();
  if (!credentials) co_return std::nullopt;
  auto answer = co_await lcu_http_get(credentials->port, path, credentials->password);
  if (!answer || !answer->success()) co_return std::nullopt;
  co_return parse_json_body(answer->body);
}

namespace testing {
void reset_verified_credentials() {
  if (auto guard = verified_lcu_credentials().lock()) (*guard)->forget();
}
}  // namespace testing

}  // namespace lv::lcu
