#pragma once
// The live match state the windows read, from the game's endpoint on its usual port; tests point
// it at a fake endpoint.
#include <asio/awaitable.hpp>
#include <string>

#include "live/snapshot.h"

namespace lv::windows {

asio::awaitable<live::LiveOverlayState> probe_live_overlay();

namespace testing {
// An empty text restores the game's port.
void set_live_port(std::string port);
}  // namespace testing

}  // namespace lv::windows
