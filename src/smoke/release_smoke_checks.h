#pragma once
// The evidence a report must carry before it counts: the caller, the surface and the snapshot's
// proof that the draft pipeline really ran. The first failing check answers its text.
#include <string_view>

#include "smoke/release_smoke_snapshot.h"
#include "util/result.h"

namespace lv::smoke {

Status check_release_smoke_report(bool enabled, std::string_view window_label, std::string_view surface,
                                  const ReleaseSmokeSnapshot& snapshot);

}  // namespace lv::smoke
