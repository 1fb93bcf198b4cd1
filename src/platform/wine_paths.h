#pragma once
// Windows paths of programs run under Wine, found where Wine keeps its drives: drive X is the
// folder $WINEPREFIX/drive_<x> (~/.wine when WINEPREFIX is unset).
#include <filesystem>
#include <optional>
#include <string_view>

namespace lv::platform {

std::filesystem::path wine_prefix();
// "C:\..." or "c:/...": an absolute path on a drive letter.
bool is_windows_drive_path(std::string_view path);
// "C:\Riot Games\lockfile" → <prefix>/drive_c/Riot Games/lockfile; nothing for a text that is not
// an absolute path on a drive letter, or that climbs out of its drive with "..".
std::optional<std::filesystem::path> windows_path_on_host(std::string_view windows_path);

}  // namespace lv::platform
