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

namespace lv::shell {

// Where the web view keeps storage (local and session storage, IndexedDB, locks' state) and where
// it keeps its caches; the second lies inside web_cache_folders().
std::filesystem::path web_profile_data_folder(const std::filesystem::path& profile);
std::filesystem::path web_profile_cache_folder(const std::filesystem::path& profile);

}  // namespace lv::shell
