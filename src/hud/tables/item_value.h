#pragma once
// The gold value of an inventory, from ITEM_GOLD_COSTS.
#include <cstdint>
#include <optional>
#include <span>

namespace lv::hud {

// The summed cost of the items; 0 for none; none as soon as one item has no price, so that a
// partly priced inventory is never shown as a value.
std::optional<std::uint64_t> items_gold_value(std::span<const std::int64_t> item_ids);

}  // namespace lv::hud
