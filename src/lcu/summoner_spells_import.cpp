/*
 * Sets both summoner spells with a single PATCH of the player's champion-select selection. All
 * local checks, from the self-test guard to the spell ids, come before that request, so a refused
 * call changes nothing in the client.
 */
#include "lcu/summoner_spells_import.h"

#include "lcu/http_client.h"
#include "lcu/loadout_modes.h"
#include "lcu/resolve.h"
#include "smoke/release_smoke_guard.h"

namespace lv::lcu {

asio::awaitable<ClientActionResult> import_summoner_spells(std::int64_t spell1_id, std::int64_t spell2_id,
                                                           std::string mode_key, std::int64_t target_map_id) {
  if (smoke::release_smoke_enabled()) co_return ClientActionResult::failure(smoke::READ_ONLY_REFUSAL);
  const auto credentials = co_await resolve_lcu_credentials();
  if (!credentials) co_return ClientActionResult::failure(CLIENT_NOT_RUNNING);
  const auto mode = validate_mode_key(mode_key, target_map_id);
  if (!mode) co_return ClientActionResult::failure(mode.error());
  if (!mode->spells_ready) co_return ClientActionResult::failure(mode_not_ready_message(mode_key));
  // Both ids must be at least 1 and differ: 4 and 4 is refused here, without a request. Whether
  // the client accepts the spells is left to its answer.
  if (spell1_id < 1 || spell2_id < 1 || spell1_id == spell2_id)
    co_return ClientActionResult::failure("Invalid summoner spell pair.");

  // Each inner pair starts with a string, so nlohmann builds an object and not an array of arrays.
  const Json body{{"spell1Id", spell1_id}, {"spell2Id", spell2_id}};
  const auto answer = co_await lcu_http_patch(credentials->port, MY_SELECTION_PATH, credentials->password, body.dump());
  if (!answer) co_return ClientActionResult::failure("Could not reach the League client.");
  // Tested before the general check, which would otherwise report a 404 as a plain rejection.
  if (answer->status == 404) co_return ClientActionResult::failure("You are not in champion select right now.");
  if (!answer->success())
    co_return ClientActionResult::failure("Client rejected the spell change (" + std::to_string(answer->status) + ").");
  co_return ClientActionResult::success("Summoner spells set in the client.");
}

}  // namespace lv::lcu
