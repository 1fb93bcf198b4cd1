#pragma once
// The game's log folders as real files under a Wine prefix: GameLogs/<session>/<name>_r3dlog.txt
// with a chosen modification time.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace lv::fakes {

// <prefix>/drive_<drive>/[Program Files/]Riot Games/League of Legends/Logs/GameLogs
std::filesystem::path install_game_logs(const std::filesystem::path& wine_prefix, char drive = 'c',
                                        bool program_files = false);

// Writes the bytes as <game_logs>/<session>/<file_name> and sets its modification time to
// `age_seconds` before now. Answers the file.
std::filesystem::path write_game_log(const std::filesystem::path& game_logs, const std::string& session,
                                     std::string_view bytes, const std::string& file_name = "r3d_r3dlog.txt",
                                     int age_seconds = 0);

// A renderer log of a typical session: start-up lines, then the key with the mode.
std::string renderer_log_text(std::string_view mode);

}  // namespace lv::fakes
