/*
 * One thread accepts connections on a Unix socket, and each connection gets a thread of its own
 * that reads a frame, records it, chooses the reply and sends it. A single mutex guards the
 * recorded frames, the visible activity, the open descriptors and the scripted failures. Changes
 * to the recorded state signal changed_, which lets wait_until() look again early. The destructor
 * shuts the sockets down, wakes the acceptor through a pipe and joins the threads before it closes
 * the listening socket.
 */
#include "fakes/discord/fake_discord.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace lv::fakes {
namespace {

using Json = nlohmann::json;

// A stream socket may deliver a frame in pieces, so this loops until the count is reached. A peer
// that hangs up makes recv() return 0, which gives false just as an error does.
bool read_exact(int fd, char* into, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::recv(fd, into + done, count - done, 0);
    if (got > 0) done += static_cast<std::size_t>(got);
    else if (got < 0 && errno == EINTR) continue;
    else return false;
  }
  return true;
}

void write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error; without it SIGPIPE would end the
    // test process.
    const ssize_t sent = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (sent > 0) done += static_cast<std::size_t>(sent);
    else if (sent < 0 && errno == EINTR) continue;
    else return;
  }
}

std::string header(std::uint32_t opcode, std::uint32_t length) {
  std::string out;
  for (std::uint32_t value : {opcode, length}) {
    // The lowest byte goes first whatever the host's byte order: a length of 300 becomes 2C 01 00
    // 00.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
  return out;
}

void write_frame(int fd, std::uint32_t opcode, const std::string& text) {
  write_all(fd, header(opcode, static_cast<std::uint32_t>(text.size())) + text);
}

std::string ready_dispatch() {
  Json ready = {{"cmd", "DISPATCH"},
                {"data",
                 {{"v", 1},
                  {"config", {{"cdn_host", "cdn.discordapp.com"}, {"api_endpoint", "//discord.com/api"}, {"environment", "production"}}},
                  {"user", {{"id", "100000000000000001"}, {"username", "tester"}, {"discriminator", "0"}, {"avatar", nullptr}}}}},
                {"evt", "READY"},
                {"nonce", nullptr}};
  return ready.dump();
}

std::string activity_error(const Json& nonce, const std::string& message) {
  return Json{{"cmd", "SET_ACTIVITY"}, {"data", {{"code", 4000}, {"message", message}}}, {"evt", "ERROR"}, {"nonce", nonce}}
      .dump();
}

bool valid_handshake(const std::string& payload) {
  // With the last argument false, bad JSON gives a discarded value in place of an exception. The
  // object test has to precede value(), which throws on other types.
  const Json handshake = Json::parse(payload, nullptr, false);
  if (handshake.is_discarded() || !handshake.is_object() || handshake.value("v", 0) != 1) return false;
  const auto id = handshake.find("client_id");
  if (id == handshake.end() || !id->is_string()) return false;
  const std::string text = id->get<std::string>();
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// JavaScript string length, which is what Discord checks.
std::size_t utf16_length(const std::string& text) {
  std::size_t units = 0;
  for (const unsigned char byte : text) {
    // Continuation bytes are skipped, and a lead byte from F0 up counts twice because its
    // character needs a surrogate pair in UTF-16. So C3 A9 gives 1 unit and F0 9F 98 80 gives 2.
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

}  // namespace

std::unique_ptr<FakeDiscord> FakeDiscord::start(const std::filesystem::path& socket_path) {
  std::unique_ptr<FakeDiscord> fake(new FakeDiscord());
  fake->path_ = socket_path;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string text = socket_path.string();
  // A path that fills sun_path completely is refused too, as the terminating zero copied below
  // needs a byte.
  if (text.size() >= sizeof(address.sun_path)) return nullptr;
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  fake->listen_fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fake->listen_fd_ < 0) return nullptr;
  if (::bind(fake->listen_fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(fake->listen_fd_, 16) != 0 || ::pipe2(fake->wake_pipe_, O_CLOEXEC) != 0) {
    return nullptr;
  }
  // The thread starts last, when the socket and the pipe it polls both exist.
  fake->acceptor_ = std::thread([raw = fake.get()] { raw->accept_loop(); });
  return fake;
}

FakeDiscord::~FakeDiscord() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // shutdown() wakes a thread blocked in recv() but keeps the descriptor number reserved until
    // that thread closes it.
    for (int fd : open_fds_) ::shutdown(fd, SHUT_RDWR);
  }
  // The acceptor polls without a time limit, so this byte is what wakes it. The descriptor is
  // still -1 if start() failed before making the pipe.
  if (wake_pipe_[1] >= 0) (void)!::write(wake_pipe_[1], "x", 1);
  if (acceptor_.joinable()) acceptor_.join();
  std::vector<std::thread> servers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (int fd : open_fds_) ::shutdown(fd, SHUT_RDWR);
    // With the acceptor joined, no thread can be added any more. The threads are moved out and
    // joined without the lock, because each needs the mutex in connection_ended() to finish.
    servers.swap(servers_);
  }
  for (auto& server : servers) server.join();
  for (int fd : {listen_fd_, wake_pipe_[0], wake_pipe_[1]}) {
    if (fd >= 0) ::close(fd);
  }
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

void FakeDiscord::accept_loop() {
  for (;;) {
    pollfd watched[2] = {{listen_fd_, POLLIN, 0}, {wake_pipe_[0], POLLIN, 0}};
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // The pipe is checked first, so stopping wins over a connection that is also waiting.
    if (watched[1].revents != 0) return;
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard<std::mutex> lock(mutex_);
    // A connection accepted after the destructor's shutdown pass would have missed it, and its
    // thread could block the join for good.
    if (stopping_) {
      ::close(fd);
      return;
    }
    // Ids start at 1, which leaves 0 free in visible_owner_ to mean that nobody owns an activity.
    const int id = ++accepted_;
    open_fds_.push_back(fd);
    servers_.emplace_back([this, id, fd] { serve(id, fd); });
    changed_.notify_all();
  }
}

void FakeDiscord::serve(int connection_id, int fd) {
  for (;;) {
    char head[8];
    if (!read_exact(fd, head, sizeof(head))) break;
    std::uint32_t values[2];
    std::memcpy(values, head, sizeof(values));  // the test machine is little-endian, as the frame is
    std::string payload(values[1], '\0');
    if (values[1] > 0 && !read_exact(fd, payload.data(), payload.size())) break;

    // Both values are carried out of the locked block, so a client that reads slowly does not hold
    // up the mutex while its activity reply is sent.
    std::string reply;
    std::uint32_t oversize = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Recording comes before any check, so malformed and unanswered frames appear in frames() as
      // well.
      frames_.push_back({connection_id, values[0], payload});
      changed_.notify_all();
      if (values[0] == 0) {
        if (!valid_handshake(payload)) {
          // Discord answers a bad handshake with a CLOSE frame and hangs up.
          write_frame(fd, 2, Json{{"code", 4000}, {"message", "Invalid Client ID"}}.dump());
          // Leaving the loop also leaves the locked block, so the mutex is free when
          // connection_ended() takes it.
          break;
        }
        reply = ready_dispatch();
      } else {
        const Json request = Json::parse(payload, nullptr, false);
        if (request.is_discarded() || request.value("cmd", "") != "SET_ACTIVITY") continue;
        const Json nonce = request.value("nonce", Json());
        const Json activity = request["args"].value("activity", Json());
        // Stalling is tested first: a stalled request leaves the visible activity and a pending
        // oversized reply as they were.
        if (stall_next_ > 0) {
          --stall_next_;
          continue;
        }
        if (oversize_next_ > 0) {
          // The exchange resets the length to 0, so one call spoils one reply.
          oversize = std::exchange(oversize_next_, 0);
        } else if (activity.is_object() && utf16_length(activity["assets"].value("large_text", "")) < 2) {
          reply = activity_error(nonce, "child \"activity\" fails because [child \"assets\" fails because [child "
                                        "\"large_text\" fails because [\"large_text\" length must be at least 2 "
                                        "characters long]]]");
        } else if (activity.is_object() && refuse_custom_images_ &&
                   activity["assets"].value("large_image", "") != "lumenvault_logo") {
          reply = activity_error(nonce, "Invalid asset");
        } else {
          // Only an accepted activity gets here; a refused one leaves the earlier activity
          // showing. A null activity clears it and its owner.
          visible_ = activity;
          visible_owner_ = activity.is_null() ? 0 : connection_id;
          reply = Json{{"cmd", "SET_ACTIVITY"}, {"data", activity}, {"evt", nullptr}, {"nonce", nonce}}.dump();
          changed_.notify_all();
        }
      }
    }
    if (oversize > 0) {
      // The header announces the full length but at most 4096 bytes follow. With 1000000
      // announced, a client that waits for the whole payload waits in vain, as the connection
      // stays open.
      write_all(fd, header(1, oversize) + std::string(std::min<std::uint32_t>(oversize, 4096), 'x'));
    } else {
      write_frame(fd, 1, reply);
    }
  }
  connection_ended(connection_id, fd);
}

void FakeDiscord::connection_ended(int connection_id, int fd) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Discord clears the activity of a client that disconnects.
  if (visible_owner_ == connection_id) {
    visible_ = nullptr;
    visible_owner_ = 0;
  }
  // The descriptor leaves the list in the same locked section that closes it. Otherwise
  // close_connections() could shut down a number the system had already reused.
  open_fds_.erase(std::remove(open_fds_.begin(), open_fds_.end(), fd), open_fds_.end());
  ::close(fd);
  changed_.notify_all();
}

void FakeDiscord::refuse_custom_images(bool refuse) {
  std::lock_guard<std::mutex> lock(mutex_);
  refuse_custom_images_ = refuse;
}

void FakeDiscord::stall_next_activity_reply() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++stall_next_;
}

void FakeDiscord::oversize_next_activity_reply(std::uint32_t length) {
  std::lock_guard<std::mutex> lock(mutex_);
  oversize_next_ = length;
}

void FakeDiscord::close_connections() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Each serving thread then sees the end of its stream and cleans up by itself, so the visible
  // activity may clear only after this call returns.
  for (int fd : open_fds_) ::shutdown(fd, SHUT_RDWR);
}

std::vector<RecordedFrame> FakeDiscord::frames() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return frames_;
}

std::vector<Json> FakeDiscord::activity_requests() const {
  std::vector<Json> out;
  for (const auto& frame : frames()) {
    // Skips handshakes, whose opcode is 0. The "cmd" member is not examined here.
    if (frame.opcode != 1) continue;
    Json parsed = Json::parse(frame.text, nullptr, false);
    if (!parsed.is_discarded()) out.push_back(std::move(parsed));
  }
  return out;
}

int FakeDiscord::connections_accepted() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return accepted_;
}

Json FakeDiscord::visible_activity() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return visible_;
}

bool FakeDiscord::wait_until(const std::function<bool(const FakeDiscord&)>& ready, std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Called without the lock, since the accessors that `ready` uses take the same non-recursive
    // mutex. It runs before the deadline test, so even a limit of 0 checks once.
    if (ready(*this)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::unique_lock<std::mutex> lock(mutex_);
    // A change signalled between the check and this wait would be missed; the 20 ms cap bounds
    // that delay.
    changed_.wait_for(lock, std::chrono::milliseconds(20));
  }
}

}  // namespace lv::fakes
