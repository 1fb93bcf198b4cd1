/*
 * Fetches the champion-select document and extracts facts about the local player and the lobby
 * from it. localPlayerCellId is the link: actions are matched to it by actorCellId and team
 * entries by cellId. The action readers flatten the nested rounds into pointers into the caller's
 * document, so that document must outlive them. The readers keep no state, and apart from the
 * fetch none of them makes a request.
 */
#include "lcu/champ_select_session.h"

#include <algorithm>
#include <set>
#include <string>

#include "lcu/http_client.h"
#include "lcu/json_read.h"
#include "lcu/resolve.h"

namespace lv::lcu {
namespace {

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool type_is(const Json& action, std::string_view kind) {
  const std::string* type = text_member(action, "type");
  if (type == nullptr || type->size() != kind.size()) return false;
  for (std::size_t i = 0; i < kind.size(); ++i) {
    if (ascii_lower((*type)[i]) != ascii_lower(kind[i])) return false;
  }
  return true;
}

// A missing actorCellId is an empty optional, which equals no cell, not even cell 0.
bool acts_for(const Json& action, std::int64_t cell) { return integer_member(action, "actorCellId") == cell; }

// The pointer list is a temporary, but the returned pointer refers to session itself and stays
// valid as long as session is neither changed nor destroyed.
const Json* local_in_progress_action(const Json& session, std::string_view kind) {
  const auto cell = integer_member(session, "localPlayerCellId");
  if (!cell) return nullptr;
  return find_local_action(flatten_actions(session), *cell, kind);
}

// A missing, non-text or empty visibility counts as visible; another value, such as HIDDEN, hides
// the member. Letter case is ignored.
bool name_is_visible(const Json& member) {
  const std::string* visibility = text_member(member, "nameVisibilityType");
  if (visibility == nullptr) return true;
  std::string upper = *visibility;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper.empty() || upper == "FRIEND" || upper == "VISIBLE";
}

}  // namespace

// Credentials are taken by value so the coroutine frame owns them while the request is suspended.
asio::awaitable<Result<Json>> fetch_champ_select_session(LcuCredentials credentials) {
  auto answer = co_await lcu_http_get(credentials.port, CHAMP_SELECT_SESSION_PATH, credentials.password);
  if (!answer) co_return fail(NOT_REACHABLE);
  if (!answer->success()) co_return fail(NOT_IN_CHAMP_SELECT);
  // An unreadable body becomes a null document, in which the readers find no cell; the caller then
  // reports that no action is available.
  co_return parse_json_body(answer->body).value_or(Json());
}

std::vector<const Json*> flatten_actions(const Json& session) {
  std::vector<const Json*> actions;
  const Json* rounds = find_member(session, "actions");
  if (rounds == nullptr || !rounds->is_array()) return actions;
  for (const Json& round : *rounds) {
    if (!round.is_array()) continue;
    for (const Json& action : round) actions.push_back(&action);
  }
  return actions;
}

const Json* find_local_action(const std::vector<const Json*>& actions, std::int64_t local_cell, std::string_view kind) {
  for (const Json* action : actions) {
    if (!acts_for(*action, local_cell) || !type_is(*action, kind)) continue;
    // The two flags treat absence differently: an action without completed may still qualify, one
    // without isInProgress is passed over.
    if (bool_member(*action, "completed") == true) continue;
    if (bool_member(*action, "isInProgress") != true) continue;
    return action;
  }
  return nullptr;
}

std::optional<std::int64_t> local_action_id(const Json& session, std::string_view kind) {
  const Json* action = local_in_progress_action(session, kind);
  if (action == nullptr) return std::nullopt;
  return integer_member(*action, "id");
}

std::optional<LocalBanAction> local_ban_action(const Json& session, std::string_view kind) {
  const Json* action = local_in_progress_action(session, kind);
  if (action == nullptr) return std::nullopt;
  const auto id = integer_member(*action, "id");
  const auto champion = integer_member(*action, "championId");
  // Both values are needed: the id addresses the lock request and the champion is compared with
  // the one being confirmed.
  if (!id || !champion) return std::nullopt;
  return LocalBanAction{*id, *champion};
}

std::optional<std::int64_t> local_pick_from_session(const Json& session) {
  const auto cell = integer_member(session, "localPlayerCellId");
  if (!cell) return std::nullopt;

  // Stays true when actions is missing or not an array, so the myTeam entry decides alone.
  bool locked = true;
  const Json* rounds = find_member(session, "actions");
  if (rounds != nullptr && rounds->is_array()) {
    bool completed_pick = false;
    bool any_pick = false;
    for (const Json* action : flatten_actions(session)) {
      if (!acts_for(*action, *cell) || !type_is(*action, "pick")) continue;
      any_pick = true;
      if (bool_member(*action, "completed") == true) completed_pick = true;
    }
    // One completed pick is enough, even beside unfinished ones. A single pick still in progress
    // gives false || !true, so no champion is reported although myTeam may already show a hovered
    // one.
    locked = completed_pick || !any_pick;
  }
  if (!locked) return std::nullopt;

  const Json* team = find_member(session, "myTeam");
  if (team == nullptr || !team->is_array()) return std::nullopt;
  for (const Json& member : *team) {
    if (integer_member(member, "cellId") != *cell) continue;
    const auto champion = integer_member(member, "championId");
    if (champion && *champion > 0) return champion;
    // The first entry with the local cell settles it; a champion id of 0 means none, and later
    // entries are not tried.
    return std::nullopt;
  }
  return std::nullopt;
}

// Collects the visible positive ids of both teams, then filters the request by them. Requesting 9,
// 4, 9, 0 with 4 and 9 visible returns 4, 9; an id that was not requested is never added.
std::vector<std::int64_t> session_summoner_ids(const Json& session, const std::vector<std::int64_t>& requested) {
  std::set<std::int64_t> visible;
  for (const char* team_key : {"myTeam", "theirTeam"}) {
    const Json* team = find_member(session, team_key);
    if (team == nullptr || !team->is_array()) continue;
    for (const Json& member : *team) {
      if (!name_is_visible(member)) continue;
      const auto id = integer_member(member, "summonerId");
      if (id && *id > 0) visible.insert(*id);
    }
  }
  std::vector<std::int64_t> kept;
  for (const std::int64_t id : requested) {
    if (id > 0 && visible.contains(id)) kept.push_back(id);
  }
  // std::unique removes adjacent repeats only, so the sort has to come first.
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  return kept;
}

std::optional<std::int64_t> session_queue_id(const Json& gameflow_session) {
  const auto positive = [](std::optional<std::int64_t> id) -> std::optional<std::int64_t> {
    return id && *id > 0 ? id : std::nullopt;
  };
  if (const Json* game_data = find_member(gameflow_session, "gameData")) {
    if (const Json* queue = find_member(*game_data, "queue")) {
      // An integer here ends the search even if it is not positive: gameData.queue.id 0 gives
      // none, though gameConfig.queueId may hold 420. A missing or non-integer id goes on to
      // gameConfig.
      if (const auto id = integer_member(*queue, "id")) return positive(id);
    }
  }
  if (const Json* game_config = find_member(gameflow_session, "gameConfig")) {
    return positive(integer_member(*game_config, "queueId"));
  }
  return std::nullopt;
}

}  // namespace lv::lcu
