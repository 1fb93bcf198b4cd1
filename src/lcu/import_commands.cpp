/*
 * Binds four command names to the coroutines that import item sets, rune pages and summoner spells
 * and that read an item set back. Each entry pairs a list of argument names and kinds with a
 * handler whose parameters, after the Caller, follow the same order.
 */
#include "lcu/import_commands.h"

#include "commands/registry.h"
#include "lcu/item_set_import.h"
#include "lcu/rune_page_import.h"
#include "lcu/summoner_spells_import.h"

namespace lv::lcu {
namespace {

using commands::arg;
using commands::args;
using commands::Caller;
namespace kind = commands::kind;

}  // namespace

// Registration stops at the first refusal and returns it; commands added before that point are not
// removed here.
Status register_import_commands() {
  if (auto added = commands::add_async("import_item_set", args(arg<kind::Record<ItemSetPayload>>("set")),
                                       [](Caller, ItemSetPayload payload) -> asio::awaitable<Result<Json>> {
                                         co_return (co_await import_item_set(std::move(payload))).to_json();
                                       });
      !added) {
    return added;
  }
  // The read-back hands its result on unchanged, whereas the three imports convert their outcome
  // with to_json first.
  if (auto added = commands::add_async(
          "read_client_item_set",
          args(arg<kind::I64>("championKey"), arg<kind::Text>("modeKey"), arg<kind::I64>("targetMapId")),
          [](Caller, std::int64_t champion_key, std::string mode_key,
             std::int64_t target_map_id) -> asio::awaitable<Result<Json>> {
            co_return co_await read_client_item_set(champion_key, std::move(mode_key), target_map_id);
          });
      !added) {
    return added;
  }
  if (auto added = commands::add_async("import_rune_page", args(arg<kind::Record<RunePagePayload>>("page")),
                                       [](Caller, RunePagePayload page) -> asio::awaitable<Result<Json>> {
                                         co_return (co_await import_rune_page(std::move(page))).to_json();
                                       });
      !added) {
    return added;
  }
  // The last registration's status becomes the function's own, so success here means all four were
  // added. Both spell ids are plain integers, so swapping them in only one of the two lists would
  // still compile.
  return commands::add_async(
      "import_summoner_spells",
      args(arg<kind::I64>("spell1Id"), arg<kind::I64>("spell2Id"), arg<kind::Text>("modeKey"),
           arg<kind::I64>("targetMapId")),
      [](Caller, std::int64_t spell1_id, std::int64_t spell2_id, std::string mode_key,
         std::int64_t target_map_id) -> asio::awaitable<Result<Json>> {
        co_return (co_await import_summoner_spells(spell1_id, spell2_id, std::move(mode_key), target_map_id))
            .to_json();
      });
}

}  // namespace lv::lcu
