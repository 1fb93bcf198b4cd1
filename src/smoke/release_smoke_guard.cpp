/*
 * Reduces one environment flag to a yes or no, and to an error while the answer is yes.
 */
#include "smoke/release_smoke_guard.h"

#include "util/env.h"

namespace lv::smoke {

bool release_smoke_enabled() { return env::flag_exactly_one("LUMENVAULT_RELEASE_SMOKE"); }

Status release_smoke_read_only_guard() {
  if (release_smoke_enabled()) return fail(READ_ONLY_REFUSAL);
  return {};
}

}  // namespace lv::smoke
