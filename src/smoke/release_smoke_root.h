#pragma once
// The self-test's test root and the preparation of the process before anything else starts.
#include <filesystem>

#include "util/result.h"

namespace lv::smoke {

inline constexpr const char* RELEASE_SMOKE_ROOT_PREFIX = "lumenvault-release-smoke-";
inline constexpr const char* RELEASE_SMOKE_BROWSER_ARGUMENTS =
    "--disable-background-networking --host-resolver-rules=\"MAP * ~NOTFOUND\"";

// Checks that `candidate` is an absolute lumenvault-release-smoke-* folder lying directly in
// `system_temp` (compared after both are canonicalised).
Status validate_release_smoke_root(const std::filesystem::path& candidate, const std::filesystem::path& system_temp);

// The validated, created and canonicalised test root; resolved anew on every call.
Result<std::filesystem::path> release_smoke_root();
Result<std::filesystem::path> release_smoke_ddragon_dir();

// false when the self-test mode is off (nothing done); true once the test folders exist and the
// process environment is set for the web view; an error text otherwise.
Result<bool> prepare_release_smoke();

}  // namespace lv::smoke
