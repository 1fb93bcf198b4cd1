/*
 * Runs the live probe against the port in force when it starts: the usual one, unless a test has
 * set another.
 */
#include "windows/live_probe.h"

#include <mutex>

#include "live/live_fetch.h"

namespace lv::windows {
namespace {

std::mutex port_mutex;
std::string replaced_port;

// Returns a copy, so the lock is released before the probe suspends on its request.
std::string live_port() {
  std::lock_guard lock(port_mutex);
  return replaced_port.empty() ? std::string(live::LIVE_CLIENT_DATA_PORT) : replaced_port;
}

}  // namespace

asio::awaitable<live::LiveOverlayState> probe_live_overlay() { co_return co_await live::probe_live_game(live_port()); }

namespace testing {
void set_live_port(std::string port) {
  std::lock_guard lock(port_mutex);
  replaced_port = std::move(port);
}
}  // namespace testing

}  // namespace lv::windows
