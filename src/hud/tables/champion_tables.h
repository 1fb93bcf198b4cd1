#pragma once
// Game knowledge the live endpoint does not give: item prices and ability orders, beside the
// champion names' table of the live data. Each table is parsed from its embedded JSON on first
// use, once per process, and read without locking afterwards. A text that does not parse gives an
// empty table, so every lookup misses and the HUD keeps working without these figures.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "live/champion_keys.h"

namespace lv::hud {

// How a champion levels its abilities: `p` the basic abilities in the order they are maxed (a
// permutation of Q, W, E), `f` the abilities of the first six points (the sixth is R).
struct Order {
  std::vector<std::string> p;
  std::vector<std::string> f;
  bool operator==(const Order&) const = default;
};

using live::AliasTable;
using ItemCostTable = std::unordered_map<std::string, std::uint64_t>;
using SkillOrderTable = std::unordered_map<std::string, Order>;

// Member name: a lower-case spelling of a champion name; value: the champion key as the static
// data spells it ("wukong" -> "MonkeyKing").
using live::CHAMPION_ALIASES;
// Member name: an item id in decimal; value: the item's total gold cost.
const ItemCostTable& ITEM_GOLD_COSTS();
// Member names: the spellings of CHAMPION_ALIASES.
const SkillOrderTable& SKILL_ORDERS();

// The table parsers behind the three tables; empty on any parse failure.
using live::parse_champion_aliases;
ItemCostTable parse_item_gold_costs(std::string_view json);
SkillOrderTable parse_skill_orders(std::string_view json);

using live::champion_name_spellings;
using live::resolve_champion_key;

// The champion's ability order, by a champion key or display name under the alias spellings;
// none when unknown.
const Order* find_skill_order(std::string_view name);

}  // namespace lv::hud
