/*
 * Builds the item price and ability order tables from embedded JSON and finds an ability order by
 * name. Both parsers hand each member of the document to a small reader through parse_object, and
 * one refused value gives up the whole table, so a partly read table is never used. The accessors
 * keep the results in constant statics, which the lookup searches.
 */
#include "hud/tables/champion_tables.h"

#include <nlohmann/json.hpp>

#include "hud/tables/embedded_tables.h"

namespace lv::hud {
namespace {

using nlohmann::json;

// One JSON object whose every member value `read` accepts; empty when anything does not fit.
template <class Table, class Read>
Table parse_object(std::string_view text, Read read) {
  // With exceptions off, a syntax error gives a discarded value; that is not an object, so it ends
  // in the empty table too.
  const json document = json::parse(text.begin(), text.end(), nullptr, false);
  if (!document.is_object()) return {};
  Table table;
  for (const auto& [name, value] : document.items()) {
    auto entry = read(value);
    if (!entry) return {};
    table.emplace(name, std::move(*entry));
  }
  return table;
}

// Takes a pointer so that a missing member, which arrives as null, is refused like a wrong type.
// An empty array is accepted as an empty list.
std::optional<std::vector<std::string>> text_list(const json* value) {
  if (value == nullptr || !value->is_array()) return std::nullopt;
  std::vector<std::string> out;
  for (const json& element : *value) {
    if (!element.is_string()) return std::nullopt;
    out.push_back(element.get<std::string>());
  }
  return out;
}

// The pointer leads into the parsed document and is valid only as long as that document lives.
const json* member(const json& object, const char* name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

template <class Table>
const typename Table::mapped_type* find_spelling(const Table& table, std::string_view name) {
  // The first spelling found in the table wins, so the order of the spellings decides.
  for (const std::string& spelling : champion_name_spellings(name)) {
    const auto found = table.find(spelling);
    if (found != table.end()) return &found->second;
  }
  return nullptr;
}

}  // namespace

ItemCostTable parse_item_gold_costs(std::string_view text) {
  return parse_object<ItemCostTable>(text, [](const json& value) -> std::optional<std::uint64_t> {
    if (!value.is_number_unsigned()) return std::nullopt;
    return value.get<std::uint64_t>();
  });
}

SkillOrderTable parse_skill_orders(std::string_view text) {
  return parse_object<SkillOrderTable>(text, [](const json& value) -> std::optional<Order> {
    if (!value.is_object()) return std::nullopt;
    auto p = text_list(member(value, "p"));
    auto f = text_list(member(value, "f"));
    if (!p || !f) return std::nullopt;
    return Order{std::move(*p), std::move(*f)};
  });
}

// Function-local statics: the first caller builds the table, a concurrent caller waits for it.
const ItemCostTable& ITEM_GOLD_COSTS() {
  static const ItemCostTable table = parse_item_gold_costs(embedded_item_gold_costs_json());
  return table;
}

const SkillOrderTable& SKILL_ORDERS() {
  static const SkillOrderTable table = parse_skill_orders(embedded_skill_orders_json());
  return table;
}

// The result points into the constant static table, so callers must not free it.
const Order* find_skill_order(std::string_view name) { return find_spelling(SKILL_ORDERS(), name); }

}  // namespace lv::hud
