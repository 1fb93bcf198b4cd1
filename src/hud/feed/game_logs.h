#pragma once
// The game's renderer logs: where they are looked for, which one is the newest, and the present
// mode it names.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lv::hud {

inline constexpr std::string_view RENDERER_LOG_ENDING = "_r3dlog.txt";
inline constexpr std::string_view PRESENT_MODE_KEY = "PresentMode:";

// The sub-folder of `folder` with the greatest name; a symbolic link never counts as a sub-folder.
// Nothing when the folder cannot be listed or has no sub-folder.
std::optional<std::filesystem::path> latest_game_log_folder(const std::filesystem::path& folder);

// The GameLogs folders to search, sorted and without repeats: the one two levels above the running
// game's executable (when `game_image` names it) and the install folders on drives C to Z.
std::vector<std::filesystem::path> game_log_folder_candidates(const std::optional<std::string>& game_image);

// Over the latest sub-folder of every candidate, the renderer log with the latest modification
// time (the first one found wins a tie).
std::optional<std::filesystem::path> newest_renderer_log(const std::vector<std::filesystem::path>& candidates);

// The value of the last line holding the key, trimmed; invalid UTF-8 in it is repaired, so one bad
// byte elsewhere in the file costs nothing. Nothing when the file cannot be read or has no such line.
// The file is read from its end only as far as that line.
std::optional<std::string> present_mode_in_log(const std::filesystem::path& log);
std::optional<std::string> present_mode_in_text(std::string_view bytes);

}  // namespace lv::hud
