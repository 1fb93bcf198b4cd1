#pragma once
// A Discord desktop client as far as Rich Presence goes: listens on a Unix socket, reads frames
// (u32 LE opcode, u32 LE length, UTF-8 JSON), answers the handshake with a READY dispatch (or a
// CLOSE frame when it is malformed) and SET_ACTIVITY with its nonce echoed, and records every
// frame. It can refuse custom images, stall a reply, send an oversized frame or hang up, to show
// how the client copes.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace lv::fakes {

struct RecordedFrame {
  int connection = 0;  // 1 for the first connection accepted, 2 for the next...
  std::uint32_t opcode = 0;
  std::string text;
};

class FakeDiscord {
 public:
  // Listens on `socket_path` (its folder must exist). Null when the socket cannot be made.
  static std::unique_ptr<FakeDiscord> start(const std::filesystem::path& socket_path);
  ~FakeDiscord();
  FakeDiscord(const FakeDiscord&) = delete;
  FakeDiscord& operator=(const FakeDiscord&) = delete;

  // Answer activities whose large image is not an asset key ("lumenvault_logo") with an ERROR.
  void refuse_custom_images(bool refuse);
  // Read the next SET_ACTIVITY and never answer it; the client has to give up on its own.
  void stall_next_activity_reply();
  // Answer the next SET_ACTIVITY with a frame announcing `length` payload bytes.
  void oversize_next_activity_reply(std::uint32_t length);
  // Hang up on every open connection, as Discord does when it quits or restarts.
  void close_connections();

  std::vector<RecordedFrame> frames() const;
  std::vector<nlohmann::json> activity_requests() const;  // parsed SET_ACTIVITY frames, in order
  int connections_accepted() const;
  // What the user would see: the activity set on a connection that is still open, or null.
  nlohmann::json visible_activity() const;
  // Waits until `ready` holds (checked under the fake's lock) or the limit passes.
  bool wait_until(const std::function<bool(const FakeDiscord&)>& ready, std::chrono::milliseconds limit) const;

 private:
  FakeDiscord() = default;
  void accept_loop();
  void serve(int connection_id, int fd);
  void connection_ended(int connection_id, int fd);

  int listen_fd_ = -1;
  int wake_pipe_[2] = {-1, -1};
  std::filesystem::path path_;
  std::thread acceptor_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;
  std::vector<std::thread> servers_;
  std::vector<int> open_fds_;
  std::vector<RecordedFrame> frames_;
  int accepted_ = 0;
  bool refuse_custom_images_ = false;
  int stall_next_ = 0;
  std::uint32_t oversize_next_ = 0;
  nlohmann::json visible_ = nullptr;
  int visible_owner_ = 0;
};

}  // namespace lv::fakes
