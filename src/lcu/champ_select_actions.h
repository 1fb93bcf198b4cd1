#pragma once
// Acting in champion select for the player: hover a pick, preview a ban, lock the previewed ban.
// No command ever locks a pick. The ban lock is accepted only while the client still shows the
// very champion being confirmed; the preview itself lives in the client, so nothing is kept here.
#include <asio/awaitable.hpp>
#include <cstdint>

#include "lcu/client_action_result.h"

namespace lv::lcu {

asio::awaitable<ClientActionResult> hover_champion(std::int64_t champion_id);
asio::awaitable<ClientActionResult> hover_ban(std::int64_t champion_id);
asio::awaitable<ClientActionResult> ban_champion(std::int64_t champion_id);

}  // namespace lv::lcu
