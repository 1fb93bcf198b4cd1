#pragma once
// Who the local player is, and what the players around it in champion select are called.
#include <asio/awaitable.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/json.h"
#include "lcu/credentials.h"

namespace lv::lcu {

inline constexpr const char* CURRENT_SUMMONER_PATH = "/lol-summoner/v1/current-summoner";
inline constexpr const char* DEFAULT_TAG_LINE = "TR1";

struct CurrentSummoner {
  std::string game_name;  // never empty in a record handed out
  std::string tag_line;
  std::string puuid;
  std::int64_t summoner_id = 0;

  Json to_json() const;
};

// The summoner record of a current-summoner document; none without a game name.
std::optional<CurrentSummoner> read_current_summoner(const Json& document);
asio::awaitable<std::optional<CurrentSummoner>> fetch_current_summoner(LcuCredentials credentials);

// The source of every summoner id in a client path: the summoner endpoint, else the local
// player's entry in the champion-select session. Only ids above 0.
asio::awaitable<std::optional<std::int64_t>> current_summoner_id(LcuCredentials credentials);

// The summoners request for already filtered ids: the client takes list parameters as a JSON
// array ("ids=[3,5]"), percent-encoded.
std::string summoners_by_id_path(const std::vector<std::int64_t>& ids);
// "gameName#tagLine" (or the game name, or the older display name) by decimal summoner id.
Json read_summoner_names(const Json& summoners);

// The name map of the requested ids that the session shows by name; an empty object otherwise.
asio::awaitable<Json> resolve_summoner_names(std::vector<std::int64_t> ids);

}  // namespace lv::lcu
