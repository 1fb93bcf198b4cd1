#pragma once
// The self-test switch and the write guard every state-changing command asks first.
#include "util/result.h"

namespace lv::smoke {

inline constexpr const char* READ_ONLY_REFUSAL = "blocked: release smoke is read-only";

// On only when LUMENVAULT_RELEASE_SMOKE is exactly "1"; read anew on every call.
bool release_smoke_enabled();
// Refuses with READ_ONLY_REFUSAL while the self-test mode is on.
Status release_smoke_read_only_guard();

}  // namespace lv::smoke
