/*
 * Maps Windows paths to host paths by working on the text alone; the disk is not consulted, so a
 * returned path need not exist. lockfile_paths passes its fixed candidates through
 * windows_path_on_host, which builds on wine_prefix.
 */
#include "lcu/wine_paths.h"

#include <string>

#include "util/env.h"

namespace lv::lcu {

std::filesystem::path wine_prefix() {
  // An empty WINEPREFIX counts as unset; with no usable HOME either, the result is /.wine.
  if (auto prefix = env::get("WINEPREFIX"); prefix && !prefix->empty()) return *prefix;
  const auto home = env::get("HOME");
  return std::filesystem::path(home && !home->empty() ? *home : "/") / ".wine";
}

std::optional<std::filesystem::path> windows_path_on_host(std::string_view windows_path) {
  // The separator is required because "C:foo" is relative to the drive's current folder.
  if (windows_path.size() < 3 || windows_path[1] != ':' || (windows_path[2] != '\\' && windows_path[2] != '/')) {
    return std::nullopt;
  }
  char drive = windows_path[0];
  if (drive >= 'A' && drive <= 'Z') drive = static_cast<char>(drive - 'A' + 'a');
  if (drive < 'a' || drive > 'z') return std::nullopt;
  std::filesystem::path host = wine_prefix() / (std::string("drive_") + drive);
  std::size_t start = 3;
  // With "C:\" start equals the size, 3: substr gives an empty part, start becomes 4 and the loop
  // ends.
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

std::vector<std::filesystem::path> lockfile_paths() {
  std::vector<std::filesystem::path> paths;
  for (const char drive : {'C', 'D', 'E', 'F', 'G'}) {
    for (const char* folder : {":\\Riot Games\\League of Legends\\lockfile",
                               ":\\Program Files\\Riot Games\\League of Legends\\lockfile"}) {
      if (auto host = windows_path_on_host(std::string(1, drive) + folder)) paths.push_back(std::move(*host));
    }
  }
  return paths;
}

}  // namespace lv::lcu
