#pragma once
// Drops the web view's caches when the executable changed since the last start, so a new build
// never runs against scripts compiled for the old one. Web storage is never touched.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace lv::app {

inline constexpr const char* FRONTEND_MARKER_FILE = ".lv-frontend-fingerprint";
inline constexpr std::array<const char*, 6> WEBVIEW_CACHE_FOLDERS = {
    "Cache", "Code Cache", "GPUCache", "DawnGraphiteCache", "DawnWebGPUCache", "Service Worker",
};

// "<version>-<size>-<write time in seconds>"; a write time before 1970 counts as 0.
std::string frontend_fingerprint(std::string_view version, std::uintmax_t size, std::int64_t write_seconds);

// <local app data>/com.quindel.lumenvault; absent when no local app-data folder is known.
std::optional<std::filesystem::path> application_folder();

// Removes one cache entry with everything inside; tests swap it to make a removal fail.
using RemoveEntry = std::function<std::error_code(const std::filesystem::path&)>;
std::error_code remove_entry(const std::filesystem::path& path);

// Compares the marker in `app_folder` with `fingerprint` (surrounding white space ignored); when
// they differ the caches under EBWebView/Default are removed and the marker is rewritten. Never
// fails: every file error is skipped. Returns true when the purge ran.
bool purge_webview_cache(const std::filesystem::path& app_folder, std::string_view fingerprint,
                         const RemoveEntry& remove = remove_entry);

// The start-up step: the application folder and the running executable's fingerprint.
void purge_webview_cache_if_changed();

}  // namespace lv::app
