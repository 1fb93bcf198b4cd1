#pragma once
// What the draft room polls to follow champion select.
#include <asio/awaitable.hpp>
#include <cstdint>
#include <optional>

#include "commands/json.h"

namespace lv::lcu {

struct ChampSelectStatus {
  bool connected = false;
  std::optional<std::int64_t> locked_champion_id;
  std::optional<std::int64_t> cell_id;
  std::optional<std::int64_t> queue_id;
  std::optional<Json> raw;

  // Keys in the order connected, locked_champion_id, cell_id, queue_id, raw; absent is null.
  Json to_json() const;
};

// A queue id read at most this many whole seconds ago is reused.
inline constexpr std::int64_t CHAMP_SELECT_QUEUE_REUSE_SECONDS = 9;

// Never fails: without a client, or outside champion select, the status says so.
asio::awaitable<ChampSelectStatus> get_champ_select_status();

}  // namespace lv::lcu
