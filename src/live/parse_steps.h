#pragma once
// The steps of the live-game parse that have their own rules: finding the local player, the
// trinket, and the objective events with their sides.
#include <optional>
#include <string_view>
#include <vector>

#include "live/document_reading.h"
#include "live/parse_live_game.h"
#include "live/snapshot.h"

namespace lv::live {

// The `allPlayers` element chosen as the local player's, or nullptr.
const Document* find_local_element(const Document* all_players, const RosterContext& context);

struct Trinket {
  std::int64_t item_id = 0;
  std::int64_t count = 1;
  std::optional<bool> ready;
};
// The trinket among the local element's `items`: the first candidate in slot 6, else the first
// known trinket id in any slot.
std::optional<Trinket> find_trinket(const Document* items);

// Objective events of `events`/`Events` in document order, each with its side relative to the
// local team when the killer's name tells it.
std::vector<ObjectiveEvent> read_objectives(const Document& document, const Document* all_players,
                                            std::optional<std::string_view> local_team);

}  // namespace lv::live
