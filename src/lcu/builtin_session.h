#pragma once
// The champion-select session of the release self-test mode: no client is contacted, yet the web
// interface gets a live lobby (a custom game in the pick phase) to run its draft pipeline on.
#include <string_view>

#include "lcu/champ_select_status.h"
#include "util/result.h"

namespace lv::lcu {

// RELEASE_SMOKE_FIXTURE: pretty-printed JSON with CRLF line breaks, as the client writes it.
std::string_view release_smoke_fixture();

// The status of the embedded session, parsed anew on every call.
Result<ChampSelectStatus> release_smoke_champ_select_status();
// The same for any fixture text.
Result<ChampSelectStatus> champ_select_status_from_fixture(std::string_view fixture);

}  // namespace lv::lcu
