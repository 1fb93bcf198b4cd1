#pragma once
// The transport to the Discord client: its local IPC sockets and the frames spoken on them.
// A frame is a little-endian u32 opcode, a little-endian u32 payload length and UTF-8 JSON.
// Everything here blocks; only the presence worker calls it.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace lv::discord {

inline constexpr std::uint32_t OPCODE_HANDSHAKE = 0;
inline constexpr std::uint32_t OPCODE_FRAME = 1;
inline constexpr std::uint32_t MAX_IPC_FRAME_BYTES = 65536;
inline constexpr int DISCORD_IPC_SOCKET_COUNT = 10;
// Reads and writes that wait longer than this drop the connection, so a Discord client that
// stopped answering cannot hold the presence worker for good.
inline constexpr std::chrono::milliseconds DEFAULT_IPC_TIMEOUT{3000};

// One open socket. Any failed read or write marks it broken: the stream may then sit in the
// middle of a frame and must not be used for another request.
class IpcConnection {
 public:
  explicit IpcConnection(int fd) : fd_(fd) {}
  ~IpcConnection();
  IpcConnection(IpcConnection&& other) noexcept;
  IpcConnection& operator=(IpcConnection&& other) noexcept;
  IpcConnection(const IpcConnection&) = delete;
  IpcConnection& operator=(const IpcConnection&) = delete;

  int fd() const { return fd_; }
  bool usable() const { return fd_ >= 0 && !broken_; }
  void mark_broken() { broken_ = true; }

 private:
  int fd_ = -1;
  bool broken_ = false;
};

struct IpcFrame {
  std::uint32_t opcode = 0;
  std::string text;
};

// The folders searched for "discord-ipc-N", in order: $XDG_RUNTIME_DIR, $TMPDIR, $TMP, $TEMP
// and /tmp (unset or empty variables skipped, repeats dropped), each followed by the sandboxed
// clients' sub-folders app/com.discordapp.Discord and snap.discord.
std::vector<std::filesystem::path> discord_socket_folders();

// The first socket that accepts, trying discord-ipc-0 to discord-ipc-9 in each folder in turn.
// Sockets owned by another user are passed over. None when Discord is not running.
std::optional<IpcConnection> connect_discord_ipc();

Result<IpcFrame> read_ipc_frame(IpcConnection& connection);
Status write_ipc_frame(IpcConnection& connection, std::uint32_t opcode, std::string_view text);

// Invalid UTF-8 sequences become U+FFFD, one per maximal invalid subpart.
std::string decode_utf8_lossy(std::string_view bytes);

// Sets the read/write timeout on a socket that was opened elsewhere (tests use socket pairs).
void apply_ipc_timeouts(int fd);

void set_ipc_timeout_for_tests(std::chrono::milliseconds timeout);
// Replaces the last folder (/tmp) so tests never meet a real Discord on the machine.
void set_fallback_folder_for_tests(std::optional<std::filesystem::path> folder);

}  // namespace lv::discord
