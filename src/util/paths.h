#pragma once
// Where per-user files live on this platform.
#include <filesystem>
#include <optional>

namespace lv::paths {

// The user's local application-data folder: LOCALAPPDATA when set (tests set it), else
// $XDG_DATA_HOME, else ~/.local/share. Empty when none of them can be found.
std::optional<std::filesystem::path> local_app_data();
// <local app data>/Lumenvault: the per-user data folder of diagnostic logs and stores.
std::optional<std::filesystem::path> data_folder();
// $TMPDIR or /tmp.
std::filesystem::path temp_folder();
// The path of this program's executable as it was when first asked (call it at start-up). An
// update renames a new file over that path, after which /proc/self/exe names the old, deleted
// file; this path names the new one. Empty when the system cannot tell.
const std::filesystem::path& startup_executable();

}  // namespace lv::paths
