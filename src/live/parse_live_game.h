#pragma once
// Condenses the game's allgamedata document into a LiveGameSnapshot. The parse never fails: it
// reads what it can and leaves everything else at its default, so a document without any of
// the members read here (null, {}, an error page) yields the not-in-game snapshot.
#include <cstddef>
#include <optional>
#include <string_view>

#include "live/document_reading.h"
#include "live/snapshot.h"

namespace lv::live {

struct RosterContext {
  // The document's `activePlayer`, any value; nullptr when the member is missing.
  const Document* active_player = nullptr;
  // Elements of `allPlayers` whose `isBot` is not true.
  std::size_t humans = 0;
};

LiveGameSnapshot parse_live_game(const Document& document);
// The body of an answer: text that is not one JSON document reads as null.
LiveGameSnapshot parse_live_game_text(std::string_view body);

// Nothing for an element without a non-empty `championName` text.
std::optional<LivePlayer> parse_live_roster(const Document& element, const RosterContext& context);
// Whether an `allPlayers` element and `activePlayer` name the same account.
bool match_local_player(const Document& element, const Document& active_player);
// A score of the local element's `scores`, else of `activePlayer`/`scores`.
std::optional<std::int64_t> read_player_scores(const Document* local_element, const Document* active_player,
                                               std::string_view key);

}  // namespace lv::live
