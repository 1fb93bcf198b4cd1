#pragma once
// Setting the two summoner spells of the player's champion-select selection.
#include <asio/awaitable.hpp>
#include <cstdint>
#include <string>

#include "lcu/client_action_result.h"

namespace lv::lcu {

inline constexpr const char* MY_SELECTION_PATH = "/lol-champ-select/v1/session/my-selection";

asio::awaitable<ClientActionResult> import_summoner_spells(std::int64_t spell1_id, std::int64_t spell2_id,
                                                           std::string mode_key, std::int64_t target_map_id);

}  // namespace lv::lcu
