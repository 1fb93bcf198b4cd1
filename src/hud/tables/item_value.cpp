/*
 * Adds up item prices by looking up each id as decimal text, the key form of the price table; a
 * repeated id counts each time.
 */
#include "hud/tables/item_value.h"

#include <string>

#include "hud/tables/champion_tables.h"

namespace lv::hud {

std::optional<std::uint64_t> items_gold_value(std::span<const std::int64_t> item_ids) {
  const ItemCostTable& costs = ITEM_GOLD_COSTS();
  std::uint64_t total = 0;
  for (const std::int64_t id : item_ids) {
    const auto found = costs.find(std::to_string(id));
    if (found == costs.end()) return std::nullopt;
    total += found->second;
  }
  return total;
}

}  // namespace lv::hud
