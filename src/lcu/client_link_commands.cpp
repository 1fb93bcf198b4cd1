/*
 * Binds command names to the coroutines that answer them, in three groups that are registered
 * separately: champion select, the summoner and the collections. Two small helpers wrap functions
 * of a common shape, and the other commands get a lambda of their own. Each register function
 * stops at the first registration that fails and returns that status, so the names after it in the
 * group stay unregistered.
 */
#include "lcu/client_link_commands.h"

#include <vector>

#include "commands/registry.h"
#include "lcu/champ_select_actions.h"
#include "lcu/champ_select_status.h"
#include "lcu/collections.h"
#include "lcu/resolve.h"
#include "lcu/summoner.h"

namespace lv::lcu {
namespace {

using commands::arg;
using commands::args;
using commands::Caller;
namespace kind = commands::kind;

using Action = asio::awaitable<ClientActionResult> (*)(std::int64_t);
using Query = asio::awaitable<Json> (*)();

// The outcome of an action travels inside the JSON: a refused action is still a successful Result,
// with its ok member false.
Status add_action(const char* name, Action action) {
  return commands::add_async(name, args(arg<kind::I64>("championId")),
                             [action](Caller, std::int64_t champion_id) -> asio::awaitable<Result<Json>> {
                               const ClientActionResult result = co_await action(champion_id);
                               co_return result.to_json();
                             });
}

Status add_query(const char* name, Query query) {
  return commands::add_async(name, args(), [query](Caller) -> asio::awaitable<Result<Json>> {
    co_return co_await query();
  });
}

}  // namespace

Status register_champ_select_commands() {
  if (auto added = commands::add_async("get_champ_select_status", args(), [](Caller) -> asio::awaitable<Result<Json>> {
        const ChampSelectStatus status = co_await get_champ_select_status();
        co_return status.to_json();
      });
      !added) {
    return added;
  }
  if (auto added = add_action("hover_champion", hover_champion); !added) return added;
  if (auto added = add_action("hover_ban", hover_ban); !added) return added;
  return add_action("ban_champion", ban_champion);
}

Status register_summoner_commands() {
  if (auto added = commands::add_async("get_current_summoner", args(), [](Caller) -> asio::awaitable<Result<Json>> {
        auto credentials = co_await resolve_lcu_credentials();
        // No credentials and no summoner both answer null, so a caller can't tell the two apart.
        if (!credentials) co_return Json();
        auto summoner = co_await fetch_current_summoner(*credentials);
        co_return summoner ? summoner->to_json() : Json();
      });
      !added) {
    return added;
  }
  // The ids arrive as signed 64-bit integers, and the list is moved onward instead of copied.
  return commands::add_async("resolve_summoner_names", args(arg<kind::List<kind::I64>>("ids")),
                             [](Caller, std::vector<std::int64_t> ids) -> asio::awaitable<Result<Json>> {
                               co_return co_await resolve_summoner_names(std::move(ids));
                             });
}

// The last registration is returned directly, so its status stands for the whole group once the
// earlier ones succeeded.
Status register_collection_commands() {
  if (auto added = add_query("get_owned_skins", get_owned_skins); !added) return added;
  if (auto added = add_query("get_owned_skins_detailed", get_owned_skins_detailed); !added) return added;
  if (auto added = add_query("get_skin_collection", get_skin_collection); !added) return added;
  return add_query("get_ward_skin_collection", get_ward_skin_collection);
}

}  // namespace lv::lcu
