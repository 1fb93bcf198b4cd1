/*
 * Reshapes one JSON document about a player into the answers a League client would give and
 * scripts them on the fake client. Small helpers build the bodies; serve_filled_account turns most
 * of them into text once and registers them under exact targets, while the match history is cut to
 * length per request. Required fields are read with at(), so a document that lacks one throws
 * instead of serving an incomplete body.
 */
#include "fakes/lcu/filled_account.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace lv::fakes {
namespace {

using Json = FilledAccountDocument;

constexpr const char* MATCH_HISTORY_PATH = "/lol-match-history/v1/products/lol/current-summoner/matches";

// A missing "summonerId" gives 0, which then appears in the paths built from it; a missing
// "account" object throws.
std::int64_t summoner_id(const Json& account) { return account.at("account").value("summonerId", std::int64_t{0}); }

Json ownership(bool owned) { return Json{{"owned", owned}, {"rental", {{"rented", false}}}}; }

// Fields not read from the identity, such as level progress and privacy, are the same for any
// document.
Json current_summoner(const Json& identity) {
  return Json{{"accountId", identity.at("accountId")},
              {"displayName", identity.at("gameName")},
              {"gameName", identity.at("gameName")},
              {"internalName", identity.at("gameName")},
              {"nameChangeFlag", false},
              {"percentCompleteForNextLevel", 62},
              {"privacy", "PUBLIC"},
              {"profileIconId", identity.at("profileIconId")},
              {"puuid", identity.at("puuid")},
              {"summonerId", identity.at("summonerId")},
              {"summonerLevel", identity.at("summonerLevel")},
              {"tagLine", identity.at("tagLine")},
              {"unnamed", false}};
}

// The client lists its queues twice: as an array and keyed by queue type.
Json ranked_stats(const Json& ranked) {
  Json out = ranked;
  Json map = Json::object();
  // A queue with queueType "RANKED_SOLO_5x5" becomes reachable as queueMap["RANKED_SOLO_5x5"]. If
  // a type occurs twice, the later entry wins in the map while the array keeps both.
  for (const Json& queue : ranked.at("queues")) map[queue.at("queueType").get<std::string>()] = queue;
  out["queueMap"] = std::move(map);
  return out;
}

// Skins the account lacks are listed too, marked as not owned; skin_inventory leaves those out.
Json skins_minimal(const Json& skins) {
  Json out = Json::array();
  for (const Json& skin : skins) {
    out.push_back(Json{{"championId", skin.at("championId")},
                       {"id", skin.at("id")},
                       {"isBase", skin.at("isBase")},
                       {"name", skin.at("name")},
                       {"ownership", ownership(skin.at("owned").get<bool>())}});
  }
  return out;
}

// The asset document keys every skin by its id as text.
Json skin_assets(const Json& skins) {
  Json out = Json::object();
  for (const Json& skin : skins) {
    // The id is needed in both forms: 1001 becomes the key "1001" and stays a number inside the
    // entry.
    const auto id = skin.at("id").get<std::int64_t>();
    out[std::to_string(id)] = Json{{"id", id}, {"name", skin.at("name")}, {"rarity", skin.at("rarity")}};
  }
  return out;
}

Json skin_inventory(const Json& skins) {
  // Starting from an array makes an account without owned skins answer [] rather than null.
  Json out = Json::array();
  for (const Json& skin : skins) {
    if (skin.at("owned").get<bool>()) out.push_back(Json{{"itemId", skin.at("id")}, {"inventoryType", "CHAMPION_SKIN"}, {"owned", true}});
  }
  return out;
}

Json ward_skins(const Json& wards) {
  Json out = Json::array();
  for (const Json& ward : wards) {
    out.push_back(Json{{"id", ward.at("id")}, {"name", ward.at("name")}, {"ownership", ownership(ward.at("owned").get<bool>())}});
  }
  return out;
}

// The source list holds owned champions already, so ownership is set to true without reading a
// flag.
Json owned_champions(const Json& champions) {
  Json out = Json::array();
  for (const Json& champion : champions) {
    out.push_back(Json{{"active", true},
                       {"alias", champion.at("alias")},
                       {"id", champion.at("id")},
                       {"name", champion.at("name")},
                       {"ownership", ownership(true)}});
  }
  return out;
}

// The query's endIndex, or the last game when it is missing or unreadable.
std::size_t end_index(const std::string& target, std::size_t games) {
  const std::string key = "endIndex=";
  const auto at = target.find(key);
  // Leaving here keeps the unsigned games - 1 below from wrapping round to a huge index.
  if (games == 0) return 0;
  std::size_t value = games - 1;
  if (at == std::string::npos) return value;
  const char* begin = target.data() + at + key.size();
  // from_chars stops at the first character that is not a digit, so a following "&" does no harm,
  // and it leaves value alone when it fails. With 30 games, "endIndex=19" gives 19, "endIndex=abc"
  // keeps 29 and "endIndex=99" is cut to 29 by the min below.
  std::from_chars(begin, target.data() + target.size(), value);
  return std::min(value, games - 1);
}

// The history answer holds the games from 0 to endIndex, as the client pages it.
Json history_page(const Json& history, std::size_t last) {
  // Works on a copy because the handler needs the full history again for later requests.
  Json out = history;
  Json& games = out["games"]["games"];
  // last is an index and kept is a count, hence the added one. With 30 games and last 19, the
  // games from index 20 on are erased, gameCount becomes 20 and gameIndexEnd 19.
  const std::size_t kept = games.empty() ? 0 : last + 1;
  games.erase(games.begin() + static_cast<std::ptrdiff_t>(std::min(kept, games.size())), games.end());
  out["games"]["gameCount"] = games.size();
  out["games"]["gameIndexEnd"] = games.empty() ? 0 : games.size() - 1;
  return out;
}

}  // namespace

std::filesystem::path filled_account_path() { return LV_FILLED_ACCOUNT_JSON; }

std::optional<FilledAccountDocument> read_filled_account(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  // With exceptions off, broken JSON yields a discarded value. That is not an object, so it ends
  // in the same empty result as a document whose top level is an array.
  auto document = Json::parse(text.str(), nullptr, false);
  if (!document.is_object()) return std::nullopt;
  return document;
}

// serve_filled_account registers its answer under this function's result, so a test that calls it
// asks for the same path.
std::string filled_skins_minimal_path(const FilledAccountDocument& account) {
  return "/lol-champions/v1/inventories/" + std::to_string(summoner_id(account)) + "/skins-minimal";
}

std::string filled_ward_skins_path(const FilledAccountDocument& account) {
  return "/lol-collections/v1/inventories/" + std::to_string(summoner_id(account)) + "/ward-skins";
}

void serve_filled_account(FakeLeagueClient& client, const FilledAccountDocument& account) {
  const Json& identity = account.at("account");
  const std::string id = std::to_string(summoner_id(account));
  client.reply_json("/lol-summoner/v1/current-summoner", current_summoner(identity).dump());
  client.reply_json("/riotclient/region-locale",
                    Json{{"locale", "en_US"}, {"region", identity.at("region")}, {"webLanguage", "en"}, {"webRegion", "tr"}}.dump());
  client.reply_json("/lol-ranked/v1/current-ranked-stats", ranked_stats(account.at("ranked")).dump());
  client.reply_json("/lol-champion-mastery/v1/local-player/champion-mastery", account.at("mastery").dump());
  client.reply_json("/lol-champions/v1/inventories/" + id + "/champions-minimal", owned_champions(account.at("ownedChampions")).dump());
  // Both champion endpoints get the same list, one addressed by summoner id and one without it.
  client.reply_json("/lol-champions/v1/owned-champions-minimal", owned_champions(account.at("ownedChampions")).dump());
  client.reply_json(filled_skins_minimal_path(account), skins_minimal(account.at("skins")).dump());
  client.reply_json("/lol-game-data/assets/v1/skins.json", skin_assets(account.at("skins")).dump());
  client.reply_json("/lol-inventory/v2/inventory/CHAMPION_SKIN", skin_inventory(account.at("skins")).dump());
  client.reply_json(filled_ward_skins_path(account), ward_skins(account.at("wardSkins")).dump());
  // This copy is captured by the handler, so account need not outlive the call.
  const Json history = account.at("clientHistory");
  // A handler is used because scripted replies compare the whole target with its query, and
  // endIndex can differ between requests.
  client.set_handler("GET", MATCH_HISTORY_PATH, [history](const SeenRequest& request) -> std::optional<ScriptedReply> {
    const std::size_t games = history.at("games").at("games").size();
    return ScriptedReply::answer(200, history_page(history, end_index(request.target, games)).dump());
  });
}

}  // namespace lv::fakes
