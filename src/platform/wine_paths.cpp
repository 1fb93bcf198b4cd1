/*
 * Maps Windows paths to host paths by text alone, without touching the disk, so a returned path
 * need not exist.
 */
#include "platform/wine_paths.h"

#include <string>

#include "util/env.h"

namespace lv::platform {

std::filesystem::path wine_prefix() {
  if (auto prefix = env::get("WINEPREFIX"); prefix && !prefix->empty()) return *prefix;
  const auto home = env::get("HOME");
  // With HOME unset or empty as well, the prefix becomes "/.wine".
  return std::filesystem::path(home && !home->empty() ? *home : "/") / ".wine";
}

bool is_windows_drive_path(std::string_view path) {
  if (path.size() < 3 || path[1] != ':' || (path[2] != '\\' && path[2] != '/')) return false;
  const char drive = path[0];
  return (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
}

std::optional<std::filesystem::path> windows_path_on_host(std::string_view windows_path) {
  if (!is_windows_drive_path(windows_path)) return std::nullopt;
  char drive = windows_path[0];
  if (drive >= 'A' && drive <= 'Z') drive = static_cast<char>(drive - 'A' + 'a');
  std::filesystem::path host = wine_prefix() / (std::string("drive_") + drive);
  std::size_t start = 3;
  // For "C:\a\\b" the parts are "a", an empty one that is skipped, and "b". A trailing separator
  // leaves `start` equal to the size, where substr still gives an empty part; the next step goes
  // past the size and ends the loop.
  while (start <= windows_path.size()) {
    std::size_t end = windows_path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = windows_path.size();
    const std::string_view part = windows_path.substr(start, end - start);
    // ".." would climb out of the drive folder.
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") host /= std::string(part);
    start = end + 1;
  }
  return host;
}

}  // namespace lv::platform
