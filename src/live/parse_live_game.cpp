/*
 * Builds the overlay, the roster and the objectives of a snapshot from one parsed document.
 * parse_live_game first turns away a watched game, then counts the humans and picks the local
 * element, because the later steps depend on both. The overlay combines that element with the
 * active player, the roster takes each usable element of the player list, and the local team gives
 * the objectives their sides. Missing values become empty optionals in the overlay but mostly
 * plain defaults in the roster.
 */
#include "live/parse_live_game.h"

#include <algorithm>

#include "live/champion_keys.h"
#include "live/name_text.h"
#include "live/parse_steps.h"
#include "util/utf8.h"

namespace lv::live {
namespace {

// Copies the text, so the snapshot does not depend on the document's lifetime.
std::optional<std::string> copy_text(const Document* value) {
  if (const auto text = text_reading(value)) return std::string(*text);
  return std::nullopt;
}

// The key of the champion an element names, from its raw name first.
std::string champion_key_of_element(const Document* element) {
  return champion_key_of(non_empty_text(member(element, "rawChampionName")),
                         text_or_empty(member(element, "championName")));
}

// The game answers a watcher's request for the active player with an error object: the match on
// the endpoint is someone else's.
bool is_watched_game(const Document* active_player) {
  return active_player != nullptr && active_player->is_object() && member(active_player, "error") != nullptr;
}

// A count of exactly 1 matters most: find_local_element and parse_live_roster then take the only
// human as the local player.
std::size_t count_humans(const Document* all_players) {
  if (all_players == nullptr || !all_players->is_array()) return 0;
  std::size_t humans = 0;
  for (const Document& element : *all_players) {
    if (!bool_reading(member(&element, "isBot")).value_or(false)) ++humans;
  }
  return humans;
}

// Roster counts of one item stack: a potion stack of three is three ids.
std::int64_t roster_item_count(const Document* count) {
  const auto value = integer_reading(count);
  if (!value) return 1;
  // The bounds keep the later cast to an unsigned size valid and limit how many ids one stack can
  // add: -2 becomes 0 and 500 becomes 99.
  return std::clamp<std::int64_t>(*value, 0, 99);
}

// Looks for "smite" anywhere in either name of both spells, ignoring ASCII case, so a longer name
// such as "Primal Smite" counts too.
bool has_smite(const Document* local_element) {
  const Document* spells = member(local_element, "summonerSpells");
  if (spells == nullptr || !spells->is_object()) return false;
  for (const std::string_view slot : {"summonerSpellOne", "summonerSpellTwo"}) {
    const Document* spell = member(spells, slot);
    for (const std::string_view name : {"rawDisplayName", "displayName"}) {
      if (ascii_lower(text_or_empty(member(spell, name))).find("smite") != std::string::npos) return true;
    }
  }
  return false;
}

// Each stack gives one id whatever its count, unlike the roster's item_ids, where a stack of three
// gives three.
std::vector<std::int64_t> owned_item_ids(const Document* local_element) {
  std::vector<std::int64_t> ids;
  const Document* items = member(local_element, "items");
  if (items == nullptr || !items->is_array()) return ids;
  for (const Document& item : *items) {
    const auto id = integer_reading(member(&item, "itemID"));
    if (id && *id > 0) ids.push_back(*id);
  }
  return ids;
}

// Blank text and "default" in any case mean no special terrain; other text is kept trimmed, with
// its case unchanged.
std::optional<std::string> map_terrain(const Document* game_data) {
  const std::string_view trimmed = utf8::trim_white_space(text_or_empty(member(game_data, "mapTerrain")));
  if (trimmed.empty() || ascii_equal_ignoring_case(trimmed, "default")) return std::nullopt;
  return std::string(trimmed);
}

// The local element is null when no player could be chosen, and the active player is null when the
// document has none. Champion, level and scores prefer the local element; gold prefers the active
// player; stats and ability levels come from the active player alone.
LiveOverlayState read_overlay(const Document& document, const Document* active, const Document* local) {
  const Document* game_data = member(&document, "gameData");
  const Document* stats = member(active, "championStats");
  const Document* abilities = member(active, "abilities");
  LiveOverlayState overlay;

  overlay.game_mode = copy_text(member(game_data, "gameMode"));
  overlay.champion = copy_text(member(local, "championName"));
  // Must run before the next line fills in the fallback: until then, an empty champion means that
  // the local element has no name, so key and name come from the same element.
  overlay.champion_key = champion_key_of_element(overlay.champion ? local : active);
  if (!overlay.champion) overlay.champion = copy_text(member(active, "championName"));
  overlay.level = integer_reading(member(local, "level"));
  if (!overlay.level) overlay.level = integer_reading(member(active, "level"));
  overlay.cs = read_player_scores(local, active, "creepScore");
  overlay.kills = read_player_scores(local, active, "kills");
  overlay.deaths = read_player_scores(local, active, "deaths");
  overlay.assists = read_player_scores(local, active, "assists");
  // The active player's purse is the live one; the roster copy lags behind.
  overlay.current_gold = number_reading(member(active, "currentGold"));
  if (!overlay.current_gold) overlay.current_gold = number_reading(member(local, "currentGold"));
  // Lets readers tell an empty item list or a missing smite of a known player from a player who
  // was not found.
  overlay.local_known = local != nullptr;
  overlay.own_health = number_reading(member(stats, "currentHealth"));
  overlay.own_health_max = number_reading(member(stats, "maxHealth"));
  overlay.own_resource = number_reading(member(stats, "resourceValue"));
  overlay.own_resource_max = number_reading(member(stats, "resourceMax"));
  overlay.own_items = owned_item_ids(local);
  overlay.own_has_smite = has_smite(local);
  overlay.game_time = number_reading(member(game_data, "gameTime"));
  overlay.q_level = integer_reading(member(member(abilities, "Q"), "abilityLevel"));
  overlay.w_level = integer_reading(member(member(abilities, "W"), "abilityLevel"));
  overlay.e_level = integer_reading(member(member(abilities, "E"), "abilityLevel"));
  overlay.r_level = integer_reading(member(member(abilities, "R"), "abilityLevel"));
  // Without a trinket the three fields keep their defaults.
  if (const auto trinket = find_trinket(member(local, "items"))) {
    overlay.trinket_item_id = trinket->item_id;
    overlay.trinket_count = trinket->count;
    overlay.trinket_ready = trinket->ready;
  }
  overlay.map_terrain = map_terrain(game_data);
  overlay.map_number = integer_reading(member(game_data, "mapNumber"));
  // A clock of exactly 0 is the loading screen.
  overlay.in_game = overlay.game_time.value_or(0.0) > 0.0 && (overlay.champion || overlay.level || overlay.cs);
  return overlay;
}

// Elements without a champion name are left out, so positions in the roster need not agree with
// positions in the player list.
LiveRoster read_roster(const Document* all_players, const RosterContext& context, const Document* local,
                       std::optional<std::string_view> local_team) {
  LiveRoster roster;
  if (all_players == nullptr || !all_players->is_array()) return roster;
  for (const Document& element : *all_players) {
    if (auto player = parse_live_roster(element, context)) roster.players.push_back(std::move(*player));
  }
  // Depends on the players alone, while the overlay also needs a running clock: on the loading
  // screen, at time 0, the roster can be in game when the overlay is not.
  roster.in_game = !roster.players.empty();

  // The local element was found by a rule the per-player test does not know (the champion name,
  // the only human): mark its roster entry too.
  const bool any_local = std::any_of(roster.players.begin(), roster.players.end(),
                                     [](const LivePlayer& player) { return player.is_local; });
  // A player already marked by parse_live_roster stands; this fallback adds a mark only when there
  // is none.
  if (!any_local && local != nullptr) {
    const std::string_view local_champion = text_or_empty(member(local, "championName"));
    for (LivePlayer& player : roster.players) {
      // The entries keep no link to their elements, so champion and team identify the player. The
      // team is compared only when known, and the first hit ends the loop so that one entry is
      // marked.
      if (player.champion == local_champion && (!local_team || player.team == *local_team)) {
        player.is_local = true;
        break;
      }
    }
  }
  return roster;
}

}  // namespace

// The fallback works per score: kills may come from the local element while creepScore, missing
// there, comes from the active player. A count of 0 in the local element is a value and stops the
// search.
std::optional<std::int64_t> read_player_scores(const Document* local_element, const Document* active_player,
                                               std::string_view key) {
  const Document* local_scores = member(local_element, "scores");
  if (const auto count = count_reading(member(local_scores, key))) return count;
  return count_reading(member(member(active_player, "scores"), key));
}

std::optional<LivePlayer> parse_live_roster(const Document& element, const RosterContext& context) {
  const auto champion = non_empty_text(member(&element, "championName"));
  if (!champion) return std::nullopt;
  const Document* scores = member(&element, "scores");
  const Document* items = member(&element, "items");

  LivePlayer player;
  player.champion = std::string(*champion);
  player.champion_key = champion_key_of_element(&element);
  player.is_bot = bool_reading(member(&element, "isBot")).value_or(false);
  // The only human is local even if no name matches, the same rule find_local_element ends with; a
  // bot can become local only through its name.
  player.is_local = (context.active_player != nullptr && match_local_player(element, *context.active_player)) ||
                    (!player.is_bot && context.humans == 1);
  player.team = std::string(text_or_empty(member(&element, "team")));
  player.position = std::string(text_or_empty(member(&element, "position")));
  // Missing scores read as 0 here, whereas the overlay leaves them empty through
  // read_player_scores.
  player.cs = count_reading(member(scores, "creepScore")).value_or(0);
  player.kills = count_reading(member(scores, "kills")).value_or(0);
  player.deaths = count_reading(member(scores, "deaths")).value_or(0);
  player.assists = count_reading(member(scores, "assists")).value_or(0);
  player.level = integer_reading(member(&element, "level")).value_or(1);
  player.skin_id = integer_reading(member(&element, "skinID")).value_or(0);
  player.is_dead = bool_reading(member(&element, "isDead")).value_or(false);
  player.respawn_timer = number_reading(member(&element, "respawnTimer")).value_or(0.0);
  player.ward_score = number_reading(member(scores, "wardScore")).value_or(0.0);
  // Tells a player who owns nothing, with an empty list, from one whose items the document does
  // not give.
  player.inventory_known = items != nullptr && items->is_array();
  if (player.inventory_known) {
    for (const Document& item : *items) {
      const auto id = integer_reading(member(&item, "itemID"));
      if (!id || *id <= 0) continue;
      // Repeats the id once per piece: id 7 with count 3 adds 7, 7, 7, a missing count adds one,
      // and a count of 0 adds none.
      player.item_ids.insert(player.item_ids.end(), static_cast<std::size_t>(roster_item_count(member(&item, "count"))),
                             *id);
    }
  }
  return player;
}

LiveGameSnapshot parse_live_game(const Document& document) {
  const Document* all_players = member(&document, "allPlayers");
  RosterContext context;
  context.active_player = member(&document, "activePlayer");
  // Stops before anything is read, so a stranger's match does not show up as the user's own.
  if (is_watched_game(context.active_player)) return not_in_game_snapshot();
  // Must be set before find_local_element and read_roster, which both rely on it.
  context.humans = count_humans(all_players);

  // The element and the team text below belong to the document, which must stay alive until the
  // snapshot is complete.
  const Document* local = find_local_element(all_players, context);
  std::optional<std::string_view> local_team = non_empty_text(member(local, "team"));

  LiveGameSnapshot snapshot;
  snapshot.overlay = read_overlay(document, context.active_player, local);
  snapshot.roster = read_roster(all_players, context, local, local_team);
  // Copied from the overlay so that both views show the same mode and clock.
  snapshot.roster.game_mode = snapshot.overlay.game_mode;
  snapshot.roster.game_time = snapshot.overlay.game_time;
  // Without a local team the events are still listed, but none is given a side.
  snapshot.objectives = read_objectives(document, all_players, local_team);
  return snapshot;
}

LiveGameSnapshot parse_live_game_text(std::string_view body) {
  // With exceptions off, malformed text comes back as a discarded value instead of a throw, and it
  // must be tested before any member is read.
  const Document document = Document::parse(body, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return not_in_game_snapshot();
  return parse_live_game(document);
}

}  // namespace lv::live
