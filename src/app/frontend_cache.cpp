/*
 * Compares a fingerprint of the running executable with the one kept in a marker file and, when
 * they differ, deletes the web view's cache folders and rewrites the marker. The start-up step
 * builds the fingerprint from the app version and the executable's size and write time, then hands
 * it to the purge with the application folder. If that folder or the executable's file status is
 * unavailable, nothing is purged.
 */
#include "app/frontend_cache.h"

#include <sys/stat.h>

#include "config/application_context.h"
#include "util/atomic_file.h"
#include "util/paths.h"
#include "util/utf8.h"

namespace lv::app {
namespace fs = std::filesystem;

namespace {

bool marker_matches(const fs::path& marker, std::string_view fingerprint) {
  auto text = read_file(marker);
  if (!text || !utf8::is_valid(*text)) return false;
  return utf8::trim_white_space(*text) == fingerprint;
}

}  // namespace

std::string frontend_fingerprint(std::string_view version, std::uintmax_t size, std::int64_t write_seconds) {
  // The clamp keeps a second minus sign out of the text: version 1.2.0, size 5000 and time -5 give
  // "1.2.0-5000-0".
  const std::uint64_t seconds = write_seconds < 0 ? 0 : static_cast<std::uint64_t>(write_seconds);
  return std::string(version) + "-" + std::to_string(size) + "-" + std::to_string(seconds);
}

std::optional<fs::path> application_folder() {
  auto root = paths::local_app_data();
  if (!root) return std::nullopt;
  return *root / config::kAppIdentifier;
}

std::error_code remove_entry(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return error;
}

bool purge_webview_cache(const fs::path& app_folder, std::string_view fingerprint, const RemoveEntry& remove) {
  const fs::path marker = app_folder / FRONTEND_MARKER_FILE;
  if (marker_matches(marker, fingerprint)) return false;
  const fs::path profile_default = app_folder / "EBWebView" / "Default";
  std::error_code error;
  if (fs::is_directory(profile_default, error)) {
    for (const char* name : WEBVIEW_CACHE_FOLDERS) {
      const fs::path entry = profile_default / name;
      // symlink_status looks at the entry itself, so a dangling link still counts as present and
      // is removed.
      if (fs::symlink_status(entry, error).type() == fs::file_type::not_found) continue;
      // A folder in use that cannot go is skipped; the next one is still tried.
      (void)remove(entry);
    }
  }
  // On a first start the folder may not exist yet, and the marker needs it. If the marker cannot
  // be written, the next start purges again.
  fs::create_directories(app_folder, error);
  // Written even when there was nothing to remove, so the next start with this build removes nothing.
  (void)write_file_atomic(marker, fingerprint);
  return true;
}

void purge_webview_cache_if_changed() {
  const auto folder = application_folder();
  if (!folder) return;
  struct stat info {};
  if (::stat("/proc/self/exe", &info) != 0) return;
  purge_webview_cache(*folder, frontend_fingerprint(config::kAppVersion, static_cast<std::uintmax_t>(info.st_size),
                                                    static_cast<std::int64_t>(info.st_mtim.tv_sec)));
}

}  // namespace lv::app
