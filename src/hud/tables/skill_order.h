#pragma once
// Which ability the skill panel names next, from the champion's order in SKILL_ORDERS, the
// ability ranks the game reports and the champion level.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hud/tables/champion_tables.h"

namespace lv::hud {

struct AbilityRanks {
  std::int64_t q = 0;
  std::int64_t w = 0;
  std::int64_t e = 0;
  std::int64_t r = 0;
};

// Whether the ability (one letter, any case) may take a point at this level: Q, W and E up to
// (level + 1) / 2 ranks and 5 at most; R one rank from level 6, two from 11, three from 16.
bool skill_can_level(std::string_view letter, const AbilityRanks& ranks, std::int64_t level);

// The eighteen points of a full game: the first six of the order, then the max order within the
// rank caps, R at the points of levels 6, 11 and 16.
std::vector<std::string> skill_plan(const Order& order);

// "Q", "W", "E" or "R", or none when no ability can take a point. A champion without an order
// still gets R when it can be levelled, else its highest-ranked basic ability that can.
std::optional<std::string> next_skill_to_level(std::string_view champion, const AbilityRanks& ranks,
                                               std::int64_t level);

}  // namespace lv::hud
