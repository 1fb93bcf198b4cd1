#pragma once
// The filled account's match archive written where the app keeps it (the archive folder of the
// per-user data folder), in the archive's own files through the store's own transaction: the
// matches, the sync state and the LP ledger.
#include <cstddef>

#include "fakes/lcu/filled_account.h"
#include "util/result.h"

namespace lv::fakes {

// The number of matches written. Refuses, writing nothing, when the archive already holds other
// matches: a player's own archive is never replaced. Run it before the app starts, since the
// archive's lease is only held within one process.
Result<std::size_t> seed_filled_archive(const FilledAccountDocument& account);

}  // namespace lv::fakes
