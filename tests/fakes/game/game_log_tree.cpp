/*
 * Builds the log folder's path, a log file with a chosen age and a log's text; of the three
 * functions, write_game_log() is the one that touches the disk.
 */
#include "fakes/game/game_log_tree.h"

#include <fstream>

namespace lv::fakes {

std::filesystem::path install_game_logs(const std::filesystem::path& wine_prefix, char drive, bool program_files) {
  std::filesystem::path folder = wine_prefix / (std::string("drive_") + drive);
  if (program_files) folder /= "Program Files";
  return folder / "Riot Games" / "League of Legends" / "Logs" / "GameLogs";
}

std::filesystem::path write_game_log(const std::filesystem::path& game_logs, const std::string& session,
                                     std::string_view bytes, const std::string& file_name, int age_seconds) {
  const auto folder = game_logs / session;
  std::filesystem::create_directories(folder);
  const auto file = folder / file_name;
  // The temporary stream closes at the end of this statement, before the time is set; a later
  // flush would move the modification time back to now. Binary mode keeps the bytes unchanged.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age_seconds));
  return file;
}

// Lines end in CRLF, and the mode goes in verbatim between its key and the line end.
std::string renderer_log_text(std::string_view mode) {
  std::string text = "000000.000| ALWAYS| Logging started\r\n000000.010| ALWAYS| Adapter: Software Rasterizer\r\n";
  text += "000000.020| ALWAYS| PresentMode: ";
  text += mode;
  text += "\r\n000000.030| ALWAYS| Device created\r\n";
  return text;
}

}  // namespace lv::fakes
