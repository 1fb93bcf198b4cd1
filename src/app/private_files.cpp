/*
 * Keeps the user's files closed to others in two ways: a process-wide mask for files still to be
 * made, and a walk over given roots that strips group and other rights from what exists. The walk
 * skips a root inside one already walked, and a failed change is left uncounted.
 */
#include "app/private_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace lv::app {
namespace {

constexpr mode_t SHARED_BITS = S_IRWXG | S_IRWXO;

// Through lstat: a link is never followed out of the folder.
bool close_entry(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || S_ISLNK(status.st_mode)) return false;
  if (status.st_uid != ::geteuid() || (status.st_mode & SHARED_BITS) == 0) return false;
  // The file type bits are masked off before chmod and the owner's rights stay: 0100644 becomes
  // 0600, 040755 becomes 0700.
  return ::chmod(path.c_str(), status.st_mode & 07777 & ~SHARED_BITS) == 0;
}

bool lies_within(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const auto inner = path.lexically_normal();
  const auto outer = folder.lexically_normal();
  // Whole components are compared, so /a/bc is not inside /a/b, while a folder does lie within
  // itself.
  return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

}  // namespace

void keep_new_files_private() { ::umask(077); }

std::size_t close_private_folders(const std::vector<std::filesystem::path>& roots) {
  std::size_t changed = 0;
  std::vector<std::filesystem::path> walked;
  for (const auto& root : roots) {
    std::error_code error;
    if (root.empty() || !std::filesystem::is_directory(std::filesystem::symlink_status(root, error))) continue;
    // The web profile usually lies inside the application folder, already walked.
    if (std::ranges::any_of(walked, [&root](const auto& folder) { return lies_within(root, folder); })) continue;
    walked.push_back(root);
    if (close_entry(root)) ++changed;
    std::filesystem::recursive_directory_iterator entry(root, std::filesystem::directory_options::skip_permission_denied,
                                                        error);
    // An iteration error ends the walk of this root alone; the next root starts with a fresh error
    // code.
    for (; !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
      if (close_entry(entry->path())) ++changed;
    }
  }
  return changed;
}

}  // namespace lv::app
