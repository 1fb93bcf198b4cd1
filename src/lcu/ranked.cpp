/*
 * Reads two documents from the client and hands them on unchanged, with JSON null for any failure.
 * current_ranked_stats resolves the credentials and sends its request itself, so its log line can
 * tell missing credentials from a missing answer. own_match_history goes through lcu_get_json,
 * which accepts only a successful status.
 */
#include "lcu/ranked.h"

#include <algorithm>

#include "diag/debug_log.h"
#include "lcu/http_client.h"
#include "lcu/resolve.h"

namespace lv::lcu {
namespace {

// Gives a member's size for the log, or "yok" when it is missing or of the other kind. An empty
// array gives "0", so the log tells it apart from an absent one.
std::string count_of(const Json& document, const char* key, bool want_array) {
  if (!document.is_object()) return "yok";
  auto found = document.find(key);
  if (found == document.end()) return "yok";
  if (want_array && found->is_array()) return std::to_string(found->size());
  if (!want_array && found->is_object()) return std::to_string(found->size());
  return "yok";
}

}  // namespace

std::string match_history_path(std::optional<std::uint32_t> count) {
  const std::uint32_t wanted = count.value_or(20);
  // endIndex is inclusive: 5 gives 4, and 50 is cut to 20 and gives 19. Zero is handled apart
  // because 0 - 1 would wrap to 4294967295.
  const std::uint32_t end_index = wanted == 0 ? 0 : std::min<std::uint32_t>(wanted, 20) - 1;
  return "/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=" +
         std::to_string(end_index);
}

asio::awaitable<Json> current_ranked_stats() {
  auto credentials = co_await resolve_lcu_credentials();
  if (!credentials) {
    diag::append_lcu_debug_log("rank: LCU kimlik bilgisi COZULEMEDI (lockfile/surec bulunamadi)");
    co_return Json();
  }
  auto answer = co_await lcu_http_get(credentials->port, RANKED_STATS_PATH, credentials->password);
  std::optional<Json> document;
  // Only 4xx and 5xx fail here; any other status is read for its body.
  if (answer && !(answer->status >= 400 && answer->status <= 599)) document = parse_json_body(answer->body);
  if (!document) {
    diag::append_lcu_debug_log("rank: uc CAGRILDI ama cevap yok (istek/parse hatasi)");
    co_return Json();
  }
  diag::append_lcu_debug_log("rank: cevap OK \xC2\xB7 queues=" + count_of(*document, "queues", true) +
                             " \xC2\xB7 queueMap=" + count_of(*document, "queueMap", false));
  co_return std::move(*document);
}

asio::awaitable<Json> own_match_history(std::optional<std::uint32_t> count) {
  auto document = co_await lcu_get_json(match_history_path(count));
  co_return document ? std::move(*document) : Json();
}

}  // namespace lv::lcu
