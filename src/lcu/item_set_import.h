#pragma once
// Writing one item set into the client's item-set document, and reading back the set the client
// holds for a champion on a map.
#include <asio/awaitable.hpp>
#include <cstdint>
#include <string>

#include "commands/json.h"
#include "lcu/client_action_result.h"
#include "lcu/import_records.h"

namespace lv::lcu {

// "/lol-item-sets/v1/item-sets/<summoner id>/sets"
std::string item_sets_path(std::int64_t summoner_id);

// Imports run one at a time in this process: each reads the whole document and writes it back,
// so two overlapping imports would otherwise drop one another's set.
asio::awaitable<ClientActionResult> import_item_set(ItemSetPayload payload);

// A ClientItemSetMatch as JSON, or null.
asio::awaitable<Json> read_client_item_set(std::int64_t champion_id, std::string mode_key, std::int64_t target_map_id);

}  // namespace lv::lcu
