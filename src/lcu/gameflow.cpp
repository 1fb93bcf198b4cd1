/*
 * Fetches the phase in one GET with the given credentials, and folds a failed request, a
 * non-success status and a non-string body into nullopt.
 */
#include "lcu/gameflow.h"

#include "lcu/http_client.h"
#include "lcu/resolve.h"

namespace lv::lcu {

asio::awaitable<std::optional<std::string>> fetch_gameflow_phase(LcuCredentials credentials) {
  auto answer = co_await lcu_http_get(credentials.port, GAMEFLOW_PHASE_PATH, credentials.password);
  if (!answer || !answer->success()) co_return std::nullopt;
  auto value = parse_json_body(answer->body);
  if (!value || !value->is_string()) co_return std::nullopt;
  co_return value->get<std::string>();
}

}  // namespace lv::lcu
