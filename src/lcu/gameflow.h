#pragma once
// Where the player stands in the League client: the game-flow phase, session and region.
#include <asio/awaitable.hpp>
#include <optional>
#include <string>

#include "lcu/credentials.h"

namespace lv::lcu {

inline constexpr const char* GAMEFLOW_SESSION_PATH = "/lol-gameflow/v1/session";
inline constexpr const char* REGION_LOCALE_PATH = "/riotclient/region-locale";

// The phase text ("ChampSelect", "InProgress", ...) for already verified credentials; nothing for
// no answer, a non-2xx status or a body that is not exactly one JSON string.
asio::awaitable<std::optional<std::string>> fetch_gameflow_phase(LcuCredentials credentials);

}  // namespace lv::lcu
