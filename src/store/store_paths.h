#pragma once
// Where each store keeps its files: the per-user data folder normally, the self-test root while
// the release self-test runs.
#include <filesystem>
#include <string_view>

#include "util/result.h"

namespace lv::store {

inline constexpr const char* NO_LOCAL_DATA_DIRECTORY = "no local data directory";

// 1 to 64 bytes of a-z, 0-9, '-', '.', '_', neither "." nor holding "..": the only names that reach
// a path.
bool is_safe_store_name(std::string_view name);

// The folder the stores live in: the data folder, or the self-test root.
Result<std::filesystem::path> store_root();
// Takes this process's hold on the store folder (kept until exit); "archive-busy: " and the
// folder when another process holds it.
Status hold_store_root();
// Gives the hold back while no ticket is out (another process's writer may then take it); the
// app's hold, taken at its start for its whole run, stays.
void release_store_root();

Result<std::filesystem::path> archive_root();
// An accepted name joined to the archive folder; "unsafe archive file name: <name>" otherwise.
Result<std::filesystem::path> archive_file_path(std::string_view name);
Status ensure_archive_dir();

Result<std::filesystem::path> marks_root();
Result<std::filesystem::path> ddragon_cache_dir();

}  // namespace lv::store
