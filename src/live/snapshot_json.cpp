/*
 * Turns the live match records into JSON trees, one to_json overload per record type. The
 * whole-snapshot overload builds on the others: it nests the overlay and the roster, whose players
 * are converted one by one, and then the objectives. Three small helpers decide how optional
 * values, floating-point numbers and id lists come out. Nothing is shared between calls, and the
 * records are only read.
 */
#include "live/snapshot_json.h"

#include <cmath>

namespace lv::live {
namespace {

// JSON has no spelling for NaN or infinity, so such a double must be caught before it is stored.
Json number(double value) { return std::isfinite(value) ? Json(value) : Json(); }

// Dereferencing picks the plain double overload above, so a value that is present still gets the
// finite check.
Json number(const std::optional<double>& value) { return value ? number(*value) : Json(); }

// Tests presence, not truth: a stored 0 or false is written as such. Doubles go through number()
// instead, because nothing here checks that they are finite.
template <class T>
Json optional(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

Json id_list(const std::vector<std::int64_t>& ids) {
  // Starting from an array keeps an empty inventory as [] rather than null. Order and duplicates
  // survive: {1001, 1001} gives [1001, 1001].
  Json list = Json::array();
  for (const std::int64_t id : ids) list.push_back(id);
  return list;
}

}  // namespace

Json to_json(const LiveOverlayState& overlay) {
  Json out = Json::object();
  out["in_game"] = overlay.in_game;
  out["game_mode"] = optional(overlay.game_mode);
  out["champion"] = optional(overlay.champion);
  // A plain string, so an unknown key goes out as "" while an unknown champion name goes out as
  // null.
  out["champion_key"] = overlay.champion_key;
  out["level"] = optional(overlay.level);
  out["cs"] = optional(overlay.cs);
  out["kills"] = optional(overlay.kills);
  out["deaths"] = optional(overlay.deaths);
  out["assists"] = optional(overlay.assists);
  out["current_gold"] = number(overlay.current_gold);
  out["local_known"] = overlay.local_known;
  out["own_health"] = number(overlay.own_health);
  out["own_health_max"] = number(overlay.own_health_max);
  out["own_resource"] = number(overlay.own_resource);
  out["own_resource_max"] = number(overlay.own_resource_max);
  out["own_items"] = id_list(overlay.own_items);
  out["own_has_smite"] = overlay.own_has_smite;
  out["game_time"] = number(overlay.game_time);
  out["q_level"] = optional(overlay.q_level);
  out["w_level"] = optional(overlay.w_level);
  out["e_level"] = optional(overlay.e_level);
  out["r_level"] = optional(overlay.r_level);
  out["trinket_item_id"] = optional(overlay.trinket_item_id);
  out["trinket_count"] = optional(overlay.trinket_count);
  out["trinket_ready"] = optional(overlay.trinket_ready);
  out["map_terrain"] = optional(overlay.map_terrain);
  out["map_number"] = optional(overlay.map_number);
  return out;
}

Json to_json(const LivePlayer& player) {
  Json out = Json::object();
  out["champion"] = player.champion;
  out["champion_key"] = player.champion_key;
  out["team"] = player.team;
  out["position"] = player.position;
  out["is_bot"] = player.is_bot;
  out["is_local"] = player.is_local;
  out["cs"] = player.cs;
  out["level"] = player.level;
  out["kills"] = player.kills;
  out["deaths"] = player.deaths;
  out["assists"] = player.assists;
  out["item_ids"] = id_list(player.item_ids);
  out["inventory_known"] = player.inventory_known;
  out["skin_id"] = player.skin_id;
  out["is_dead"] = player.is_dead;
  // Not optional in the record, so null here can only mean a value that was not finite.
  out["respawn_timer"] = number(player.respawn_timer);
  out["ward_score"] = number(player.ward_score);
  return out;
}

Json to_json(const LiveRoster& roster) {
  Json players = Json::array();
  for (const LivePlayer& player : roster.players) players.push_back(to_json(player));
  Json out = Json::object();
  out["in_game"] = roster.in_game;
  out["game_mode"] = optional(roster.game_mode);
  out["players"] = std::move(players);
  out["game_time"] = number(roster.game_time);
  return out;
}

Json to_json(const ObjectiveEvent& event) {
  Json out = Json::object();
  out["kind"] = event.kind;
  out["subtype"] = optional(event.subtype);
  out["team"] = optional(event.team);
  out["game_time"] = number(event.game_time);
  return out;
}

// A default-made snapshot still yields all three keys, with in_game false in both overlay and
// roster and with empty players and objectives arrays.
Json to_json(const LiveGameSnapshot& snapshot) {
  Json objectives = Json::array();
  for (const ObjectiveEvent& event : snapshot.objectives) objectives.push_back(to_json(event));
  Json out = Json::object();
  out["overlay"] = to_json(snapshot.overlay);
  out["roster"] = to_json(snapshot.roster);
  out["objectives"] = std::move(objectives);
  return out;
}

}  // namespace lv::live
