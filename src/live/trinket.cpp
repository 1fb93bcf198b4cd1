#include <array>
#include <algorithm>

#include "live/parse_steps.h"

namespace lv::live {
namespace {

// Trinkets and their upgrades: found in any slot when slot 6 holds none of them.
constexpr std::array<std::int64_t, 6> TRINKET_IDS = {3330, 3340, 3348, 3362, 3363, 3364};
// Poro-Snax sits in slot 6 in some modes but is no trinket.
constexpr std::int64_t PORO_SNAX = 2052;
constexpr std::int64_t TRINKET_SLOT = 6;

}  // namespace

std::optional<Trinket> find_trinket(const Document* items) {
  if (items == nullptr || !items->is_array()) return std::nullopt;
  std::optional<Trinket> remembered;
  for (const Document& item : *items) {
    const auto id = integer_reading(member(&item, "itemID"));
    if (!id || *id <= 0 || *id == PORO_SNAX) continue;
    const bool in_trinket_slot = integer_reading(member(&item, "slot")) == TRINKET_SLOT;
    const bool known_trinket = std::find(TRINKET_IDS.begin(), TRINKET_IDS.end(), *id) != TRINKET_IDS.end();
    if (!in_trinket_slot && !known_trinket) continue;

    Trinket candidate;
    candidate.item_id = *id;
    candidate.count = integer_reading(member(&item, "count")).value_or(1);
    if (const auto can_use = bool_reading(member(&item, "canUse"))) candidate.ready = *can_use && candidate.count > 0;

    if (in_trinket_slot) return candidate;
    if (!remembered) remembered = candidate;
  }
  return remembered;
}

}  // namespace lv::live
