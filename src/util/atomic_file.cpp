/*
 * Replaces and reads whole files, passing failures up as the system's error text. New bytes are
 * flushed to a temp file before it takes the target's name, so readers opening the target find the
 * old content or the new. A process-wide counter keeps the temp names of concurrent calls apart.
 */
#include "util/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace lv {

std::string system_error_text(int error_number) { return std::generic_category().message(error_number); }

namespace {

// One call may accept only part of the bytes, so the loop goes on with the rest.
Status write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail(system_error_text(errno));
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

// Best effort: the rename has already happened, so a failure here is not reported. An empty folder
// means a bare file name, hence ".".
void sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::atomic<unsigned long long> temp_sequence{0};

}  // namespace

Status write_file_atomic(const std::filesystem::path& target, std::string_view bytes, unsigned mode) {
  // Beside the target because rename cannot cross file systems. For "a.json" in process 42 the
  // first name is "a.json.tmp-42-0".
  const auto temp = target.parent_path() /
                    (target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                     std::to_string(temp_sequence.fetch_add(1)));
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
  // The umask may have narrowed the mode given to open: 0644 under umask 077 creates 0600.
  if (fd >= 0) ::fchmod(fd, mode);
  if (fd < 0) return fail(system_error_text(errno));
  Status written = write_all(fd, bytes);
  if (written && ::fsync(fd) != 0) written = fail(system_error_text(errno));
  if (::close(fd) != 0 && written) written = fail(system_error_text(errno));
  if (!written) {
    ::unlink(temp.c_str());
    return written;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    // Saved first, as unlink may overwrite errno.
    const int error_number = errno;
    ::unlink(temp.c_str());
    return fail(system_error_text(error_number));
  }
  sync_folder(target.parent_path());
  return {};
}

Result<std::string> read_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(system_error_text(errno));
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error_number = errno;
      ::close(fd);
      return fail(system_error_text(error_number));
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return bytes;
}

}  // namespace lv
