/*
 * Finds Discord's Unix socket, connects to it and carries frames over it. connect_discord_ipc
 * tries folders and socket numbers in turn and returns the first connection whose peer runs as the
 * same user; the IpcConnection owns the descriptor from then on. A frame is an 8-byte header,
 * opcode and then length as little-endian 32-bit numbers, followed by the text. A failed read or
 * write marks the connection broken, because the stream may then stand in the middle of a frame.
 */
#include "discord/ipc_socket.h"
#include "util/utf8.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include "util/atomic_file.h"
#include "util/env.h"

namespace lv::discord {
namespace {

// In milliseconds, for sending and receiving alike. It is read when a socket is set up, so a
// change does not reach sockets already open.
std::atomic<std::int64_t> ipc_timeout_ms{DEFAULT_IPC_TIMEOUT.count()};

struct FallbackFolder {
  std::mutex mutex;
  std::optional<std::filesystem::path> override_path;
};
FallbackFolder& fallback_folder() {
  // Never destroyed, so a thread still running at process exit finds a valid mutex.
  static auto* instance = new FallbackFolder();
  return *instance;
}

std::filesystem::path last_folder() {
  auto& fallback = fallback_folder();
  std::lock_guard<std::mutex> lock(fallback.mutex);
  return fallback.override_path.value_or("/tmp");
}

std::string errno_text(int error) { return system_error_text(error); }

// Lowest byte first: 258, or 0x0102, goes out as 02 01 00 00.
void put_u32_le(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::uint32_t get_u32_le(const unsigned char* bytes) {
  // Widened before shifting: a plain byte becomes a signed int, and one of 0x80 or more shifted by
  // 24 would run into the sign bit.
  return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
         (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// A stream may deliver a frame in pieces, so recv repeats until count bytes are there. The timeout
// applies to each recv, so a slow frame can take longer in total. Marking the connection broken is
// left to read_ipc_frame.
Status read_exact(IpcConnection& connection, unsigned char* into, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::recv(connection.fd(), into + done, count - done, 0);
    if (got > 0) {
      done += static_cast<std::size_t>(got);
      continue;
    }
    // Zero from recv means the peer has closed its side.
    if (got == 0) return fail("end of stream before the frame was complete");
    if (errno == EINTR) continue;
    // This is how an expired SO_RCVTIMEO shows itself on a blocking socket.
    if (errno == EAGAIN || errno == EWOULDBLOCK) return fail("read timed out");
    return fail(errno_text(errno));
  }
  return {};
}

// Any failure gives nullopt, so the search goes on to the next path. Once the socket is wrapped,
// the early returns close it through the destructor.
std::optional<IpcConnection> try_connect(const std::filesystem::path& path) {
  const std::string text = path.string();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The array must also hold the closing zero byte, so a path exactly as long as the array is
  // refused rather than cut short.
  if (text.size() >= sizeof(address.sun_path)) return std::nullopt;
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);

  IpcConnection connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (connection.fd() < 0) return std::nullopt;
  // Set before connect: a listener with a full backlog makes connect wait for the send timeout.
  apply_ipc_timeouts(connection.fd());
  if (::connect(connection.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    return std::nullopt;
  }
  // /tmp is shared by every user: only a Discord running as this user hears our presence.
  ucred peer{};
  socklen_t peer_size = sizeof(peer);
  // The kernel supplies the peer's user id. A failed query counts like a different user, and the
  // connection closes before any frame is sent.
  if (::getsockopt(connection.fd(), SOL_SOCKET, SO_PEERCRED, &peer, &peer_size) != 0 || peer.uid != ::geteuid()) {
    return std::nullopt;
  }
  return connection;
}


}  // namespace

IpcConnection::~IpcConnection() {
  if (fd_ >= 0) ::close(fd_);
}

// The source is left with -1, so just one of the two objects closes the descriptor.
IpcConnection::IpcConnection(IpcConnection&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), broken_(other.broken_) {}

IpcConnection& IpcConnection::operator=(IpcConnection&& other) noexcept {
  // Without this test, assigning an object to itself would close the descriptor it is meant to
  // keep.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    broken_ = other.broken_;
  }
  return *this;
}

// The order is the search order: folders from the environment first, the fallback last, each
// followed by its two subfolders. A folder named twice keeps its first place.
std::vector<std::filesystem::path> discord_socket_folders() {
  std::vector<std::filesystem::path> bases;
  for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"}) {
    if (auto value = env::get(name); value && !value->empty()) bases.emplace_back(*value);
  }
  bases.push_back(last_folder());

  std::vector<std::filesystem::path> folders;
  const auto add = [&](const std::filesystem::path& folder) {
    auto normal = folder.lexically_normal();
    // "/run/user/1000/" ends in an empty file name; taking the parent drops the slash, so it
    // equals "/run/user/1000" and is not searched twice. The root has no relative part and stays
    // as it is.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    if (std::find(folders.begin(), folders.end(), normal) == folders.end()) folders.push_back(normal);
  };
  for (const auto& base : bases) {
    add(base);
    // Flatpak and snap builds of Discord put their socket one level down.
    add(base / "app" / "com.discordapp.Discord");
    add(base / "snap.discord");
  }
  return folders;
}

std::optional<IpcConnection> connect_discord_ipc() {
  for (const auto& folder : discord_socket_folders()) {
    // All numbers in one folder are tried before the next folder, so an earlier folder wins over a
    // lower number.
    for (int n = 0; n < DISCORD_IPC_SOCKET_COUNT; ++n) {
      if (auto connection = try_connect(folder / ("discord-ipc-" + std::to_string(n)))) return connection;
    }
  }
  return std::nullopt;
}

void apply_ipc_timeouts(int fd) {
  const std::int64_t ms = ipc_timeout_ms.load();
  timeval limit{};
  // 1500 ms becomes 1 s and 500000 µs. A total of zero would mean no time limit to the socket.
  limit.tv_sec = static_cast<time_t>(ms / 1000);
  limit.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
}

Result<IpcFrame> read_ipc_frame(IpcConnection& connection) {
  auto broken = [&](Error error) -> Result<IpcFrame> {
    connection.mark_broken();
    return error;
  };
  unsigned char header[8];
  if (auto status = read_exact(connection, header, sizeof(header)); !status) return broken(std::move(status).take_error());
  const std::uint32_t opcode = get_u32_le(header);
  const std::uint32_t length = get_u32_le(header + 4);
  // Checked before the buffer is allocated, so a wrong length cannot claim up to 4 GiB. The
  // payload stays unread, hence the broken mark.
  if (length > MAX_IPC_FRAME_BYTES) return broken(fail("frame too large"));
  std::string payload(length, '\0');
  // A frame without text is valid and gives an empty payload.
  if (length > 0) {
    if (auto status = read_exact(connection, reinterpret_cast<unsigned char*>(payload.data()), length); !status) {
      return broken(std::move(status).take_error());
    }
  }
  return IpcFrame{opcode, decode_utf8_lossy(payload)};
}

Status write_ipc_frame(IpcConnection& connection, std::uint32_t opcode, std::string_view text) {
  std::string bytes;
  // Header and text share one buffer, so a single loop handles partial sends of either.
  bytes.reserve(8 + text.size());
  put_u32_le(bytes, opcode);
  put_u32_le(bytes, static_cast<std::uint32_t>(text.size()));
  bytes.append(text);

  std::size_t done = 0;
  while (done < bytes.size()) {
    // MSG_NOSIGNAL: a Discord that went away must cost an error, not a SIGPIPE.
    const ssize_t sent = ::send(connection.fd(), bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (sent > 0) {
      done += static_cast<std::size_t>(sent);
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    // Part of the frame may already be out, and the peer would read a following frame as the rest
    // of this one.
    connection.mark_broken();
    if (sent == 0) return fail("failed to write whole buffer");
    if (errno == EAGAIN || errno == EWOULDBLOCK) return fail("write timed out");
    return fail(errno_text(errno));
  }
  return {};
}

std::string decode_utf8_lossy(std::string_view bytes) { return utf8::replace_invalid(bytes); }

void set_ipc_timeout_for_tests(std::chrono::milliseconds timeout) { ipc_timeout_ms.store(timeout.count()); }

void set_fallback_folder_for_tests(std::optional<std::filesystem::path> folder) {
  auto& fallback = fallback_folder();
  std::lock_guard<std::mutex> lock(fallback.mutex);
  fallback.override_path = std::move(folder);
}

}  // namespace lv::discord
