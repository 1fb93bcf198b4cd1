#pragma once
// Small list operations the HUD model and the render pass share. Each keeps the input order.
#include <set>
#include <string>
#include <vector>

#include "live/snapshot.h"

namespace lv::hud {

// The events whose kind is "dragon" in any ASCII case.
std::vector<const live::ObjectiveEvent*> dragon_events(const std::vector<live::ObjectiveEvent>& events);

// Each player's position trimmed and ASCII upper-cased; empty ones and "NONE" are skipped.
std::vector<std::string> player_positions(const std::vector<const live::LivePlayer*>& players);

// The champion keys of the players on the wanted side (team "ORDER" in any ASCII case, or any
// other team); names that resolve to no key are skipped.
std::vector<std::string> team_champion_keys(const std::vector<live::LivePlayer>& players, bool order_side);

// Removes every text that is in `listed`.
void remove_listed(std::vector<std::string>& texts, const std::set<std::string>& listed);

}  // namespace lv::hud
