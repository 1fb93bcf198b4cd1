#include "lcu/own_lockfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>

#include "lcu/lockfile.h"
#include "lcu/testing.h"
#include "util/utf8.h"

namespace lv::lcu {
namespace {

// A lockfile is one short line; anything longer is no lockfile and is not read to its end.
constexpr std::size_t LOCKFILE_MAX_BYTES = 4096;

std::mutex own_user_mutex;
std::optional<uid_t> own_user_override;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// O_NONBLOCK keeps a FIFO left in the file's place from holding the open; the type is checked on
// the opened file itself, so nothing can swap the file between the check and the read.
std::optional<std::string> read_own_regular_file(const std::filesystem::path& path) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != own_user()) return std::nullopt;
  std::string bytes;
  char buffer[1024];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > LOCKFILE_MAX_BYTES) return std::nullopt;
  }
}

}  // namespace

uid_t own_user() {
  std::lock_guard<std::mutex> lock(own_user_mutex);
  return own_user_override.value_or(::geteuid());
}

std::optional<LcuCredentials> read_own_lockfile(const std::filesystem::path& path) {
  const auto content = read_own_regular_file(path);
  if (!content || !utf8::is_valid(*content)) return std::nullopt;
  // A pair whose port can never be sent is no candidate.
  auto pair = parse_lockfile(*content);
  if (!pair || !is_valid_lcu_port(pair->port)) return std::nullopt;
  return pair;
}

namespace testing {

void set_own_user(std::optional<uid_t> user) {
  std::lock_guard<std::mutex> lock(own_user_mutex);
  own_user_override = user;
}

}  // namespace testing

}  // namespace lv::lcu
