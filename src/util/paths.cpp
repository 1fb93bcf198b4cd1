/*
 * Composes per-user paths from environment variables, treating a variable set to empty text like
 * an unset one. Nothing here creates a folder or checks that it exists.
 */
#include "util/paths.h"

#include "util/env.h"

namespace lv::paths {

std::optional<std::filesystem::path> local_app_data() {
  if (auto value = env::get("LOCALAPPDATA"); value && !value->empty()) return std::filesystem::path(*value);
  if (auto value = env::get("XDG_DATA_HOME"); value && !value->empty()) return std::filesystem::path(*value);
  if (auto home = env::get("HOME"); home && !home->empty()) return std::filesystem::path(*home) / ".local" / "share";
  return std::nullopt;
}

std::optional<std::filesystem::path> data_folder() {
  auto root = local_app_data();
  if (!root) return std::nullopt;
  return *root / "Lumenvault";
}

const std::filesystem::path& startup_executable() {
  // The lambda runs once, on the first call, and later calls get the same answer. That holds for
  // an empty path after a failed read too, so there is no second try.
  static const std::filesystem::path path = [] {
    std::error_code error;
    auto resolved = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : resolved;
  }();
  return path;
}

std::filesystem::path temp_folder() {
  if (auto value = env::get("TMPDIR"); value && !value->empty()) return std::filesystem::path(*value);
  return "/tmp";
}

}  // namespace lv::paths
