#pragma once
// Game knowledge the live endpoint does not give: champion display names to static-data keys,
// item prices and ability orders. Each table is parsed from its embedded JSON on first use, once
// per process, and read without locking afterwards. A text that does not parse gives an empty
// table, so every lookup misses and the HUD keeps working without these figures.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lv::hud {

// How a champion levels its abilities: `p` the basic abilities in the order they are maxed (a
// permutation of Q, W, E), `f` the abilities of the first six points (the sixth is R).
struct Order {
  std::vector<std::string> p;
  std::vector<std::string> f;
  bool operator==(const Order&) const = default;
};

using AliasTable = std::unordered_map<std::string, std::string>;
using ItemCostTable = std::unordered_map<std::string, std::uint64_t>;
using SkillOrderTable = std::unordered_map<std::string, Order>;

// Member name: a lower-case spelling of a champion name; value: the champion key as the static
// data spells it ("wukong" -> "MonkeyKing").
const AliasTable& CHAMPION_ALIASES();
// Member name: an item id in decimal; value: the item's total gold cost.
const ItemCostTable& ITEM_GOLD_COSTS();
// Member names: the spellings of CHAMPION_ALIASES.
const SkillOrderTable& SKILL_ORDERS();

// The table parsers behind the three tables; empty on any parse failure.
AliasTable parse_champion_aliases(std::string_view json);
ItemCostTable parse_item_gold_costs(std::string_view json);
SkillOrderTable parse_skill_orders(std::string_view json);

// The spellings a champion name is looked up under, in order: trimmed and ASCII lower-cased
// without apostrophes, that without blanks, then the trimmed lower-cased name itself.
std::array<std::string, 3> champion_name_spellings(std::string_view name);

// The static-data key for a champion display name ("Kai'Sa" -> "Kaisa"), none when unknown.
std::optional<std::string_view> resolve_champion_key(std::string_view name);

// The champion's ability order under the same spellings, none when unknown.
const Order* find_skill_order(std::string_view name);

}  // namespace lv::hud
