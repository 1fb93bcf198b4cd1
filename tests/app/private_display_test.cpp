// The test's own X server keeps serving new clients after its last one has left. Tests run in
// namespaces of their own each start theirs as display :0 (abstract sockets are per network
// namespace) and share /tmp/.X11-unix, so one server's socket file is replaced or removed by
// another's; a reset after the last client left then recreates it, and that Xvfb never reads the
// next client that comes: a restarted program or a second tool hangs in XOpenDisplay.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "app/private_display.h"

// After the others: Xlib's macros (Bool, None) stay out of them.
#include <X11/Xlib.h>

namespace lv::testing_support {
namespace {

using namespace std::chrono_literals;

// Sends the connection setup of a new client to the server of `display` (":N") through its
// abstract socket and waits for the first byte of the answer: 1 when the server accepts it.
// Nothing when it does not answer within `limit`, which only ends a wait for a server that
// never reads the client.
std::optional<int> setup_answer(const std::string& display, std::chrono::milliseconds limit) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = "/tmp/.X11-unix/X" + display.substr(1);
  path.copy(address.sun_path + 1, sizeof(address.sun_path) - 2);
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
  std::optional<int> answer;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
    // Little-endian byte order, protocol 11.0, no authorization.
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    pollfd readable{fd, POLLIN, 0};
    unsigned char first = 0;
    if (::write(fd, setup, sizeof setup) == static_cast<ssize_t>(sizeof setup) &&
        ::poll(&readable, 1, static_cast<int>(limit.count())) == 1 && ::read(fd, &first, 1) == 1) {
      answer = first;
    }
  }
  ::close(fd);
  return answer;
}

TEST(PrivateDisplay, ANewClientIsServedAfterTheLastOneLeftWhileItsSocketFileWasGone) {
  PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start: " << display.failures();
  Display* first = XOpenDisplay(display.name().c_str());
  ASSERT_NE(first, nullptr);
  // As a server of the same number in another network namespace removes it when it ends.
  std::filesystem::remove("/tmp/.X11-unix/X" + display.name().substr(1));
  XCloseDisplay(first);

  EXPECT_EQ(setup_answer(display.name(), 60s), 1);
}

// A server that cannot start ends the wait at once, after the last of its tries, with its reasons.
TEST(PrivateDisplay, AServerThatCannotStartIsTriedAgainAndSaysWhy) {
  PrivateDisplay display("nonsense");
  EXPECT_TRUE(display.name().empty());
  const std::string& said = display.failures();
  std::size_t tries = 0;
  for (auto at = said.find("Fatal server error"); at != std::string::npos; at = said.find("Fatal server error", at + 1)) ++tries;
  EXPECT_EQ(tries, 3u) << said;
  EXPECT_NE(said.find("Invalid screen configuration nonsense"), std::string::npos) << said;
}

}  // namespace
}  // namespace lv::testing_support
