/*
 * Finds the next ability letter by turning the total of spent ranks into a position in an
 * eighteen-point plan and scanning forward from there. skill_plan builds that plan from caps by
 * point index, while skill_can_level checks each candidate against the actual ranks and level.
 * When no remaining plan entry fits, next_skill_to_level tries the order's own priorities, then R,
 * then the highest-ranked basic ability. Nothing is kept between calls.
 */
#include "hud/tables/skill_order.h"

#include <algorithm>
#include <array>

namespace lv::hud {
namespace {

constexpr int PLAN_POINTS = 18;
// Ranks and levels come from the game's document; beyond this they change no cap and could
// only overflow the sums.
constexpr std::int64_t FIGURE_LIMIT = 1000;

// next_skill_to_level adds four of these and skill_can_level adds 1 to one, so the sums stay
// within about 4000 either way.
std::int64_t bounded(std::int64_t value) { return std::clamp(value, -FIGURE_LIMIT, FIGURE_LIMIT); }

std::int64_t rank_of(char letter, const AbilityRanks& ranks) {
  switch (letter) {
    case 'Q': return ranks.q;
    case 'W': return ranks.w;
    case 'E': return ranks.e;
    default: return ranks.r;
  }
}

std::int64_t ultimate_cap_at_level(std::int64_t level) {
  if (level > 15) return 3;
  if (level > 10) return 2;
  if (level > 5) return 1;
  return 0;
}

// Caps of the plan, by the index of the point (spent at level index + 1).
int ultimate_cap_at_point(int index) {
  if (index >= 15) return 3;
  if (index >= 10) return 2;
  if (index >= 5) return 1;
  return 0;
}

// Same rule as (level + 1) / 2 with level = index + 1: index 2 is level 3 and gives 2, index 8 is
// level 9 and gives 5, where the cap stays.
int basic_cap_at_point(int index) { return index >= 8 ? 5 : (index + 2) / 2; }

}  // namespace

bool skill_can_level(std::string_view letter, const AbilityRanks& ranks, std::int64_t level) {
  if (letter.size() != 1) return false;
  const char upper = static_cast<char>(letter[0] >= 'a' && letter[0] <= 'z' ? letter[0] - 'a' + 'A' : letter[0]);
  if (upper != 'Q' && upper != 'W' && upper != 'E' && upper != 'R') return false;
  const std::int64_t rank = std::max<std::int64_t>(rank_of(upper, ranks), 0);
  level = bounded(level);
  if (upper == 'R') return rank < ultimate_cap_at_level(level);
  return rank < std::min<std::int64_t>((level + 1) / 2, 5);
}

std::vector<std::string> skill_plan(const Order& order) {
  std::vector<std::string> plan = order.f;
  const auto count = [&plan](const std::string& letter) {
    return static_cast<int>(std::count(plan.begin(), plan.end(), letter));
  };
  for (int index = static_cast<int>(plan.size()); index < PLAN_POINTS; ++index) {
    const int ultimate_cap = ultimate_cap_at_point(index);
    const auto below_cap = [&](const std::string& letter) {
      return count(letter) < (letter == "R" ? ultimate_cap : basic_cap_at_point(index));
    };
    std::string choice;
    const auto open = std::find_if(order.p.begin(), order.p.end(), below_cap);
    // With every letter of order.p at its cap the first one is repeated, so the plan still reaches
    // eighteen entries; next_skill_to_level tests an entry again before naming it.
    if (open != order.p.end()) choice = *open;
    else choice = order.p.empty() ? "Q" : order.p.front();
    // Overrides the search above, but only while R is short of its cap: an R already among the
    // first five entries leaves index 5 to the search.
    if ((index == 5 || index == 10 || index == 15) && count("R") < ultimate_cap) choice = "R";
    plan.push_back(std::move(choice));
  }
  return plan;
}

std::optional<std::string> next_skill_to_level(std::string_view champion, const AbilityRanks& ranks,
                                               std::int64_t level) {
  const Order* order = find_skill_order(champion);
  const std::int64_t points = bounded(ranks.q) + bounded(ranks.w) + bounded(ranks.e) + bounded(ranks.r);
  // Four spent points make index 4, the fifth entry, the first candidate; 18 or more stay on index
  // 17.
  const auto next = static_cast<std::size_t>(std::clamp<std::int64_t>(points, 0, PLAN_POINTS - 1));
  const std::vector<std::string> plan = order != nullptr ? skill_plan(*order) : std::vector<std::string>{};
  // Without a usable level the spent points stand in for it: ranks Q 2, W 1, E 1 at level 0 are
  // tested as level 4, where Q is full at 2 and W may still rise.
  const std::int64_t test_level = level >= 1 ? level : std::max<std::int64_t>(points, 1);
  const auto can_level = [&](const std::string& letter) { return skill_can_level(letter, ranks, test_level); };

  for (std::size_t index = next; index < plan.size(); ++index) {
    if (can_level(plan[index])) return plan[index];
  }
  if (order != nullptr) {
    for (const std::string& letter : order->p) {
      if (can_level(letter)) return letter;
    }
  }
  if (can_level("R")) return "R";
  std::optional<std::string> best;
  std::int64_t best_rank = 0;
  for (const char* letter : {"Q", "W", "E"}) {
    if (!can_level(letter)) continue;
    const std::int64_t rank = rank_of(letter[0], ranks);
    // The strict comparison keeps the earlier letter on a tie, in the order Q, W, E.
    if (!best || rank > best_rank) {
      best = letter;
      best_rank = rank;
    }
  }
  return best;
}

}  // namespace lv::hud
