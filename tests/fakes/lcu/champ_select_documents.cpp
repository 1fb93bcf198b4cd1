/*
 * Builds the JSON documents that a fake League client serves: the champion select session,
 * summoners, skins and ward skins. Callers supply the values a test cares about, and the rest are
 * fixed so that the documents have a full set of fields. The ordered JSON type keeps the keys in
 * the order written here. serve_summoners() goes further and installs a handler, which decodes the
 * ids in a request's query and picks the matching documents.
 */
#include "fakes/lcu/champ_select_documents.h"

#include <algorithm>

namespace lv::fakes {
namespace {

using Json = nlohmann::ordered_json;

// The skin is derived from the champion: 103 gives 103000, which skin_minimal() would mark as a
// base skin. Champion 0 gives skin 0.
Json member_document(const SessionMember& member, int team) {
  return Json{{"assignedPosition", ""},
              {"cellId", member.cell},
              {"championId", member.champion_id},
              {"championPickIntent", 0},
              {"gameName", ""},
              {"internalName", ""},
              {"isAutofilled", false},
              {"isHumanoid", false},
              {"nameVisibilityType", member.name_visibility},
              {"obfuscatedPuuid", ""},
              {"obfuscatedSummonerId", 0},
              {"pickMode", 0},
              {"pickTurn", 0},
              {"playerAlias", ""},
              {"playerType", "PLAYER"},
              {"puuid", ""},
              {"selectedSkinId", member.champion_id * 1000},
              {"spell1Id", 4},
              {"spell2Id", 14},
              {"summonerId", member.summoner_id},
              {"tagLine", ""},
              {"team", team},
              {"wardSkinId", -1}};
}

// Answers -1 for a character that is not a hex digit, which percent_decode() uses to recognise a
// malformed escape.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Returns the first parameter with the name, decoded. A missing parameter and one without a value
// both come back empty.
std::string query_value(const std::string& target, const std::string& name) {
  const auto query_start = target.find('?');
  if (query_start == std::string::npos) return {};
  std::string query = target.substr(query_start + 1);
  std::size_t offset = 0;
  // In "a=1&ids=%5B7%5D" the first pair ends at 3 and the next starts at 4, giving "[7]". The last
  // pair ends at query.size(), so the offset moves one past it and the loop stops.
  while (offset <= query.size()) {
    const auto end = std::min(query.find('&', offset), query.size());
    const std::string pair = query.substr(offset, end - offset);
    // Comparing with the '=' included keeps "ids" from matching a longer name such as "ids2".
    if (pair.rfind(name + "=", 0) == 0) return percent_decode(pair.substr(name.size() + 1));
    offset = end + 1;
  }
  return {};
}

}  // namespace

// Decodes in a single pass, so "%2541" becomes "%41" and is not decoded again. A '+' stays a '+'.
std::string percent_decode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must be present and valid, otherwise the '%' is copied as it is, as in "100%".
    // For "%5B" the value is 5 * 16 + 11 = 91, the character '['.
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Keeps the grouping of the rounds: each inner vector becomes one array inside "actions", and an
// empty round becomes an empty array.
Json champ_select_session(std::int64_t local_cell, std::vector<std::vector<SessionAction>> rounds,
                          std::vector<SessionMember> my_team, std::vector<SessionMember> their_team) {
  Json actions = Json::array();
  for (const auto& round : rounds) {
    Json group = Json::array();
    for (const auto& action : round) {
      // Cells 0 to 4 count as allies whichever cell is the local one, so my_team belongs in those
      // cells if the document is to agree with itself.
      group.push_back(Json{{"actorCellId", action.actor_cell},
                           {"championId", action.champion_id},
                           {"completed", action.completed},
                           {"id", action.id},
                           {"isAllyAction", action.actor_cell < 5},
                           {"isInProgress", action.in_progress},
                           {"pickTurn", 1},
                           {"type", action.type}});
    }
    actions.push_back(std::move(group));
  }
  Json mine = Json::array();
  for (const auto& member : my_team) mine.push_back(member_document(member, 1));
  Json theirs = Json::array();
  for (const auto& member : their_team) theirs.push_back(member_document(member, 2));
  // Nested braces made up of pairs that start with a string become JSON objects, which is why the
  // empty lists are spelled Json::array().
  return Json{{"actions", std::move(actions)},
              {"allowBattleBoost", false},
              {"allowSkinSelection", true},
              {"bans", {{"myTeamBans", Json::array()}, {"numBans", 10}, {"theirTeamBans", Json::array()}}},
              {"benchChampions", Json::array()},
              {"benchEnabled", false},
              {"counter", 7},
              {"gameId", 7301234567LL},
              {"hasSimultaneousBans", false},
              {"hasSimultaneousPicks", false},
              {"id", "c5a1f0e2-7d44-4e0b-9d2a-55aa00000001"},
              {"isCustomGame", false},
              {"isSpectating", false},
              {"localPlayerCellId", local_cell},
              {"lockedEventIndex", -1},
              {"myTeam", std::move(mine)},
              {"queueId", 420},
              {"theirTeam", std::move(theirs)},
              {"timer",
               {{"adjustedTimeLeftInPhase", 27000},
                {"internalNowInEpochMs", 1784188485947LL},
                {"isInfinite", false},
                {"phase", "BAN_PICK"},
                {"totalTimeInPhase", 30000}}},
              {"trades", Json::array()}};
}

// The account id and puuid are derived from the summoner id, so different summoners get different
// ones: id 5 gives account 100005 and "puuid-5".
Json summoner_document(std::int64_t summoner_id, const std::string& game_name, const std::string& tag_line) {
  return Json{{"accountId", summoner_id + 100000},
              {"displayName", game_name},
              {"gameName", game_name},
              {"internalName", game_name},
              {"nameChangeFlag", false},
              {"percentCompleteForNextLevel", 40},
              {"privacy", "PUBLIC"},
              {"profileIconId", 29},
              {"puuid", "puuid-" + std::to_string(summoner_id)},
              {"summonerId", summoner_id},
              {"summonerLevel", 212},
              {"tagLine", tag_line},
              {"unnamed", false}};
}

void serve_summoners(FakeLeagueClient& client, Json summoners) {
  // The handler holds its own copy of the summoners, so it can outlive this call, and later
  // changes to the caller's document do not reach it.
  client.set_handler("GET", "/lol-summoner/v2/summoners", [summoners](const SeenRequest& request) -> std::optional<ScriptedReply> {
    // With exceptions turned off, text that does not parse gives a discarded value. That is not an
    // array, so it ends in the 400 answer below, as does a missing parameter.
    const Json ids = Json::parse(query_value(request.target, "ids"), nullptr, false);
    bool valid = ids.is_array();
    // One entry that is not an integer rejects the whole request, so [5, "a"] gets 400; an empty
    // array passes and gets an empty list.
    for (const auto& id : ids) valid = valid && id.is_number_integer();
    if (!valid) return ScriptedReply::answer(400, client_error_body(400, "Invalid parameter 'ids'"));
    Json answer = Json::array();
    // Walks the stored summoners and not the ids, so the answer keeps the stored order, repeated
    // ids give one entry and unknown ids are left out: with 1, 2 and 3 stored, [3, 9, 1] answers
    // 1, then 3. Stored entries must have a "summonerId".
    for (const auto& summoner : summoners) {
      if (std::find(ids.begin(), ids.end(), summoner["summonerId"]) != ids.end()) answer.push_back(summoner);
    }
    return ScriptedReply::answer(200, answer.dump());
  });
}

// An id that is a multiple of 1000 is a base skin: 103000 is one, 103001 is not. The champion is
// not worked out from the id, so the caller has to pass a matching pair; both go into the splash
// path.
Json skin_minimal(std::int64_t id, std::int64_t champion_id, const std::string& name, bool owned) {
  return Json{{"championId", champion_id},
              {"chromaPath", nullptr},
              {"disabled", false},
              {"id", id},
              {"isBase", id % 1000 == 0},
              {"lastSelected", false},
              {"name", name},
              {"ownership",
               {{"loyaltyReward", false},
                {"owned", owned},
                {"rental", {{"endDate", 0}, {"purchaseDate", 0}, {"rented", false}, {"winCountRemaining", 0}}},
                {"xboxGPReward", false}}},
              {"splashPath", "/lol-game-data/assets/v1/champion-splashes/" + std::to_string(champion_id) + "/" +
                                 std::to_string(id) + ".jpg"},
              {"stillObtainable", false},
              {"tilePath", ""}};
}

// Adding the item id to 100000000000 keeps the last uuid group at 12 digits and distinct per item:
// 103001 gives 100000103001.
Json inventory_skin(std::int64_t item_id, bool owned) {
  return Json{{"expirationDate", ""},
              {"f2p", false},
              {"inventoryType", "CHAMPION_SKIN"},
              {"itemId", item_id},
              {"loyalty", false},
              {"loyaltySources", Json::array()},
              {"owned", owned},
              {"ownershipType", owned ? "OWNED" : "F2P"},
              {"purchaseDate", "20240101T120000.000Z"},
              {"quantity", 1},
              {"rental", false},
              {"uuid", "00000000-0000-0000-0000-" + std::to_string(100000000000LL + item_id)},
              {"wins", 0}};
}

// The id also names the image file, so ward skins with different ids have different image paths.
Json ward_skin(std::int64_t id, const std::string& name, bool owned) {
  return Json{{"description", ""},
              {"id", id},
              {"isLegacy", false},
              {"name", name},
              {"ownership", {{"loyaltyReward", false}, {"owned", owned}, {"rental", {{"rented", false}}}}},
              {"wardImagePath", "/lol-game-data/assets/ASSETS/Loadouts/WardSkins/" + std::to_string(id) + ".png"},
              {"wardShadowImagePath", ""}};
}

}  // namespace lv::fakes
