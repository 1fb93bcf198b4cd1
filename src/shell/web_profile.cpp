#include "shell/web_profile.h"

#include <array>

#include "util/env.h"
#include "util/paths.h"

namespace lv::shell {
namespace {

// The profile keeps its storage in Default/ and its caches in these sub-folders of Default/. The
// web view writes only "Cache"; the other names are kept so a purge also clears folders that an
// earlier build or another engine left behind.
constexpr std::array<const char*, 6> CACHE_FOLDER_NAMES = {
    "Cache", "Code Cache", "GPUCache", "DawnGraphiteCache", "DawnWebGPUCache", "Service Worker",
};

}  // namespace

std::optional<std::filesystem::path> web_profile_folder(std::string_view identifier) {
  if (auto folder = env::get("WEBVIEW2_USER_DATA_FOLDER"); folder && !folder->empty()) {
    return std::filesystem::path(*folder);
  }
  auto root = paths::local_app_data();
  if (!root) return std::nullopt;
  return *root / std::string(identifier) / "EBWebView";
}

std::filesystem::path web_profile_data_folder(const std::filesystem::path& profile) { return profile / "Default"; }

std::filesystem::path web_profile_cache_folder(const std::filesystem::path& profile) {
  return web_profile_data_folder(profile) / CACHE_FOLDER_NAMES[0];
}

std::vector<std::filesystem::path> web_cache_folders(const std::filesystem::path& profile) {
  std::vector<std::filesystem::path> folders;
  for (const char* name : CACHE_FOLDER_NAMES) folders.push_back(web_profile_data_folder(profile) / name);
  return folders;
}

}  // namespace lv::shell
