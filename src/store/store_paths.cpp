#include "store/store_paths.h"

#include "smoke/release_smoke_root.h"
#include "smoke/release_smoke_guard.h"
#include "store/file_ops.h"
#include "store/archive_lease.h"
#include "util/folder_lock.h"
#include "util/paths.h"

namespace lv::store {
namespace {

Result<std::filesystem::path> data_folder_or_error() {
  auto folder = paths::data_folder();
  if (!folder) return fail(NO_LOCAL_DATA_DIRECTORY);
  return *folder;
}

Result<std::filesystem::path> store_folder(const char* name, bool beside_in_normal_mode) {
  if (smoke::release_smoke_enabled()) {
    auto root = smoke::release_smoke_root();
    if (!root) return std::move(root).take_error();
    return *root / name;
  }
  auto folder = data_folder_or_error();
  if (!folder || beside_in_normal_mode) return folder;
  return *folder / name;
}

}  // namespace

bool is_safe_store_name(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  // "." is the folder itself: a read would answer it as an empty file and a write fail in the rename.
  if (name == "." || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
    if (!allowed) return false;
  }
  return true;
}

Result<std::filesystem::path> store_root() {
  if (smoke::release_smoke_enabled()) return smoke::release_smoke_root();
  return data_folder_or_error();
}

Status hold_store_root() {
  auto root = store_root();
  if (!root) return std::move(root).take_error();
  auto held = hold_folder_lock(*root, {}, FolderHold::until_released);
  if (!held && held.error().rfind(FOLDER_IN_USE, 0) == 0) return fail(std::string(ARCHIVE_BUSY) + ": " + held.error());
  return held;
}

void release_store_root() {
  if (auto root = store_root()) release_folder_lock(*root);
}

Result<std::filesystem::path> archive_root() { return store_folder("archive", false); }

Result<std::filesystem::path> archive_file_path(std::string_view name) {
  if (!is_safe_store_name(name)) return fail("unsafe archive file name: " + std::string(name));
  auto root = archive_root();
  if (!root) return root;
  return *root / std::string(name);
}

Status ensure_archive_dir() {
  auto root = archive_root();
  if (!root) return std::move(root).take_error();
  if (auto created = file_ops().create_dirs(*root); !created.ok())
    return fail("archive dir create failed: " + created.text());
  // The folder may have come into being just now: it is this process's before anything is written.
  return hold_store_root();
}

// The marks file lies directly in the per-user data folder, but in its own folder under the
// self-test root.
Result<std::filesystem::path> marks_root() { return store_folder("marks", true); }

Result<std::filesystem::path> ddragon_cache_dir() {
  if (smoke::release_smoke_enabled()) return smoke::release_smoke_ddragon_dir();
  auto folder = data_folder_or_error();
  if (!folder) return folder;
  return *folder / "ddragon";
}

}  // namespace lv::store
