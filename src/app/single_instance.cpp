/*
 * Keeps one instance per key with a file lock and lets later launches pass their arguments to it
 * over a Unix socket. The process that wins the lock binds the socket beside it; one that loses
 * connects, sends its launch as JSON, closes its sending side and waits for the answer "1". In the
 * holder, serve starts one thread that polls the listening socket and the connected peers together
 * and passes each complete message to the callback. stop ends that thread, then gives up the
 * socket and last the lock.
 */
#include "app/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "util/atomic_file.h"
#include "util/env.h"
#include "util/paths.h"

namespace lv::app {
namespace fs = std::filesystem;

namespace {

// Limits both directions: the launch read by the holder and the answer read by the later launch.
constexpr std::size_t MAX_MESSAGE_BYTES = 64 * 1024;
// Bounds a single wait for readiness, not a whole exchange; each new piece of data starts it
// again.
constexpr int IO_TIMEOUT_MS = 3000;
constexpr std::size_t MAX_PENDING_PEERS = 32;
// The whole message of a launch, however it trickles in.
constexpr auto PEER_DEADLINE = std::chrono::seconds(2);

// With no peers, -1 lets poll sleep until the listening socket stirs. Otherwise this is the time
// to the nearest deadline, rounded up: 1.2 ms left gives 2, where 1 would wake the loop too early
// and make it spin. A deadline already past gives 0.
int poll_timeout_ms(const auto& peers) {
  if (peers.empty()) return -1;
  auto first = peers.front().deadline;
  for (const auto& peer : peers) first = std::min(first, peer.deadline);
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(first - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

// Owns one descriptor and closes it at the end of the scope; release passes the ownership on and
// leaves -1 behind.
struct Fd {
  int fd = -1;
  explicit Fd(int value = -1) : fd(value) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int release() { return std::exchange(fd, -1); }
};

Result<sockaddr_un> socket_address(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string text = path.string();
  // The comparison leaves room for the terminating zero: with Linux's 108-byte sun_path the
  // longest path accepted is 107 bytes.
  if (text.size() >= sizeof(address.sun_path)) return fail("single-instance socket path is too long: " + text);
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  return address;
}

// A signal restarts the wait with the full timeout. True also covers a hang-up or socket error,
// which the caller's next send or recv then reports.
bool wait_ready(int fd, short events, int timeout_ms) {
  pollfd entry{fd, events, 0};
  for (;;) {
    const int ready = ::poll(&entry, 1, timeout_ms);
    if (ready < 0 && errno == EINTR) continue;
    return ready > 0;
  }
}

bool send_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    if (!wait_ready(fd, POLLOUT, IO_TIMEOUT_MS)) return false;
    // MSG_NOSIGNAL turns a write to a closed peer into an error; without it SIGPIPE would by
    // default end the process.
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// Reads until the peer closes its side, within the size and time limits.
std::optional<std::string> receive_all(int fd) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    if (!wait_ready(fd, POLLIN, IO_TIMEOUT_MS)) return std::nullopt;
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > MAX_MESSAGE_BYTES) return std::nullopt;
  }
}

std::string encode_launch(const SecondLaunch& launch) {
  nlohmann::json message = {{"args", launch.arguments}, {"cwd", launch.working_folder}};
  // Arguments and paths are raw bytes and need not be UTF-8. Invalid bytes are replaced, where the
  // library's default handler would throw.
  return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Parses without exceptions. A damaged message gives an empty launch and arguments that are not
// strings are dropped, so the callback still runs and can raise the window.
SecondLaunch decode_launch(const std::string& bytes) {
  SecondLaunch launch;
  const auto message = nlohmann::json::parse(bytes, nullptr, false);
  if (!message.is_object()) return launch;
  if (auto args = message.find("args"); args != message.end() && args->is_array()) {
    for (const auto& arg : *args) {
      if (arg.is_string()) launch.arguments.push_back(arg.get<std::string>());
    }
  }
  if (auto cwd = message.find("cwd"); cwd != message.end() && cwd->is_string()) launch.working_folder = *cwd;
  return launch;
}

// Connects to the holder and hands the launch over; true once the holder confirmed receipt.
bool hand_over(const sockaddr_un& address, const SecondLaunch& launch) {
  Fd socket_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (socket_fd.fd < 0) return false;
  // Fails while the holder has the lock but does not listen yet; acquire_single_instance then
  // tries again.
  if (::connect(socket_fd.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return false;
  if (!send_all(socket_fd.fd, encode_launch(launch))) return false;
  ::shutdown(socket_fd.fd, SHUT_WR);
  // The half-close above marks the end of the message, since no length is sent. Without it the
  // holder would keep waiting for more and drop the peer at its deadline.
  const auto answer = receive_all(socket_fd.fd);
  return answer && *answer == "1";
}

// The kernel recorded these credentials when the peer connected; nothing in the message is
// consulted.
bool peer_is_this_user(int fd) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
  return credentials.uid == ::geteuid();
}

std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

// A peer whose message is still coming; its descriptor closes with it.
struct InstanceLock::PendingPeer {
  int fd = -1;
  std::string bytes;
  std::chrono::steady_clock::time_point deadline;
  bool done = false;

  PendingPeer(int value, std::chrono::steady_clock::time_point until) : fd(value), deadline(until) {}
  PendingPeer(PendingPeer&& other) noexcept
      : fd(std::exchange(other.fd, -1)), bytes(std::move(other.bytes)), deadline(other.deadline), done(other.done) {}
  // Swapping the descriptor leaves the old one to the other object's destructor, so neither is
  // leaked nor closed twice. erase_if relies on this when it moves the remaining peers down.
  PendingPeer& operator=(PendingPeer&& other) noexcept {
    std::swap(fd, other.fd);
    bytes = std::move(other.bytes);
    deadline = other.deadline;
    done = other.done;
    return *this;
  }
  ~PendingPeer() {
    if (fd >= 0) ::close(fd);
  }
};

using Acquired = std::variant<std::unique_ptr<InstanceLock>, HandedOver>;

struct InstanceAcquirer {
  // Both descriptors now belong to the lock, whose stop closes them.
  static std::unique_ptr<InstanceLock> make(int lock_fd, int listen_fd, fs::path socket_path) {
    return std::unique_ptr<InstanceLock>(new InstanceLock(lock_fd, listen_fd, std::move(socket_path)));
  }
};

Result<fs::path> instance_runtime_folder() {
  if (auto runtime = env::get("XDG_RUNTIME_DIR"); runtime && !runtime->empty()) return fs::path(*runtime);
  // No per-user runtime folder: a folder of our own in the shared temp folder, refused when
  // someone else made it first.
  const fs::path folder = paths::temp_folder() / ("lumenvault-runtime-" + std::to_string(::geteuid()));
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return fail("single-instance folder create failed: " + system_error_text(errno));
  }
  struct stat info {};
  // lstat makes a symbolic link under this name fail the folder test below instead of being
  // followed. An existing folder passed the mkdir step, so its type, owner and rights are checked
  // here.
  if (::lstat(folder.c_str(), &info) != 0) return fail("single-instance folder unavailable: " + system_error_text(errno));
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
    return fail("single-instance folder " + folder.string() + " is not a private folder of this user");
  }
  return folder;
}

// Normalizing makes /a/./b and /a/b share a key, though symbolic links are not resolved. Launches
// meet only if they compute the same key, so changing its form would keep a new build from finding
// an older one still running.
std::string instance_key(const fs::path& data_folder) {
  // Sixteen hex digits for 64 bits, and the terminating zero.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(data_folder.lexically_normal().string())));
  return "lumenvault-" + std::to_string(::geteuid()) + "-" + hash;
}

bool hand_over_to(const fs::path& socket_path, const SecondLaunch& launch) {
  auto address = socket_address(socket_path);
  return address && hand_over(*address, launch);
}

Result<std::variant<std::unique_ptr<InstanceLock>, HandedOver>> acquire_single_instance(
    const fs::path& runtime_folder, const std::string& key, const SecondLaunch& launch,
    std::chrono::milliseconds patience) {
  const fs::path lock_path = runtime_folder / (key + ".lock");
  const fs::path socket_path = runtime_folder / (key + ".sock");
  auto address = socket_address(socket_path);
  if (!address) return std::move(address).take_error();
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    // The lock file is left in place on purpose of the lock: if it were unlinked, two processes
    // could each lock a different file of the same name. O_CLOEXEC keeps programs started later
    // from inheriting the descriptor and holding the lock after this process ends.
    Fd lock_fd(::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (lock_fd.fd < 0) return fail("single-instance lock open failed: " + system_error_text(errno));
    // The kernel drops this lock when its holder dies, so a leftover file does not block a start.
    if (::flock(lock_fd.fd, LOCK_EX | LOCK_NB) == 0) {
      // The holder of the lock owns the socket name: a file left by a holder that died goes.
      ::unlink(socket_path.c_str());
      Fd listen_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
      if (listen_fd.fd < 0) return fail("single-instance socket failed: " + system_error_text(errno));
      // The rights are set before listen, so no connection is accepted under wider ones.
      if (::bind(listen_fd.fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
          ::chmod(socket_path.c_str(), 0600) != 0 || ::listen(listen_fd.fd, 16) != 0) {
        return fail("single-instance socket failed: " + system_error_text(errno));
      }
      return Acquired(InstanceAcquirer::make(lock_fd.release(), listen_fd.release(), socket_path));
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return fail("single-instance lock failed: " + system_error_text(errno));
    // Tried before the deadline is checked, so even zero patience makes one attempt. If the holder
    // exits meanwhile, a later round takes the lock instead. Patience is tested only between
    // attempts, so a slow hand-over can run past it.
    if (hand_over(*address, launch)) return Acquired(HandedOver{});
    if (std::chrono::steady_clock::now() >= deadline) {
      return fail("another Lumenvault instance holds " + lock_path.string() + " but does not answer");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

InstanceLock::InstanceLock(int lock_fd, int listen_fd, fs::path socket_path)
    : lock_fd_(lock_fd), listen_fd_(listen_fd), socket_path_(std::move(socket_path)) {}

InstanceLock::~InstanceLock() { stop(); }

void InstanceLock::serve(std::function<void(SecondLaunch)> on_second_launch) {
  // A second call while serving, or a call after stop, does nothing.
  if (acceptor_.joinable() || listen_fd_ < 0) return;
  // Stored before the thread starts, because accept_loop reads it without a lock.
  on_second_launch_ = std::move(on_second_launch);
  acceptor_ = std::thread([this] {
    ::pthread_setname_np(::pthread_self(), "lv-instance");
    accept_loop();
  });
}

void InstanceLock::accept_loop() {
  // Every peer is read at once beside the others, each within one deadline for its whole
  // message, so a slow or silent stranger never holds up a real launch.
  std::vector<PendingPeer> peers;
  while (!stopping_.load()) {
    // Entry 0 is the listening socket and entry i + 1 belongs to peers[i]. That pairing holds for
    // the round because peers are only appended until the erase at its end.
    std::vector<pollfd> entries{{listen_fd_, POLLIN, 0}};
    for (const auto& peer : peers) entries.push_back({peer.fd, POLLIN, 0});
    const int ready = ::poll(entries.data(), entries.size(), poll_timeout_ms(peers));
    if (ready < 0 && errno != EINTR) return;
    // Only the peers that were polled; one accepted below waits for the next round.
    for (std::size_t i = 0; ready > 0 && i + 1 < entries.size(); ++i) {
      // Hang-ups and errors count as events too, so that recv can report them and the peer gets
      // dropped.
      if (entries[i + 1].revents != 0) read_peer(peers[i]);
    }
    if (ready > 0 && entries[0].revents != 0 && !accept_peer(peers)) return;
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(peers, [now](const PendingPeer& peer) { return peer.done || now >= peer.deadline; });
  }
}

// False ends accept_loop. A refused peer is closed without an answer, so its hand_over fails and
// acquire_single_instance retries while patience lasts.
bool InstanceLock::accept_peer(std::vector<PendingPeer>& peers) {
  Fd peer(::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
  if (peer.fd < 0) return errno == EINTR || errno == ECONNABORTED || errno == EAGAIN;  // else shut down
  // Only this user's own launches may raise the window.
  if (!peer_is_this_user(peer.fd) || peers.size() >= MAX_PENDING_PEERS) return true;
  // The deadline is fixed here and later bytes do not extend it.
  peers.emplace_back(peer.release(), std::chrono::steady_clock::now() + PEER_DEADLINE);
  return true;
}

void InstanceLock::read_peer(PendingPeer& peer) {
  char buffer[4096];
  // One read per round gives the other peers their turn; the socket is non-blocking, so a false
  // wake-up returns EAGAIN and the peer stays.
  const ssize_t got = ::recv(peer.fd, buffer, sizeof buffer, 0);
  if (got < 0) {
    peer.done = errno != EINTR && errno != EAGAIN;
    return;
  }
  if (got > 0) {
    peer.bytes.append(buffer, static_cast<std::size_t>(got));
    // A message over the limit is dropped with neither answer nor callback.
    peer.done = peer.bytes.size() > MAX_MESSAGE_BYTES;
    return;
  }
  // Zero bytes mean the sender closed its side, so the message is complete. The answer goes out
  // before the callback to let the launching process finish early, and the callback runs even if
  // that answer cannot be sent.
  peer.done = true;
  send_all(peer.fd, "1");
  if (on_second_launch_) on_second_launch_(decode_launch(peer.bytes));
}

void InstanceLock::stop() {
  stopping_.store(true);
  // Wakes the thread out of poll; it then sees the flag or a failed accept and returns. The
  // descriptor is closed only after the join, since its number could otherwise be reused while the
  // thread still polls it.
  if (listen_fd_ >= 0) ::shutdown(listen_fd_, SHUT_RDWR);
  // A thread cannot join itself, so a call from inside the callback skips the join.
  if (acceptor_.joinable() && acceptor_.get_id() != std::this_thread::get_id()) acceptor_.join();
  if (listen_fd_ >= 0) {
    ::close(listen_fd_);
    // The -1 makes a repeated stop harmless, such as the destructor's after run's own call.
    listen_fd_ = -1;
    ::unlink(socket_path_.c_str());
  }
  // The lock goes last: released earlier, a new instance could bind its socket and the unlink
  // above would delete that one.
  if (lock_fd_ >= 0) {
    ::close(lock_fd_);
    lock_fd_ = -1;
  }
}

}  // namespace lv::app
