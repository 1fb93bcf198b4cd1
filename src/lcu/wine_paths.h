#pragma once
// Windows paths of the League install, found where Wine keeps its drives: drive X is the folder
// $WINEPREFIX/drive_<x> (~/.wine when WINEPREFIX is unset).
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace lv::lcu {

std::filesystem::path wine_prefix();
// "C:\Riot Games\lockfile" → <prefix>/drive_c/Riot Games/lockfile; nothing for a text that is not
// an absolute path on a drive letter.
std::optional<std::filesystem::path> windows_path_on_host(std::string_view windows_path);
// The ten fixed lockfile places, drives C to G, "Riot Games" before "Program Files" on each.
std::vector<std::filesystem::path> lockfile_paths();

}  // namespace lv::lcu
