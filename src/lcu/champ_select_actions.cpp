/*
 * Sends champion hovers and ban locks to the client, reading the session anew for each command to
 * find the local player's action. open_action gathers credentials and session or a refusal,
 * preview patches a champion into a pick or ban action, and ban_champion completes a ban that
 * already shows the requested champion. Expected failures travel back as result texts for the
 * player.
 */
#include "lcu/champ_select_actions.h"

#include <optional>
#include <string>

#include "lcu/champ_select_session.h"
#include "lcu/http_client.h"
#include "lcu/resolve.h"
#include "lcu/url.h"
#include "smoke/release_smoke_guard.h"

namespace lv::lcu {
namespace {

constexpr const char* ACTIONS_PATH = "/lol-champ-select/v1/session/actions/";

// What every action does first: the self-test guard, the client, the champion (bans only) and
// a fresh read of the session.
struct Opening {
  // Check this first: when it is set, credentials and session are still default values.
  std::optional<ClientActionResult> refusal;
  LcuCredentials credentials;
  Json session;
};

asio::awaitable<Opening> open_action(std::int64_t champion_id, bool is_ban) {
  Opening opening;
  // Comes before anything that touches the client, so a refused self-test run makes no request.
  if (auto allowed = smoke::release_smoke_read_only_guard(); !allowed) {
    opening.refusal = ClientActionResult::failure(allowed.error());
    co_return opening;
  }
  auto credentials = co_await resolve_lcu_credentials();
  if (!credentials) {
    opening.refusal = ClientActionResult::failure(CLIENT_NOT_RUNNING);
    co_return opening;
  }
  // Picks skip this check, so hover_champion passes an id below 1 on to the client.
  if (is_ban && champion_id < 1) {
    opening.refusal = ClientActionResult::failure("Invalid champion for ban.");
    co_return opening;
  }
  auto session = co_await fetch_champ_select_session(*credentials);
  if (!session) {
    opening.refusal = ClientActionResult::failure(session.error());
    co_return opening;
  }
  // The credentials move only now because the session request above still needed them.
  opening.credentials = std::move(*credentials);
  opening.session = std::move(session).value();
  co_return opening;
}

std::string action_path(std::int64_t action_id) { return ACTIONS_PATH + encode_uri_component(std::to_string(action_id)); }

std::string champion_body(std::int64_t champion_id) {
  Json body = Json::object();
  body["championId"] = champion_id;
  return body.dump();
}

asio::awaitable<ClientActionResult> preview(std::int64_t champion_id, const char* kind, const char* no_turn,
                                            const char* rejected, const char* accepted) {
  // Compared through string_view because == on two const char* would compare addresses, not
  // letters.
  Opening opening = co_await open_action(champion_id, std::string_view(kind) == "ban");
  if (opening.refusal) co_return *opening.refusal;
  const auto action_id = local_action_id(opening.session, kind);
  if (!action_id) co_return ClientActionResult::failure(no_turn);
  // The body carries championId alone, so this sets the champion without asking to complete the
  // action.
  auto answer = co_await lcu_http_patch(opening.credentials.port, action_path(*action_id),
                                        opening.credentials.password, champion_body(champion_id));
  // No answer at all is told apart from an answer with an error status, which is quoted in the
  // text below.
  if (!answer) co_return ClientActionResult::failure(NOT_REACHABLE);
  if (!answer->success()) {
    co_return ClientActionResult::failure(std::string(rejected) + " (" + std::to_string(answer->status) + ").");
  }
  co_return ClientActionResult::success(accepted);
}

}  // namespace

asio::awaitable<ClientActionResult> hover_champion(std::int64_t champion_id) {
  co_return co_await preview(champion_id, "pick", "No active pick action is available right now (not your pick turn).",
                             "Client rejected the hover",
                             "Champion hovered \xE2\x80\x94 lock it in yourself when ready.");
}

asio::awaitable<ClientActionResult> hover_ban(std::int64_t champion_id) {
  // The space after the escaped dash matters: the c of "click" is a hex digit and would otherwise
  // join the last \x escape.
  co_return co_await preview(champion_id, "ban", "No ban action is available right now (not your ban turn).",
                             "Client rejected the ban preview", "Ban previewed \xE2\x80\x94 click again to confirm.");
}

asio::awaitable<ClientActionResult> ban_champion(std::int64_t champion_id) {
  Opening opening = co_await open_action(champion_id, true);
  if (opening.refusal) co_return *opening.refusal;
  const auto action = local_ban_action(opening.session, "ban");
  if (!action) co_return ClientActionResult::failure("No ban action is available right now (not your ban turn).");
  // Previewing 32 and then confirming 80 stops here. An action with no champion yet, id 0, cannot
  // match either, since open_action has refused ids below 1.
  if (action->champion_id != champion_id) {
    co_return ClientActionResult::failure(
        "Ban preview changed or was not confirmed. Preview this champion again before locking.");
  }
  // Action 3 gives a path ending in /actions/3/complete. No champion is sent; the client locks
  // what the action holds.
  auto answer = co_await lcu_http_post(opening.credentials.port, action_path(action->id) + "/complete",
                                       opening.credentials.password, std::nullopt);
  // The request may have taken effect before the answer was lost, so the text asks the player to
  // look instead of reporting that nothing happened.
  if (!answer) {
    co_return ClientActionResult::failure(
        "Champion selected for ban but the lock response was lost. Confirm the ban in League.");
  }
  if (!answer->success()) {
    co_return ClientActionResult::failure("Champion selected for ban but client rejected lock (" +
                                          std::to_string(answer->status) + "). Confirm in League.");
  }
  co_return ClientActionResult::success("Ban locked in the client.");
}

}  // namespace lv::lcu
