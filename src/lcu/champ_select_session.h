#pragma once
// The read side of champion select: the one session request of the action commands and the pure
// readers that find the local player's cell, actions, locked champion, visible summoners and
// queue in the client's documents. The readers never fail; a missing or mistyped field is none.
#include <asio/awaitable.hpp>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "commands/json.h"
#include "lcu/credentials.h"
#include "util/result.h"

namespace lv::lcu {

inline constexpr const char* CHAMP_SELECT_SESSION_PATH = "/lol-champ-select/v1/session";
inline constexpr const char* NOT_REACHABLE = "Could not reach the League client.";
inline constexpr const char* NOT_IN_CHAMP_SELECT = "You are not in champion select right now.";

// The session document (null for a body that is not JSON), or one of the two texts above.
asio::awaitable<Result<Json>> fetch_champ_select_session(LcuCredentials credentials);

// The elements of every round of `actions` that is an array, in document order.
std::vector<const Json*> flatten_actions(const Json& session);

// The first action of `local_cell` whose type is `kind` (ASCII case ignored), not completed and
// in progress.
const Json* find_local_action(const std::vector<const Json*>& actions, std::int64_t local_cell, std::string_view kind);

std::optional<std::int64_t> local_action_id(const Json& session, std::string_view kind);

struct LocalBanAction {
  std::int64_t id = 0;
  std::int64_t champion_id = 0;
};
// Only an action with both an integer id and an integer championId counts.
std::optional<LocalBanAction> local_ban_action(const Json& session, std::string_view kind);

// The champion the local player has locked. A session without any pick action of the local cell
// (modes that hand out champions) counts as locked on the champion of its myTeam entry.
std::optional<std::int64_t> local_pick_from_session(const Json& session);

// The requested ids whose names the client shows the local player, ascending and each once.
std::vector<std::int64_t> session_summoner_ids(const Json& session, const std::vector<std::int64_t>& requested);

// The positive queue id of a game-flow session: gameData.queue.id decides when it is an integer
// value, else gameConfig.queueId.
std::optional<std::int64_t> session_queue_id(const Json& gameflow_session);

}  // namespace lv::lcu
