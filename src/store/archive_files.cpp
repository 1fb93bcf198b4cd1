/*
 * Runs the archive's file commands, each turning a store name into a path through
 * `archive_file_path`. The commands that take a ticket lock the lease first, let
 * `check_archive_write` approve the name and ticket, and keep that lock until they return, so
 * their file steps do not interleave. A single write goes through `replace_file`; a transaction
 * stages every text in temp files, then renames them one after another and undoes the finished
 * renames if a later one fails. The clear needs no ticket: it raises the generation and then
 * deletes. Reading and stat do not take the lease lock.
 */
#include "store/archive_files.h"

#include <cerrno>

#include "store/archive_lease.h"
#include "store/file_io.h"
#include "store/file_ops.h"
#include "store/store_paths.h"
#include "store/utf8.h"

namespace lv::store {
namespace {

// The temp file sits beside its target, so the later rename stays inside one folder.
// `state-v1.json` gives `state-v1.tmp`. The names in `ARCHIVE_FILES` differ before their
// extension, so two of them do not share a temp file; a new name must keep that.
std::filesystem::path temp_path_of(const std::filesystem::path& target) {
  return target.parent_path() / temp_name_for(target.filename().native());
}

// The cause of a failed call on an archive file; a folder in the file's place, which the player
// can mend (Clear archive removes it), is named with its path.
std::string cause(const std::filesystem::path& path, const IoStatus& status) {
  return status.error == EISDIR ? path.string() + ": " + status.text() : status.text();
}

// "not found" is success.
Status remove_archive_file(std::string_view name) {
  auto path = archive_file_path(name);
  if (!path) return std::move(path).take_error();
  IoStatus removed = file_ops().remove(*path);
  if (removed.error == EISDIR) {
    // A folder where an archive file belongs blocks every write to that file: it goes whole.
    std::error_code error;
    std::filesystem::remove_all(*path, error);
    // `remove_all` leaves the code at 0 when it succeeds, so the status reads as success below and
    // the folder still gets its sync.
    removed = IoStatus{error.value()};
  }
  if (!removed.ok() && !removed.not_found()) return fail("archive delete failed: " + path->string() + ": " + removed.text());
  // Only a real removal changed the folder, so a file that was already missing skips the sync.
  if (removed.ok()) file_ops().sync_dir(path->parent_path());
  return {};
}

// One file of a transaction between staging and commit. `previous` holds the whole old text in
// memory for the undo. It is empty when the target did not exist, which differs from an existing
// file of zero bytes: the first is undone by deleting, the second by writing an empty file back.
struct StagedEntry {
  std::filesystem::path target;
  std::filesystem::path temp;
  std::optional<std::string> previous;
};

// Starts at `from` because the entries before a failed rename no longer have a temp file: their
// rename moved it onto the target.
void remove_temps(const std::vector<StagedEntry>& staged, std::size_t from) {
  for (std::size_t i = from; i < staged.size(); ++i) file_ops().remove(staged[i].temp);
}

// Puts an earlier target back. Through a temp file and a rename, never over the target, so a
// crash in the middle leaves the target either new or old.
IoStatus restore_entry(const StagedEntry& entry) {
  // The transaction created this target, so undoing it means deleting it. A target that is already
  // gone counts as restored.
  if (!entry.previous) {
    const IoStatus removed = file_ops().remove(entry.target);
    if (removed.ok()) file_ops().sync_dir(entry.target.parent_path());
    return removed.not_found() ? IoStatus{} : removed;
  }
  // The entry's temp name is free again after its rename, so the old text can be staged under it.
  if (auto failed = replace_file(entry.target, entry.temp, *entry.previous)) return failed->status;
  return {};
}

// Reads every old text and writes every new one before any target changes, so a failure here costs
// only temp files. The result keeps the order of `writes`, which is also the order of the renames.
Result<std::vector<StagedEntry>> stage_entries(const std::vector<ArchiveWriteEntry>& writes) {
  std::vector<StagedEntry> staged;
  staged.reserve(writes.size());
  // Covers only entries already pushed to `staged`. The one being worked on is not in the list
  // yet, so its temp file is removed separately below.
  const auto abandon = [&](Error error) -> Result<std::vector<StagedEntry>> {
    remove_temps(staged, 0);
    return error;
  };
  for (const auto& entry : writes) {
    auto target = archive_file_path(entry.name);
    if (!target) return abandon(std::move(target).take_error());
    auto previous = read_whole_file(*target);
    // A missing target is fine and leaves `previous` unset. Any other read error stops the
    // transaction, because without the old text a later undo could not restore it.
    if (!previous.ok() && !previous.status.not_found())
      return abandon(fail("archive transaction read failed: " + previous.status.text()));
    StagedEntry staging{*target, temp_path_of(*target), std::nullopt};
    if (previous.ok()) staging.previous = std::move(previous.value);
    // Staged files are synced now so that each later rename installs complete bytes.
    FileOps& ops = file_ops();
    auto file = ops.create_truncate(staging.temp);
    IoStatus status = file.status;
    if (status.ok()) status = file.value->append(entry.text);
    if (status.ok()) status = file.value->sync();
    // Closing is a checked step of its own, so an error reported only at close still stops the
    // entry before any rename.
    if (status.ok()) status = file.value->close();
    if (!status.ok()) {
      if (file.ok()) ops.remove(staging.temp);
      return abandon(fail("archive transaction stage failed: " + status.text()));
    }
    staged.push_back(std::move(staging));
  }
  return staged;
}

// Installs the staged files in order. With three entries and a failed rename at k = 1, entry 0 is
// restored, the temp files of entries 1 and 2 are removed, and target 1 still has its old content
// because its rename never took place.
Status commit_entries(const std::vector<StagedEntry>& staged) {
  for (std::size_t k = 0; k < staged.size(); ++k) {
    const IoStatus renamed = file_ops().rename(staged[k].temp, staged[k].target);
    if (renamed.ok()) continue;
    std::string error = "archive transaction commit failed: " + renamed.text();
    std::optional<std::string> restore_failure;
    for (std::size_t i = 0; i < k; ++i) {
      const IoStatus restored = restore_entry(staged[i]);
      // One failed restore does not stop the others. Only the first failure is kept, and it
      // lengthens the error so the caller can tell a clean undo from a partial one.
      if (!restored.ok() && !restore_failure) restore_failure = restored.text();
    }
    remove_temps(staged, k);
    if (restore_failure) {
      error += "; geri alma da başarısız (" + *restore_failure +
               "). Diskte yarım içe aktarma kalmış olabilir; checkpoint İLERLEMEDİ (indirilmemiş maçlar atlanmaz).";
    }
    return fail(std::move(error));
  }
  // One sync after the last rename serves the whole batch. The check is needed because `front()`
  // on an empty vector is undefined.
  if (!staged.empty()) sync_committed_folder(staged.front().target.parent_path());
  return {};
}

}  // namespace

// A missing file reads as an empty text, not as an error; a caller that must tell it from an empty
// file uses `archive_stat`.
Result<std::string> archive_read(std::string_view name) {
  auto path = archive_file_path(name);
  if (!path) return std::move(path).take_error();
  auto bytes = read_whole_file(*path);
  if (!bytes.ok()) {
    if (bytes.status.not_found()) return std::string();
    return fail("archive read failed: " + cause(*path, bytes.status));
  }
  // A crash mid-append can leave a character cut short, and the next append puts it mid-file.
  // It reads as U+FFFD, as the chunked reader reads it, so no whole-file reader fails on it.
  if (first_invalid_utf8(bytes.value)) return replace_invalid_utf8(bytes.value);
  return std::move(bytes.value);
}

Result<ArchiveFileStat> archive_stat(std::string_view name) {
  auto path = archive_file_path(name);
  if (!path) return std::move(path).take_error();
  return stat_store_file(*path);
}

// The ticket check comes before any disk step, so a refused write does not even create the folder.
// A passed check also renews the lease.
Status archive_write(std::string_view name, std::string_view text, const std::optional<ArchiveTicket>& ticket) {
  auto lease = lock_archive_lease();
  if (auto checked = check_archive_write(*lease, name, ticket); !checked) return checked;
  if (auto made = ensure_archive_dir(); !made) return made;
  auto target = archive_file_path(name);
  if (!target) return std::move(target).take_error();
  if (auto failed = replace_file(*target, temp_path_of(*target), text)) {
    const char* prefix =
        failed->step == ReplaceFailure::Step::write ? "archive write failed: " : "archive commit failed: ";
    return fail(prefix + cause(*target, failed->status));
  }
  return {};
}

// The text goes straight onto the end without a temp file, and nothing is put between two appends,
// so a caller writing lines must supply the line breaks itself.
Status archive_append(std::string_view name, std::string_view text, const std::optional<ArchiveTicket>& ticket) {
  auto lease = lock_archive_lease();
  if (auto checked = check_archive_write(*lease, name, ticket); !checked) return checked;
  if (auto made = ensure_archive_dir(); !made) return made;
  auto target = archive_file_path(name);
  if (!target) return std::move(target).take_error();
  // Asked before opening, since afterwards a newly created file would look like an old one. Only a
  // new file adds a folder entry that needs the sync at the end.
  const bool existed = file_ops().stat(*target).ok();
  auto file = file_ops().open_append(*target);
  if (!file.ok()) return fail("archive open failed: " + cause(*target, file.status));
  IoStatus status = file.value->append(text);
  if (status.ok()) status = file.value->sync();
  // The file is closed even when the append or sync failed, but the close result counts only if
  // both succeeded, so the first error is the one reported.
  if (const IoStatus closed = file.value->close(); status.ok()) status = closed;
  if (!status.ok()) return fail("archive append failed: " + cause(*target, status));
  if (!existed) file_ops().sync_dir(target->parent_path());
  return {};
}

Status archive_remove(std::string_view name, const std::optional<ArchiveTicket>& ticket) {
  auto lease = lock_archive_lease();
  if (auto checked = check_archive_write(*lease, name, ticket); !checked) return checked;
  return remove_archive_file(name);
}

Status archive_transaction(const std::vector<ArchiveWriteEntry>& writes, const std::optional<ArchiveTicket>& ticket) {
  auto lease = lock_archive_lease();
  // Every name and the ticket are checked before the first file step, so one refused entry rejects
  // the whole batch with nothing staged.
  for (const auto& entry : writes) {
    if (auto checked = check_archive_write(*lease, entry.name, ticket); !checked) return checked;
  }
  if (writes.empty()) return {};
  if (auto made = ensure_archive_dir(); !made) return made;
  auto staged = stage_entries(writes);
  if (!staged) return std::move(staged).take_error();
  return commit_entries(*staged);
}

Result<std::uint64_t> archive_clear_all() {
  if (auto held = hold_store_root(); !held) return std::move(held).take_error();
  auto lease = lock_archive_lease();
  // Raised before the first delete and under the same lock, so a writer waiting for the lock finds
  // its ticket stale once the clear lets go and cannot bring old data back.
  const std::uint64_t generation = advance_archive_generation(*lease);
  std::optional<Error> named_error;
  for (const auto name : ARCHIVE_FILES) {
    // Deleting goes on after a failure so that as much as possible is cleared; the first error is
    // kept for the end.
    if (auto removed = remove_archive_file(name); !removed && !named_error) named_error = std::move(removed).take_error();
  }
  auto root = archive_root();
  if (!root) return named_error ? std::move(*named_error) : std::move(root).take_error();
  std::optional<Error> scan_error;
  const auto remember = [&](std::string message) {
    if (!scan_error) scan_error = fail(std::move(message));
  };
  auto listing = file_ops().list(*root);
  if (!listing.ok() && !listing.status.not_found()) remember("archive scan failed: " + listing.status.text());
  for (const auto& entry : listing.value) {
    if (!entry.readable) {
      remember("archive scan failed: " + entry.status.text());
      continue;
    }
    // Leftover temp files and any other plain file go; folders and links stay.
    if (entry.type != EntryType::regular) continue;
    const IoStatus removed = file_ops().remove(*root / entry.name);
    if (!removed.ok() && !removed.not_found()) remember("archive delete failed: " + removed.text());
  }
  if (listing.ok() && !listing.value.empty()) file_ops().sync_dir(*root);
  // The clear freed the lease: no ticket of this process is out.
  release_store_root();
  // A failure on one of the archive's own files outranks one from the scan for leftovers. The new
  // generation is returned only when neither occurred.
  if (named_error) return std::move(*named_error);
  if (scan_error) return std::move(*scan_error);
  return generation;
}

}  // namespace lv::store
