#pragma once
// Putting a rune page into the client as the current page: the first deletable page of ours is
// overwritten, otherwise a new one is made.
#include <asio/awaitable.hpp>
#include <cstdint>
#include <optional>

#include "commands/json.h"
#include "lcu/client_action_result.h"
#include "lcu/import_records.h"

namespace lv::lcu {

inline constexpr const char* RUNE_PAGES_PATH = "/lol-perks/v1/pages";

// The id of the page to overwrite: only the first deletable page whose name begins with
// "Lumenvault" is considered, and only when its id is an integer. Nothing means create.
std::optional<std::int64_t> rune_page_to_overwrite(const Json& pages);
Json rune_page_body(const RunePagePayload& page);

asio::awaitable<ClientActionResult> import_rune_page(RunePagePayload page);

}  // namespace lv::lcu
