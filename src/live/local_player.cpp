/*
 * Finds which roster element belongs to the active player. match_local_player compares two
 * accounts by their names, from full riot ids down to bare game names, because either side may
 * lack some of the fields. find_local_element applies it to the whole roster and, when no name
 * matches, falls back to a champion that a single human plays and then to the only human.
 */
#include <string_view>

#include "live/name_text.h"
#include "live/parse_steps.h"

namespace lv::live {
namespace {

// Views that own no text: the documents they were read from must outlive them.
struct AccountNames {
  std::string_view summoner_name;
  std::string_view riot_id;
  std::string_view game_name;
  std::string_view tag_line;

  static AccountNames of(const Document& value) {
    return {text_or_empty(member(&value, "summonerName")), text_or_empty(member(&value, "riotId")),
            text_or_empty(member(&value, "riotIdGameName")), text_or_empty(member(&value, "riotIdTagLine"))};
  }
};

bool both_given(std::string_view left, std::string_view right) { return !left.empty() && !right.empty(); }

// Two missing names must not count as equal, or accounts that both lack a field would match.
bool equal_when_given(std::string_view left, std::string_view right) {
  return both_given(left, right) && names_equal(left, right);
}

// A tag rules a name match out only when both tags are known and differ.
bool tags_conflict(std::string_view left, std::string_view right) {
  return both_given(left, right) && !names_equal(left, right);
}

bool contains_hash(std::string_view text) { return text.find('#') != std::string_view::npos; }

bool is_bot(const Document& element) { return bool_reading(member(&element, "isBot")).value_or(false); }

}  // namespace

bool match_local_player(const Document& element, const Document& active_player) {
  const AccountNames player = AccountNames::of(element);
  const AccountNames active = AccountNames::of(active_player);

  if (equal_when_given(active.riot_id, player.riot_id)) return true;
  // A tag conflict only skips this rule; the last resort below can still accept the same names.
  if (equal_when_given(active.game_name, player.game_name) && !tags_conflict(active.tag_line, player.tag_line)) {
    return true;
  }
  // One side may hold the joined id and the other its parts: active "Ann#EUW" matches a player
  // with game name "ann" and tag "euw", or with no tag.
  if (contains_hash(active.riot_id)) {
    if (equal_when_given(player.game_name, part_before_hash(active.riot_id)) &&
        !tags_conflict(part_after_hash(active.riot_id), player.tag_line)) {
      return true;
    }
    if (equal_when_given(player.summoner_name, active.riot_id)) return true;
  }
  if (contains_hash(player.riot_id) && equal_when_given(active.game_name, part_before_hash(player.riot_id)) &&
      !tags_conflict(active.tag_line, part_after_hash(player.riot_id))) {
    return true;
  }
  if (both_given(active.summoner_name, player.summoner_name)) {
    // Exact equality also accepts a name that starts with '#', whose part before the hash is empty
    // and fails the next test.
    if (active.summoner_name == player.summoner_name) return true;
    if (equal_when_given(part_before_hash(active.summoner_name), part_before_hash(player.summoner_name))) return true;
  }

  // Last resort: the bare game names, whatever the tags say.
  std::string_view active_name = active.game_name;
  // The first source that is given decides: a riot id is used even if nothing stands before its
  // '#', and the result is then no match.
  if (active_name.empty()) {
    active_name = active.riot_id.empty() ? part_before_hash(active.summoner_name) : part_before_hash(active.riot_id);
  }
  if (active_name.empty()) return false;
  for (const std::string_view candidate :
       {player.game_name, part_before_hash(player.summoner_name), part_before_hash(player.riot_id)}) {
    if (equal_when_given(candidate, active_name)) return true;
  }
  return false;
}

const Document* find_local_element(const Document* all_players, const RosterContext& context) {
  if (all_players == nullptr || !all_players->is_array()) return nullptr;
  const Document* active = context.active_player;

  if (active != nullptr) {
    // A human who matches beats a bot who matches: practice games can hold the player's own
    // name twice.
    const Document* first_bot_match = nullptr;
    for (const Document& element : *all_players) {
      if (!match_local_player(element, *active)) continue;
      // A human ends the search at once; a bot is only remembered, since a human may follow.
      if (!is_bot(element)) return &element;
      if (first_bot_match == nullptr) first_bot_match = &element;
    }
    if (first_bot_match != nullptr) return first_bot_match;
  }

  // Reached when no name matched or there is no active player.
  if (const auto champion = non_empty_text(member(active, "championName"))) {
    const Document* found = nullptr;
    std::size_t matches = 0;
    for (const Document& element : *all_players) {
      // The champion names must be equal byte for byte; champion holds a value here, so an element
      // without the text cannot match.
      if (is_bot(element) || text_reading(member(&element, "championName")) != champion) continue;
      if (++matches == 1) found = &element;
    }
    // Two humans on the same champion would make this a guess, so only a unique match counts.
    if (matches == 1) return found;
  }

  if (context.humans == 1) {
    for (const Document& element : *all_players) {
      if (!is_bot(element)) return &element;
    }
  }
  return nullptr;
}

}  // namespace lv::live
