/*
 * Reads summoner records and champion-select sessions from the client and reduces them to ids and
 * names. The JSON readers do no requests, and the coroutines around them fetch documents through
 * get_document. current_summoner_id asks the summoner endpoint first and the session second.
 * resolve_summoner_names works the other way round: the session first narrows the requested ids,
 * and only those left are looked up. Failures end in an empty optional or an empty object.
 */
#include "lcu/summoner.h"

#include "lcu/champ_select_session.h"
#include "lcu/http_client.h"
#include "lcu/json_read.h"
#include "lcu/resolve.h"
#include "lcu/url.h"

namespace lv::lcu {
namespace {

constexpr const char* SUMMONERS_BY_ID_PATH = "/lol-summoner/v2/summoners?ids=";

// Unlike lcu_get_json this takes the caller's pair, so a series of reads stays with the same
// client and isn't resolved anew each time.
asio::awaitable<std::optional<Json>> get_document(const LcuCredentials& credentials, const std::string& path) {
  auto answer = co_await lcu_http_get(credentials.port, path, credentials.password);
  if (!answer || !answer->success()) co_return std::nullopt;
  co_return parse_json_body(answer->body);
}

std::optional<std::int64_t> summoner_id_from_session(const Json& session) {
  const Json* team = find_member(session, "myTeam");
  if (team == nullptr || !team->is_array() || team->empty()) return std::nullopt;
  const auto local_cell = integer_member(session, "localPlayerCellId");
  for (const Json& member : *team) {
    // Without a local cell, the first member without a cell is taken for the local player.
    if (integer_member(member, "cellId") != local_cell) continue;
    const auto id = summoner_id_member(member, "summonerId");
    if (id && *id > 0) return id;
    // The local player's entry is found but has no usable id. The search ends here, because going
    // on could return a teammate's id.
    return std::nullopt;
  }
  return std::nullopt;
}

bool non_empty_text(const std::string* text) { return text != nullptr && !text->empty(); }

}  // namespace

// The keys are snake_case here, unlike the client's camelCase ones, so read_current_summoner
// cannot read this object back.
Json CurrentSummoner::to_json() const {
  Json out = Json::object();
  out["game_name"] = game_name;
  out["tag_line"] = tag_line;
  out["puuid"] = puuid;
  out["summoner_id"] = summoner_id;
  return out;
}

std::optional<CurrentSummoner> read_current_summoner(const Json& document) {
  CurrentSummoner summoner;
  // The older display name counts only when the client has no Riot ID key at all.
  const char* name_key = find_member(document, "gameName") != nullptr ? "gameName" : "displayName";
  if (const std::string* name = text_member(document, name_key)) summoner.game_name = *name;
  // A gameName that is present but empty or not text ends here too, even if the document also has
  // a displayName.
  if (summoner.game_name.empty()) return std::nullopt;
  const std::string* tag_line = text_member(document, "tagLine");
  summoner.tag_line = tag_line != nullptr ? *tag_line : DEFAULT_TAG_LINE;
  if (const std::string* puuid = text_member(document, "puuid")) summoner.puuid = *puuid;
  // 0 stands for an unknown id. The record is still returned for its name, so test for an id above
  // 0 before using it in a path.
  summoner.summoner_id = summoner_id_member(document, "summonerId").value_or(0);
  return summoner;
}

asio::awaitable<std::optional<CurrentSummoner>> fetch_current_summoner(LcuCredentials credentials) {
  auto document = co_await get_document(credentials, CURRENT_SUMMONER_PATH);
  if (!document) co_return std::nullopt;
  co_return read_current_summoner(*document);
}

asio::awaitable<std::optional<std::int64_t>> current_summoner_id(LcuCredentials credentials) {
  // The session is asked both when the summoner request fails and when its record lacks a positive
  // id.
  if (auto summoner = co_await fetch_current_summoner(credentials); summoner && summoner->summoner_id > 0) {
    co_return summoner->summoner_id;
  }
  auto session = co_await get_document(credentials, CHAMP_SELECT_SESSION_PATH);
  if (!session) co_return std::nullopt;
  co_return summoner_id_from_session(*session);
}

std::string summoners_by_id_path(const std::vector<std::int64_t>& ids) {
  Json list = Json::array();
  for (const std::int64_t id : ids) list.push_back(id);
  // The ids 3 and 5 dump as "[3,5]" without spaces, which encodes to "%5B3%2C5%5D".
  return SUMMONERS_BY_ID_PATH + encode_uri_component(list.dump());
}

Json read_summoner_names(const Json& summoners) {
  Json names = Json::object();
  if (!summoners.is_array()) return names;
  for (const Json& element : summoners) {
    const auto id = summoner_id_member(element, "summonerId");
    if (!id) continue;
    const std::string* game_name = text_member(element, "gameName");
    std::string name;
    // Here an empty gameName does fall back to displayName, unlike in read_current_summoner.
    // "Ayla" with tag "TR1" gives "Ayla#TR1", and without a tag just "Ayla"; no default tag is
    // added.
    if (non_empty_text(game_name)) {
      name = *game_name;
      if (const std::string* tag_line = text_member(element, "tagLine"); non_empty_text(tag_line)) {
        name += "#" + *tag_line;
      }
    } else if (const std::string* display_name = text_member(element, "displayName"); non_empty_text(display_name)) {
      name = *display_name;
    } else {
      // A summoner without any name is left out of the map, so a caller must expect requested ids
      // to be absent.
      continue;
    }
    // JSON object keys are strings, hence the decimal text. If an id occurs twice, the later entry
    // replaces the earlier one.
    names[std::to_string(*id)] = std::move(name);
  }
  return names;
}

asio::awaitable<Json> resolve_summoner_names(std::vector<std::int64_t> ids) {
  // Nothing asked, nothing to name: the client is not bothered at all.
  if (ids.empty()) co_return Json::object();
  auto credentials = co_await resolve_lcu_credentials();
  if (!credentials) co_return Json::object();
  auto session = co_await get_document(*credentials, CHAMP_SELECT_SESSION_PATH);
  if (!session) co_return Json::object();
  const std::vector<std::int64_t> kept = session_summoner_ids(*session, ids);
  // Without this an empty list would still be sent to the client as "[]".
  if (kept.empty()) co_return Json::object();
  auto summoners = co_await get_document(*credentials, summoners_by_id_path(kept));
  if (!summoners) co_return Json::object();
  co_return read_summoner_names(*summoners);
}

}  // namespace lv::lcu
