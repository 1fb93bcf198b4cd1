#pragma once
// Where the shared web profile lives and which of its folders are caches.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace lv::shell {

// WEBVIEW2_USER_DATA_FOLDER when set, else <local app data>/<identifier>/EBWebView.
std::optional<std::filesystem::path> web_profile_folder(std::string_view identifier);

// The folders of `profile` that hold only caches: removing them never touches web storage.
std::vector<std::filesystem::path> web_cache_folders(const std::filesystem::path& profile);

}  // namespace lv::shell
