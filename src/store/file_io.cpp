/*
 * Builds whole-file reads, replacement through a temp file, and stat on top of `file_ops()`. The
 * functions keep no state of their own and take no lock, so callers must prevent two replacements
 * from using the same temp path at once. Failures come back as values that name the step, and the
 * caller adds its own message.
 */
#include "store/file_io.h"

#include <cerrno>
#include <cstdio>

#include "store/utf8.h"

namespace lv::store {

Io<std::string> read_whole_file(const std::filesystem::path& path) {
  auto opened = file_ops().open_read(path);
  if (!opened.ok()) return {{}, opened.status};
  std::string bytes;
  // The size only reserves memory. The loop reads until it gets 0 bytes, so a failed size query or
  // a file that changes length does no harm.
  auto size = opened.value->size();
  if (size.ok()) bytes.reserve(static_cast<std::size_t>(size.value));
  char buffer[65536];
  for (;;) {
    auto got = opened.value->read(buffer, sizeof buffer);
    if (!got.ok()) return {{}, got.status};
    if (got.value == 0) break;
    bytes.append(buffer, got.value);
  }
  return {std::move(bytes), {}};
}

std::optional<ReplaceFailure> replace_file(const std::filesystem::path& target, const std::filesystem::path& temp,
                                           std::string_view bytes) {
  FileOps& ops = file_ops();
  const auto write_failed = [&](IoStatus status) {
    ops.remove(temp);
    return ReplaceFailure{ReplaceFailure::Step::write, status};
  };
  auto file = ops.create_truncate(temp);
  if (file.status.error == ELOOP) {
    // A link where the temp file goes is dropped, never written through.
    ops.remove(temp);
    file = ops.create_truncate(temp);
  }
  // Nothing was opened, so there is no temp file of this call to remove.
  if (!file.ok()) return ReplaceFailure{ReplaceFailure::Step::write, file.status};
  if (auto written = file.value->append(bytes); !written.ok()) return write_failed(written);
  if (auto synced = file.value->sync(); !synced.ok()) return write_failed(synced);
  if (auto closed = file.value->close(); !closed.ok()) return write_failed(closed);
  // The target changes only here, after the new bytes are written, synced and closed.
  if (auto renamed = ops.rename(temp, target); !renamed.ok()) {
    ops.remove(temp);
    return ReplaceFailure{ReplaceFailure::Step::commit, renamed};
  }
  sync_committed_folder(target.parent_path());
  return std::nullopt;
}

void sync_committed_folder(const std::filesystem::path& folder) {
  // The rename already put the new bytes in place: a failed folder sync only weakens how long
  // the rename survives a power cut, so the write still succeeded.
  if (auto synced = file_ops().sync_dir(folder); !synced.ok()) {
    std::fprintf(stderr, "store: folder sync after a write failed in %s: %s\n", display_path(folder).c_str(),
                 synced.text().c_str());
  }
}

std::string temp_name_for(std::string_view name) {
  // Only the last extension is replaced: `a.b.json` becomes `a.b.tmp`, while `.lock` becomes
  // `.lock.tmp`.
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::string(name) + ".tmp";
  return std::string(name.substr(0, dot)) + ".tmp";
}

std::string display_path(const std::filesystem::path& path) { return replace_invalid_utf8(path.native()); }

ArchiveFileStat stat_store_file(const std::filesystem::path& path) {
  ArchiveFileStat stat{false, 0, display_path(path)};
  // A failed stat also reads as no file, with 0 bytes. A folder does count as existing, since only
  // links are excluded.
  if (auto info = file_ops().stat(path); info.ok() && info.value.type != EntryType::symlink) {
    stat.exists = true;
    stat.bytes = info.value.bytes;
  }
  return stat;
}

}  // namespace lv::store
