/*
 * Registers the commands of the client link: first the read queries defined here, then the groups
 * for champion select, the summoner, imports and collections. Registration is one chain in which
 * the first failing status is returned at once, and nothing after it is registered. Two queries
 * answer with fixed data in release smoke mode and otherwise ask the client.
 */
#include "lcu/commands.h"

#include "commands/registry.h"
#include "lcu/client_link_commands.h"
#include "lcu/gameflow.h"
#include "lcu/hud_settings.h"
#include "lcu/import_commands.h"
#include "lcu/ranked.h"
#include "lcu/resolve.h"
#include "smoke/release_smoke_guard.h"

namespace lv::lcu {
namespace {

using commands::arg;
using commands::args;
using commands::Caller;
namespace kind = commands::kind;

// Every failure of a read query is answered as null; none of them reports an error.
asio::awaitable<Result<Json>> document_or_null(const char* path) {
  auto document = co_await lcu_get_json(path);
  co_return document ? std::move(*document) : Json();
}

}  // namespace

Status register_commands() {
  if (auto added = commands::add_async("get_gameflow_phase", args(), [](Caller) -> asio::awaitable<Result<Json>> {
        // Smoke mode returns before credentials are looked up, so the command answers without a
        // client.
        if (smoke::release_smoke_enabled()) co_return Json("ChampSelect");
        auto credentials = co_await resolve_lcu_credentials();
        if (!credentials) co_return Json();
        auto phase = co_await fetch_gameflow_phase(*credentials);
        co_return phase ? Json(*phase) : Json();
      });
      !added) {
    return added;
  }
  // This lambda is no coroutine itself; it hands back the awaitable of document_or_null. The path
  // travels as a bare pointer, which stays valid because the constant points to a string literal.
  if (auto added = commands::add_async("get_gameflow_session", args(),
                                       [](Caller) { return document_or_null(GAMEFLOW_SESSION_PATH); });
      !added) {
    return added;
  }
  if (auto added = commands::add_async("get_region_locale", args(),
                                       [](Caller) { return document_or_null(REGION_LOCALE_PATH); });
      !added) {
    return added;
  }
  if (auto added = commands::add_async("get_hud_settings", args(), [](Caller) -> asio::awaitable<Result<Json>> {
        // Default-constructed settings answer in smoke mode, before any fetch.
        if (smoke::release_smoke_enabled()) co_return GameHudSettings{}.to_json();
        const GameHudSettings settings = co_await fetch_hud_settings();
        co_return settings.to_json();
      });
      !added) {
    return added;
  }
  if (auto added = commands::add_async("get_current_ranked_stats", args(),
                                       [](Caller) -> asio::awaitable<Result<Json>> {
                                         co_return co_await current_ranked_stats();
                                       });
      !added) {
    return added;
  }
  // An absent count reaches own_match_history as an empty optional, so it is up to that function
  // what no count means.
  if (auto added = commands::add_async("get_own_match_history", args(arg<kind::Optional<kind::U32>>("count")),
                                       [](Caller, std::optional<std::uint32_t> count) -> asio::awaitable<Result<Json>> {
                                         co_return co_await own_match_history(count);
                                       });
      !added) {
    return added;
  }
  if (auto added = register_champ_select_commands(); !added) return added;
  if (auto added = register_summoner_commands(); !added) return added;
  if (auto added = register_import_commands(); !added) return added;
  return register_collection_commands();
}

}  // namespace lv::lcu
