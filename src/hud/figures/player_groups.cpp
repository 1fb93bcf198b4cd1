/*
 * Splits a roster into ORDER and CHAOS lists by team text and supplies the per-player readings the
 * figures are summed from. No player is copied: the lists and the local pointer point into the
 * vector passed to player_groups. That vector has to outlive the groups and must not be resized
 * meanwhile.
 */
#include "hud/figures/player_groups.h"

#include "hud/tables/item_value.h"
#include "live/name_text.h"
#include "util/utf8.h"

namespace lv::hud {

bool is_order_team(const live::LivePlayer& player) {
  const std::string team = live::ascii_upper(player.team);
  return team == "BLUE" || team == "ORDER";
}

bool is_chaos_team(const live::LivePlayer& player) {
  const std::string team = live::ascii_upper(player.team);
  return team == "RED" || team == "CHAOS";
}

std::optional<std::string> normalized_position(const live::LivePlayer& player) {
  std::string position = live::ascii_upper(utf8::trim_white_space(player.position));
  if (position.empty() || position == "NONE") return std::nullopt;
  return position;
}

const live::LivePlayer* find_local_player(const std::vector<live::LivePlayer>& players) {
  for (const live::LivePlayer& player : players) {
    if (player.is_local) return &player;
  }
  return nullptr;
}

PlayerGroups player_groups(const std::vector<live::LivePlayer>& players) {
  PlayerGroups groups;
  groups.local = find_local_player(players);
  groups.local_on_order = groups.local != nullptr && is_order_team(*groups.local);
  // Both lists keep roster order, which team_totals relies on when it pairs rows by index. A
  // player with any other team text lands in neither list.
  for (const live::LivePlayer& player : players) {
    if (is_order_team(player)) groups.order.push_back(&player);
    else if (is_chaos_team(player)) groups.chaos.push_back(&player);
  }
  return groups;
}

std::optional<std::int64_t> inventory_value(const live::LivePlayer& player) {
  // None rather than 0, so a missing inventory does not read as one worth nothing.
  if (!player.inventory_known) return std::nullopt;
  const auto value = items_gold_value(player.item_ids);
  if (!value) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

std::int64_t team_kills(const std::vector<const live::LivePlayer*>& players) {
  std::int64_t kills = 0;
  for (const live::LivePlayer* player : players) kills += player->kills;
  return kills;
}

}  // namespace lv::hud
