#pragma once
// The Rich Presence messages: the handshake, SET_ACTIVITY and the clear request, written as
// compact JSON with every object's keys in byte order.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "discord/ipc_socket.h"
#include "util/result.h"

namespace lv::discord {

inline constexpr const char* DEFAULT_LARGE_IMAGE = "lumenvault_logo";
inline constexpr const char* DEFAULT_LARGE_TEXT = "Lumenvault";

struct ActivityRequest {
  std::string state;
  std::string details;
  std::optional<std::string> small_icon;
  // An asset key or an image address, passed through unchanged.
  std::optional<std::string> large_image;
  std::optional<std::uint64_t> start;
};

// The parts of a SET_ACTIVITY text that are fixed at send time.
struct ActivityEnvelope {
  std::string large_image;
  std::string large_text;
  std::uint64_t start = 0;
  std::int64_t pid = 0;
  std::string nonce;
};

std::string build_handshake_text(const std::string& client_id);
std::string build_activity_text(const ActivityRequest& request, const ActivityEnvelope& envelope);
std::string build_clear_text(std::int64_t pid, const std::string& nonce);

// "lv-" / "lv-clear-" followed by the current time in milliseconds since 1970.
std::string make_activity_nonce();
std::string make_clear_nonce();

// Fixed by the first activity built without a start time, kept for the life of the process.
std::uint64_t presence_session_start();
// Set once Discord refused a custom large image; every later activity shows the default logo.
bool custom_large_image_rejected();

// Writes the handshake with `client_id` and reads Discord's answer, whatever it says.
Status send_discord_handshake(IpcConnection& connection, const std::string& client_id);
// Writes SET_ACTIVITY and reads one reply. A failed reply read still counts as sent (the
// connection is left marked broken). When Discord refuses a custom image, the activity is sent
// once more with the default logo.
Status send_set_activity(IpcConnection& connection, const ActivityRequest& request);
// Writes the clear request and reads one reply; failures are of no interest to anyone.
void send_clear_activity(IpcConnection& connection);

// Tests: a settable wall clock and a fresh process state (flag and session start).
void set_presence_clock_for_tests(std::function<std::chrono::system_clock::time_point()> clock);
void reset_presence_process_state_for_tests();

}  // namespace lv::discord
