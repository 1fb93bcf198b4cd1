/*
 * Holds exclusive flocks on data folders and remembers them in one mutex-guarded map from folder
 * to open descriptor. Taking a lock looks in the map first, then opens and locks the file, writes
 * the note and records the descriptor. Releasing closes that descriptor, which ends the lock.
 * Reading a note uses neither the map nor the lock, so a process that was refused can still read
 * it.
 */
#include "util/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

#include "util/atomic_file.h"

namespace lv {
namespace fs = std::filesystem;
namespace {

struct HeldLock {
  int fd = -1;
  FolderHold hold = FolderHold::for_life;
};

struct HeldLocks {
  std::mutex mutex;
  // Folder -> the descriptor holding its lock.
  std::map<fs::path, HeldLock> descriptors;
};

HeldLocks& held() {
  static HeldLocks* locks = new HeldLocks;  // never destroyed: the locks last until exit
  return *locks;
}

// Spellings of one folder must share an entry: "/data/x/../app/" normalizes to "/data/app/", whose
// empty file name is then dropped, giving "/data/app".
fs::path key_of(const fs::path& folder) {
  fs::path key = folder.lexically_normal();
  return key.has_filename() ? key : key.parent_path();
}

int open_lock_file(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // An existing file locks through a read-only descriptor on a read-only folder as well.
  if (fd < 0 && (errno == EROFS || errno == EACCES)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  return fd;
}

bool cannot_be_made(int error) { return error == EROFS || error == EACCES || error == ENOSPC || error == EDQUOT; }

// Through a read-only descriptor the truncation fails and the old text stays; the lock holds
// regardless.
void write_note(int fd, std::string_view note) {
  if (::ftruncate(fd, 0) != 0) return;
  (void)::pwrite(fd, note.data(), note.size(), 0);
}

}  // namespace

Status hold_folder_lock(const fs::path& folder, std::string_view note, FolderHold hold) {
  HeldLocks& locks = held();
  std::lock_guard<std::mutex> guard(locks.mutex);
  const fs::path key = key_of(folder);
  // flock belongs to the open file, so opening and locking it a second time would be refused by
  // this process's own lock.
  if (auto found = locks.descriptors.find(key); found != locks.descriptors.end()) {
    if (!note.empty()) write_note(found->second.fd, note);
    // A hold is only ever strengthened: a later until_released request leaves a for_life lock as
    // it is.
    if (hold == FolderHold::for_life) found->second.hold = hold;
    return {};
  }
  const int fd = open_lock_file(folder / FOLDER_LOCK_FILE);
  if (fd < 0) {
    // No folder yet: nothing to guard, and the next call (once it exists) tries again.
    if (errno == ENOENT || cannot_be_made(errno)) return {};
    return fail("data folder lock failed: " + (folder / FOLDER_LOCK_FILE).string() + ": " + system_error_text(errno));
  }
  for (;;) {
    // Non-blocking, so a folder in use is reported at once instead of waiting with the mutex held.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    const int error = errno;
    if (error == EINTR) continue;
    ::close(fd);
    if (error == EWOULDBLOCK) return fail(FOLDER_IN_USE + folder.string());
    return fail("data folder lock failed: " + system_error_text(error));
  }
  // Written only after the lock is won, so a refused process never changes the holder's note. An
  // empty note clears text left by an earlier holder.
  write_note(fd, note);
  locks.descriptors.emplace(key, HeldLock{fd, hold});
  return {};
}

void release_folder_lock(const fs::path& folder) {
  HeldLocks& locks = held();
  std::lock_guard<std::mutex> guard(locks.mutex);
  const auto found = locks.descriptors.find(key_of(folder));
  // Releasing a folder that is not held does nothing.
  if (found == locks.descriptors.end() || found->second.hold == FolderHold::for_life) return;
  ::close(found->second.fd);
  locks.descriptors.erase(found);
}

bool holds_folder_lock(const fs::path& folder) {
  HeldLocks& locks = held();
  std::lock_guard<std::mutex> guard(locks.mutex);
  return locks.descriptors.contains(key_of(folder));
}

std::string folder_lock_note(const fs::path& folder) {
  const int fd = ::open((folder / FOLDER_LOCK_FILE).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return {};
  // At most 4096 bytes of the note are returned; a failed read gives an empty string.
  std::string text(4096, '\0');
  const ssize_t got = ::pread(fd, text.data(), text.size(), 0);
  ::close(fd);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

}  // namespace lv
