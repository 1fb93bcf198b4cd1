/*
 * Gives each download a file of its own beside the executable and clears away files whose download
 * is gone. Two levels of flock work together: the folder lock keeps creating and cleaning apart,
 * and the lock on each file tells a cleaner that its download is alive. The kernel drops a lock
 * when its last descriptor closes, so a killed process leaves its file unheld without any
 * bookkeeping. A StagedFile ends either renamed over the executable or unlinked by its destructor.
 */
#include "updater/staging.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

#include "util/atomic_file.h"

namespace lv::updater {
namespace fs = std::filesystem;
namespace {

// The folder, made private to this user, opened and locked: cleaning and creating never overlap.
class LockedFolder {
 public:
  static Result<LockedFolder> open(const fs::path& folder) {
    // A download that ended may remove the empty folder between its making and its locking here.
    for (int attempt = 0;; ++attempt) {
      if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return fail("update download failed: " + folder.string() + ": " + system_error_text(errno));
      }
      // O_NOFOLLOW makes a symbolic link in the folder's place an error, and the checks below run
      // on the descriptor, so they concern the very folder that was opened.
      const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) return fail("update download failed: " + folder.string() + ": " + system_error_text(errno));
      // Owns the descriptor from here on, so the error returns below close it.
      LockedFolder locked(fd);
      while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) return fail("update download failed: " + system_error_text(errno));
      }
      struct stat info {};
      if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid() ||
          ((info.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0)) {
        return fail("update download failed: " + folder.string() + " is not a private folder of this user");
      }
      // A link count of 0 means the folder was removed before the lock was won. The lock then
      // guards nothing others can reach, so the loop makes the folder again, with four attempts at
      // most.
      if (info.st_nlink > 0 || attempt == 3) return locked;
    }
  }
  // The moved-from object keeps -1, so the descriptor is closed once and the lock lasts as long as
  // the final owner.
  LockedFolder(LockedFolder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  LockedFolder& operator=(LockedFolder&&) = delete;
  ~LockedFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  explicit LockedFolder(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// True when no running download holds the entry.
bool unheld(int folder_fd, const char* name) {
  // O_NONBLOCK keeps the open from waiting if the entry is a named pipe.
  const int fd = ::openat(folder_fd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return true;  // a link or something that cannot be opened: no download's file
  // flock belongs to the open file, not to the process, so a download running in this same process
  // also counts as held. The close below gives up the trial lock.
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

// Call it with the folder locked: a new file exists for a moment before its own lock is taken and
// would look like a leftover.
void clean(const LockedFolder& folder, const fs::path& path) {
  std::error_code error;
  for (fs::directory_iterator entry(path, error); !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!unheld(folder.fd(), name.c_str())) continue;
    std::error_code ignored;
    fs::remove_all(entry->path(), ignored);
  }
}

// ".<executable>.update-<pid>-<random>", staged beside the executable by an earlier version.
void remove_earlier_leftovers(const fs::path& executable) {
  const std::string prefix = "." + executable.filename().string() + ".update-";
  std::error_code error;
  const fs::path folder = executable.parent_path().empty() ? fs::path(".") : executable.parent_path();
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // atol stops at the dash: ".app.update-4120-77" gives 4120. The folder ".app.updates" does not
    // match the prefix.
    const pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + prefix.size()));
    // Signal 0 delivers nothing and just asks whether the process exists; EPERM means it does,
    // under another user.
    if (pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM)) continue;  // its download may still run
    ::unlink(entry->path().c_str());
  }
}

}  // namespace

fs::path staging_folder(const fs::path& executable) {
  return executable.parent_path() / ("." + executable.filename().string() + ".updates");
}

void remove_stale_downloads(const fs::path& executable) {
  remove_earlier_leftovers(executable);
  const fs::path folder = staging_folder(executable);
  // Checked first because LockedFolder::open would create a missing folder.
  if (!fs::is_directory(fs::symlink_status(folder))) return;
  auto locked = LockedFolder::open(folder);
  if (!locked) return;
  clean(*locked, folder);
  ::rmdir(folder.c_str());
}

Result<std::unique_ptr<StagedFile>> StagedFile::create(const fs::path& executable) {
  remove_earlier_leftovers(executable);
  const fs::path folder = staging_folder(executable);
  auto locked = LockedFolder::open(folder);
  if (!locked) return std::move(locked).take_error();
  clean(*locked, folder);
  std::random_device random;
  const fs::path path = folder / ("package-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
  // Read access is needed too, as the signature check maps the file through this descriptor.
  // O_EXCL refuses a name that already exists.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return fail("update download failed: " + system_error_text(errno));
  // Held while this download lives: a cleaner leaves the file alone until then.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved before close and unlink can change errno.
    const int error = errno;
    ::close(fd);
    ::unlink(path.c_str());
    return fail("update download failed: " + system_error_text(error));
  }
  return std::unique_ptr<StagedFile>(new StagedFile(path, fd));
}

// rmdir fails on a folder that still has entries, so other downloads keep theirs.
StagedFile::~StagedFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(path_.c_str());
  // The folder goes with its last download; under its lock, so no download starts in it meanwhile.
  if (auto locked = LockedFolder::open(path_.parent_path())) ::rmdir(path_.parent_path().c_str());
}

Status StagedFile::install_as(const fs::path& executable) {
  // Flushed before the rename, so that a crash cannot leave the executable's name on contents that
  // never reached the disk.
  if (::fchmod(fd_, 0755) != 0 || ::fsync(fd_) != 0) return fail("update install failed: " + system_error_text(errno));
  if (::rename(path_.c_str(), executable.c_str()) != 0) return fail("update install failed: " + system_error_text(errno));
  // Set right after the rename, because the staged name is gone and the destructor has nothing
  // left to unlink.
  committed_ = true;
  // Closed here rather than in the destructor, since Linux refuses to run a file that is still
  // open for writing. The exchange prevents a second close.
  const int closing = std::exchange(fd_, -1);
  if (::close(closing) != 0) return fail("update install failed: " + system_error_text(errno));
  const auto folder = executable.parent_path();
  // The rename is a change to the folder, so the folder is flushed as well.
  if (const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace lv::updater
