#pragma once
// The live match as the native side sees it: the local player's view, every player of the match
// and the objectives taken so far. A default-made snapshot is the not-in-game snapshot that every
// failure to reach or read the game yields.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lv::live {

struct LiveOverlayState {
  bool in_game = false;
  std::optional<std::string> game_mode;
  std::optional<std::string> champion;
  // The static data's key of that champion ("MonkeyKing"); empty when unknown.
  std::string champion_key;
  std::optional<std::int64_t> level;
  std::optional<std::int64_t> cs;
  std::optional<std::int64_t> kills;
  std::optional<std::int64_t> deaths;
  std::optional<std::int64_t> assists;
  std::optional<double> current_gold;
  bool local_known = false;
  std::optional<double> own_health;
  std::optional<double> own_health_max;
  std::optional<double> own_resource;
  std::optional<double> own_resource_max;
  std::vector<std::int64_t> own_items;
  bool own_has_smite = false;
  std::optional<double> game_time;
  std::optional<std::int64_t> q_level;
  std::optional<std::int64_t> w_level;
  std::optional<std::int64_t> e_level;
  std::optional<std::int64_t> r_level;
  std::optional<std::int64_t> trinket_item_id;
  std::optional<std::int64_t> trinket_count;
  std::optional<bool> trinket_ready;
  std::optional<std::string> map_terrain;
  std::optional<std::int64_t> map_number;

  bool operator==(const LiveOverlayState&) const = default;
};

struct LivePlayer {
  std::string champion;      // as the client's language writes it: for the player to read
  std::string champion_key;  // the static data's key: for every lookup; empty when unknown
  std::string team;
  std::string position;
  bool is_bot = false;
  bool is_local = false;
  std::int64_t cs = 0;
  std::int64_t level = 1;
  std::int64_t kills = 0;
  std::int64_t deaths = 0;
  std::int64_t assists = 0;
  std::vector<std::int64_t> item_ids;
  bool inventory_known = false;
  std::int64_t skin_id = 0;
  bool is_dead = false;
  double respawn_timer = 0.0;
  double ward_score = 0.0;

  bool operator==(const LivePlayer&) const = default;
};

struct LiveRoster {
  bool in_game = false;
  std::optional<std::string> game_mode;
  std::vector<LivePlayer> players;
  std::optional<double> game_time;

  bool operator==(const LiveRoster&) const = default;
};

struct ObjectiveEvent {
  std::string kind;
  std::optional<std::string> subtype;
  std::optional<std::string> team;
  double game_time = 0.0;

  bool operator==(const ObjectiveEvent&) const = default;
};

struct LiveGameSnapshot {
  LiveOverlayState overlay;
  LiveRoster roster;
  std::vector<ObjectiveEvent> objectives;

  bool operator==(const LiveGameSnapshot&) const = default;
};

inline LiveGameSnapshot not_in_game_snapshot() { return LiveGameSnapshot{}; }

}  // namespace lv::live
