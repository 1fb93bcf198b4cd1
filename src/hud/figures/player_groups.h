#pragma once
// The roster of the live snapshot as the HUD figures group it: the local player, the ORDER and
// CHAOS lists and the local player's side.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "live/snapshot.h"

namespace lv::hud {

// Team texts ASCII upper-cased: "BLUE" or "ORDER" / "RED" or "CHAOS". Other texts are neither.
bool is_order_team(const live::LivePlayer& player);
bool is_chaos_team(const live::LivePlayer& player);
// The position trimmed and ASCII upper-cased; none when empty or "NONE".
std::optional<std::string> normalized_position(const live::LivePlayer& player);

// The first roster entry marked local, or none.
const live::LivePlayer* find_local_player(const std::vector<live::LivePlayer>& players);

struct PlayerGroups {
  const live::LivePlayer* local = nullptr;
  std::vector<const live::LivePlayer*> order;
  std::vector<const live::LivePlayer*> chaos;
  // The local player's team reads as ORDER; any other text, or no local player, is the CHAOS side.
  bool local_on_order = false;

  const std::vector<const live::LivePlayer*>& own() const { return local_on_order ? order : chaos; }
  const std::vector<const live::LivePlayer*>& enemy() const { return local_on_order ? chaos : order; }
  // A local player exists and plays on the CHAOS side.
  bool local_on_chaos() const { return local != nullptr && !local_on_order; }
};

PlayerGroups player_groups(const std::vector<live::LivePlayer>& players);

// The gold value of a player's items; none while the inventory is unknown or partly priced.
std::optional<std::int64_t> inventory_value(const live::LivePlayer& player);
std::int64_t team_kills(const std::vector<const live::LivePlayer*>& players);

}  // namespace lv::hud
