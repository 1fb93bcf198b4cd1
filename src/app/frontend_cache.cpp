#include "app/frontend_cache.h"

#include <sys/stat.h>

#include "config/application_context.h"
#include "smoke/utf8_check.h"
#include "util/atomic_file.h"
#include "util/paths.h"

namespace lv::app {
namespace fs = std::filesystem;

namespace {

// Unicode White_Space characters, as UTF-8.
constexpr std::string_view UNICODE_SPACES[] = {
    "\u0085", "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000",
};

std::string_view trim_white_space(std::string_view text) {
  const auto ascii_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  bool trimmed = true;
  while (trimmed && !text.empty()) {
    trimmed = false;
    if (ascii_space(text.front())) {
      text.remove_prefix(1);
      trimmed = true;
      continue;
    }
    if (ascii_space(text.back())) {
      text.remove_suffix(1);
      trimmed = true;
      continue;
    }
    for (std::string_view space : UNICODE_SPACES) {
      if (text.starts_with(space)) {
        text.remove_prefix(space.size());
        trimmed = true;
      } else if (text.ends_with(space)) {
        text.remove_suffix(space.size());
        trimmed = true;
      }
    }
  }
  return text;
}

bool marker_matches(const fs::path& marker, std::string_view fingerprint) {
  auto text = read_file(marker);
  if (!text || !smoke::is_valid_utf8(*text)) return false;
  return trim_white_space(*text) == fingerprint;
}

}  // namespace

std::string frontend_fingerprint(std::string_view version, std::uintmax_t size, std::int64_t write_seconds) {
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
      if (fs::symlink_status(entry, error).type() == fs::file_type::not_found) continue;
      // A folder in use that cannot go is skipped; the next one is still tried.
      (void)remove(entry);
    }
  }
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
