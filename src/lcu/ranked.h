#pragma once
// The player's ranked standing and recent games, passed on as the client sends them.
#include <asio/awaitable.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "commands/json.h"

namespace lv::lcu {

inline constexpr const char* RANKED_STATS_PATH = "/lol-ranked/v1/current-ranked-stats";

// The match-history path for a requested count: at most 20 games, 20 when none is given.
std::string match_history_path(std::optional<std::uint32_t> count);

// The ranked document or null; leaves one diagnostic line in lcu-debug.log either way.
asio::awaitable<Json> current_ranked_stats();
asio::awaitable<Json> own_match_history(std::optional<std::uint32_t> count);

}  // namespace lv::lcu
