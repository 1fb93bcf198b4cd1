#pragma once
// The player's champion skins and ward skins, and the client's skin catalogue. Every query
// answers null (never an empty list) when it has nothing, after one line in lcu-debug.log.
#include <asio/awaitable.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "commands/json.h"

namespace lv::lcu {

inline constexpr const char* SKIN_ASSETS_PATH = "/lol-game-data/assets/v1/skins.json";
// The client's inventory of owned skins; its items carry "owned" at the top level.
inline constexpr const char* SKIN_INVENTORY_PATH = "/lol-inventory/v2/inventory/CHAMPION_SKIN";

std::string skins_minimal_path(std::int64_t summoner_id);
std::string ward_skins_path(std::int64_t summoner_id);

using SkinRarityMap = std::unordered_map<std::int64_t, std::string>;

// Skin id to the client's rarity word, from the skin asset document; none when unusable.
std::optional<SkinRarityMap> read_skin_rarity_map(const Json& assets);
asio::awaitable<std::optional<SkinRarityMap>> skin_rarity_map();

// The list builders, for a document already fetched: null when the list would be empty.
Json skin_collection_entries(const Json& skins_minimal, const std::optional<SkinRarityMap>& rarities);
Json owned_skin_details(const Json& skins_minimal, const std::optional<SkinRarityMap>& rarities);
Json ward_skin_entries(const Json& ward_skins);

asio::awaitable<Json> get_owned_skins();
asio::awaitable<Json> get_owned_skins_detailed();
asio::awaitable<Json> get_skin_collection();
asio::awaitable<Json> get_ward_skin_collection();

}  // namespace lv::lcu
