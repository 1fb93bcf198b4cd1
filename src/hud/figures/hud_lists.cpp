/*
 * Small filters over live game data that keep the input's order; all but remove_listed, which
 * edits its argument in place, build a new list.
 */
#include "hud/figures/hud_lists.h"

#include <algorithm>

#include "hud/figures/player_groups.h"
#include "hud/tables/champion_tables.h"
#include "live/name_text.h"

namespace lv::hud {

// The pointers refer into `events`, so that vector must outlive the result and not be resized
// meanwhile.
std::vector<const live::ObjectiveEvent*> dragon_events(const std::vector<live::ObjectiveEvent>& events) {
  std::vector<const live::ObjectiveEvent*> out;
  for (const live::ObjectiveEvent& event : events) {
    if (live::ascii_equal_ignoring_case(event.kind, "dragon")) out.push_back(&event);
  }
  return out;
}

// Players without a position are left out, so indexes here need not match those of `players`.
std::vector<std::string> player_positions(const std::vector<const live::LivePlayer*>& players) {
  std::vector<std::string> out;
  for (const live::LivePlayer* player : players) {
    if (auto position = normalized_position(*player)) out.push_back(std::move(*position));
  }
  return out;
}

std::vector<std::string> team_champion_keys(const std::vector<live::LivePlayer>& players, bool order_side) {
  std::vector<std::string> out;
  for (const live::LivePlayer& player : players) {
    // With order_side false, every team text other than "ORDER" passes, even an empty one.
    if (live::ascii_equal_ignoring_case(player.team, "ORDER") != order_side) continue;
    if (!player.champion_key.empty()) out.push_back(player.champion_key);
  }
  return out;
}

void remove_listed(std::vector<std::string>& texts, const std::set<std::string>& listed) {
  // Matching is exact, including case, and removes repeats as well.
  std::erase_if(texts, [&listed](const std::string& text) { return listed.contains(text); });
}

}  // namespace lv::hud
