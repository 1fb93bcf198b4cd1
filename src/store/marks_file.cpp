/*
 * Reads, replaces and describes the single marks file. Contents are checked for size when written
 * and for valid UTF-8 when read, but are not parsed as JSON. Writes go through a temp file that
 * then takes the real name, under a lock shared by the threads of this process.
 */
#include "store/marks_file.h"

#include <mutex>

#include "store/file_io.h"
#include "store/file_ops.h"
#include "store/store_paths.h"
#include "store/utf8.h"

namespace lv::store {
namespace {

// Writers share one temp name, so two writes in flight at once would mix their bytes in it.
std::mutex& write_mutex() {
  static std::mutex mutex;
  return mutex;
}

Result<std::filesystem::path> marks_path() {
  auto root = marks_root();
  if (!root) return root;
  return *root / "marks.json";
}

}  // namespace

Result<std::string> marks_read() {
  auto path = marks_path();
  if (!path) return std::move(path).take_error();
  auto bytes = read_whole_file(*path);
  if (!bytes.ok()) {
    // No file yet is the normal first state and reads as an empty text; other failures are errors.
    if (bytes.status.not_found()) return std::string();
    return fail("marks read failed: " + bytes.status.text());
  }
  if (auto bad = first_invalid_utf8(bytes.value)) return fail("marks read failed: " + invalid_utf8_cause(*bad));
  return std::move(bytes.value);
}

Status marks_write(std::string_view contents) {
  // The limit counts bytes, not characters: exactly 2,000,000 pass, one more is refused before the
  // disk is touched.
  if (contents.size() > MARKS_MAX_BYTES) return fail("marks payload too large");
  auto root = marks_root();
  if (!root) return std::move(root).take_error();
  // Held until return, so creating the folder, filling the temp file and renaming it form one
  // unit.
  std::lock_guard<std::mutex> serialised(write_mutex());
  if (auto created = file_ops().create_dirs(*root); !created.ok())
    return fail("marks dir create failed: " + created.text());
  if (auto failed = replace_file(*root / "marks.json", *root / "marks.json.tmp", contents)) {
    const char* prefix =
        failed->step == ReplaceFailure::Step::write ? "marks write tmp failed: " : "marks rename failed: ";
    return fail(prefix + failed->status.text());
  }
  return {};
}

Result<ArchiveFileStat> marks_stat() {
  auto path = marks_path();
  if (!path) return std::move(path).take_error();
  ArchiveFileStat stat{false, 0, display_path(*path)};
  auto info = file_ops().stat(*path);
  // A link is reported as absent, in line with open_read, which refuses to open one.
  if (!info.ok() || info.value.type == EntryType::symlink) return stat;
  auto again = file_ops().stat(*path);
  if (!again.ok()) return fail("marks stat failed: " + again.status.text());
  stat.exists = true;
  stat.bytes = again.value.bytes;
  return stat;
}

}  // namespace lv::store
