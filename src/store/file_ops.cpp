/*
 * Wraps the POSIX file calls the stores need, turning a failed system call into an IoStatus that
 * carries its errno. The opening methods pass through one helper that fixes the flags, then hand
 * the raw descriptor to a file object that owns it and closes it once. Callers reach the
 * operations through a process-wide pointer that is null by default, which selects the POSIX
 * object; the pointer is not owned, so an installed object must outlive its use.
 */
#include "store/file_ops.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "util/atomic_file.h"

namespace lv::store {

// ENOTDIR counts as missing too: for "a/b" where "a" is a regular file, open fails with ENOTDIR,
// not ENOENT.
bool IoStatus::not_found() const { return error == ENOENT || error == ENOTDIR; }

std::string IoStatus::text() const { return system_error_text(error); }

namespace {

// Call it straight after the failing call, since a later library call may overwrite errno.
IoStatus last_error() { return IoStatus{errno}; }

// Sole owner of one descriptor number. Copying is deleted because two owners would close the
// number twice, and the second close could hit a file opened in between.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { reset(); }
  int get() const { return fd_; }
  // Reports the close error that the destructor has to drop. A second call finds -1 and succeeds,
  // so an explicit close followed by destruction closes once.
  IoStatus reset() {
    if (fd_ < 0) return {};
    const int result = ::close(fd_);
    // Cleared even when close failed: Linux has released the number by then, and trying again
    // could close someone else's file.
    fd_ = -1;
    return result == 0 ? IoStatus{} : last_error();
  }

 private:
  int fd_;
};

class PosixWritable final : public WritableFile {
 public:
  explicit PosixWritable(int fd) : fd_(fd) {}

  // Loops because write may take only part: of 10 bytes with 4 accepted, the next round offers the
  // remaining 6. After an error, the earlier part may already be in the file.
  IoStatus append(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        return last_error();
      }
      // Without this, a write that accepts nothing would repeat forever; errno is not set in this
      // case, so EIO stands in for it.
      if (written == 0) return IoStatus{EIO};
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
  }

  IoStatus sync() override { return ::fsync(fd_.get()) == 0 ? IoStatus{} : last_error(); }
  IoStatus close() override { return fd_.reset(); }

 private:
  Descriptor fd_;
};

class PosixReadable final : public ReadableFile {
 public:
  explicit PosixReadable(int fd) : fd_(fd) {}

  // Makes one successful read per call, which may return less than `capacity` before the end; only
  // 0 marks the end for a non-zero capacity.
  Io<std::size_t> read(char* buffer, std::size_t capacity) override {
    for (;;) {
      const ssize_t got = ::read(fd_.get(), buffer, capacity);
      if (got >= 0) return {static_cast<std::size_t>(got), {}};
      if (errno != EINTR) return {0, last_error()};
    }
  }

  // An offset beyond the end of a regular file is no error here; the next read then returns 0
  // bytes.
  IoStatus seek(std::uint64_t offset) override {
    return ::lseek(fd_.get(), static_cast<off_t>(offset), SEEK_SET) < 0 ? last_error() : IoStatus{};
  }

  // Asks the open descriptor, not the path, so the answer stays with this file even if the path is
  // renamed or replaced.
  Io<std::uint64_t> size() override {
    struct stat info {};
    if (::fstat(fd_.get(), &info) != 0) return {0, last_error()};
    return {static_cast<std::uint64_t>(info.st_size), {}};
  }

 private:
  Descriptor fd_;
};

// The symlink case arises only from lstat or a no-follow fstatat; stat_follow sees the link's
// target instead.
EntryType type_of(mode_t mode) {
  if (S_ISREG(mode)) return EntryType::regular;
  if (S_ISDIR(mode)) return EntryType::directory;
  if (S_ISLNK(mode)) return EntryType::symlink;
  return EntryType::other;
}

// Store files hold the player's history: readable by the player alone.
Io<int> open_file(const std::filesystem::path& path, int flags) {
  for (;;) {
    // O_NOFOLLOW makes a link in the last component fail with ELOOP, while links in parent folders
    // are still followed. Mode 0600 applies only when the call creates the file; an existing one
    // keeps its mode.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) return {fd, {}};
    if (errno != EINTR) return {-1, last_error()};
  }
}

class PosixFileOps final : public FileOps {
 public:
  // Always a new file of our own: whatever lies at the path (a temp file a crash left, a link, a
  // file someone else made) is removed, never written through.
  Io<std::unique_ptr<WritableFile>> create_truncate(const std::filesystem::path& path) override {
    auto fd = open_file(path, O_WRONLY | O_CREAT | O_EXCL);
    // O_EXCL reports an existing entry, links included, as EEXIST. The entry is unlinked and the
    // open tried once more; if unlink fails, as for a folder, the first EEXIST is what the caller
    // gets.
    if (!fd.ok() && fd.status.error == EEXIST && ::unlink(path.c_str()) == 0) {
      fd = open_file(path, O_WRONLY | O_CREAT | O_EXCL);
    }
    if (!fd.ok()) return {nullptr, fd.status};
    return {std::make_unique<PosixWritable>(fd.value), {}};
  }

  Io<std::unique_ptr<WritableFile>> open_append(const std::filesystem::path& path) override {
    // O_APPEND moves to the current end of file at each write, so no seek is needed first.
    auto fd = open_file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!fd.ok()) return {nullptr, fd.status};
    return {std::make_unique<PosixWritable>(fd.value), {}};
  }

  Io<std::unique_ptr<ReadableFile>> open_read(const std::filesystem::path& path) override {
    auto fd = open_file(path, O_RDONLY);
    if (!fd.ok()) return {nullptr, fd.status};
    return {std::make_unique<PosixReadable>(fd.value), {}};
  }

  IoStatus rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    // Replaces an existing target file in one step, but only within one file system; across two it
    // fails with EXDEV.
    return ::rename(from.c_str(), to.c_str()) == 0 ? IoStatus{} : last_error();
  }

  IoStatus remove(const std::filesystem::path& path) override {
    return ::unlink(path.c_str()) == 0 ? IoStatus{} : last_error();
  }

  // Flushes the folder's own entries: syncing a file does not by itself make a new name or a
  // rename in the folder durable.
  IoStatus sync_dir(const std::filesystem::path& folder) override {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return last_error();
    Descriptor owned(fd);
    // The error is read before `owned` is destroyed, so the close in its destructor cannot change
    // the result.
    if (::fsync(fd) != 0) return last_error();
    return owned.reset();
  }

  IoStatus create_dirs(const std::filesystem::path& folder) override {
    // The error_code overload reports system failures without throwing; a folder that already
    // exists counts as success.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return IoStatus{error ? error.value() : 0};
  }

  Io<FileInfo> stat(const std::filesystem::path& path) override {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return {{}, last_error()};
    return {{type_of(info.st_mode), static_cast<std::uint64_t>(info.st_size)}, {}};
  }

  Io<FileInfo> stat_follow(const std::filesystem::path& path) override {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {{}, last_error()};
    return {{type_of(info.st_mode), static_cast<std::uint64_t>(info.st_size)}, {}};
  }

  Io<std::vector<DirEntry>> list(const std::filesystem::path& folder) override {
    DIR* handle = ::opendir(folder.c_str());
    if (handle == nullptr) return {{}, last_error()};
    std::vector<DirEntry> entries;
    for (;;) {
      // readdir returns null both at the end and on failure; only an errno cleared beforehand
      // tells the two apart.
      errno = 0;
      const dirent* entry = ::readdir(handle);
      if (entry == nullptr) {
        // Saved first because closedir may change errno. On failure the entries gathered so far go
        // back along with the error.
        const int error = errno;
        ::closedir(handle);
        if (error != 0) return {std::move(entries), IoStatus{error}};
        return {std::move(entries), {}};
      }
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      DirEntry item{name, EntryType::other, true, {}};
      struct stat info {};
      // Looks the name up relative to the open folder. An entry deleted since readdir stays in the
      // list, marked unreadable with its error, and does not end the listing.
      if (::fstatat(::dirfd(handle), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        item.readable = false;
        item.status = last_error();
      } else {
        item.type = type_of(info.st_mode);
      }
      entries.push_back(std::move(item));
    }
  }
};

std::atomic<FileOps*> installed{nullptr};

}  // namespace

FileOps& posix_file_ops() {
  static PosixFileOps ops;
  return ops;
}

FileOps& file_ops() {
  // Acquire pairs with the release in set_file_ops, so a thread that sees the pointer also sees
  // the object as it was built.
  FileOps* ops = installed.load(std::memory_order_acquire);
  return ops != nullptr ? *ops : posix_file_ops();
}

void set_file_ops(FileOps* ops) { installed.store(ops, std::memory_order_release); }

}  // namespace lv::store
