#pragma once
// Documents shaped like the League client's own, for the champion-select, summoner and
// collection endpoints of the fake client.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fakes/lcu/fake_league_client.h"

namespace lv::fakes {

struct SessionAction {
  std::int64_t id = 0;
  std::int64_t actor_cell = 0;
  std::string type = "pick";
  std::int64_t champion_id = 0;
  bool completed = false;
  bool in_progress = false;
};

struct SessionMember {
  std::int64_t cell = 0;
  std::int64_t champion_id = 0;
  std::int64_t summoner_id = 0;
  std::string name_visibility = "VISIBLE";
};

// A champion-select session as the client serves it at /lol-champ-select/v1/session: rounds of
// actions, both teams (cells 0-4 on myTeam, 5-9 on theirTeam), the local cell and the timer.
nlohmann::ordered_json champ_select_session(std::int64_t local_cell, std::vector<std::vector<SessionAction>> rounds,
                                            std::vector<SessionMember> my_team,
                                            std::vector<SessionMember> their_team = {});

// A summoner record as the client answers it (gameName, tagLine, displayName, summonerId, ...).
nlohmann::ordered_json summoner_document(std::int64_t summoner_id, const std::string& game_name,
                                         const std::string& tag_line);

// Serves GET /lol-summoner/v2/summoners?ids=[..]: the client takes the list only as a JSON
// array (percent-encoded or not) and refuses anything else, "ids=1,2" included, with 400.
// Answers the given summoners whose ids were asked for, in the order given here.
void serve_summoners(FakeLeagueClient& client, nlohmann::ordered_json summoners);

// A skins-minimal element: {"championId", "id", "isBase", "name", "ownership": {"owned", ...}}.
nlohmann::ordered_json skin_minimal(std::int64_t id, std::int64_t champion_id, const std::string& name, bool owned);
// A /lol-inventory/v2/inventory/CHAMPION_SKIN item, with the top-level "owned" and "ownershipType".
nlohmann::ordered_json inventory_skin(std::int64_t item_id, bool owned);
// A ward-skin element of /lol-collections/v1/inventories/{id}/ward-skins.
nlohmann::ordered_json ward_skin(std::int64_t id, const std::string& name, bool owned);

// %XX sequences decoded; a malformed one is kept as it is.
std::string percent_decode(const std::string& text);

}  // namespace lv::fakes
