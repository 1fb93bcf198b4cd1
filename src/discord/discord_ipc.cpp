/*
 * Builds the JSON messages of Discord's Rich Presence and exchanges them over an IPC connection,
 * reading one reply after each written frame. A connection needs the handshake first; activities
 * and clear requests follow. Two facts outlive the connection and are shared by the whole process:
 * the session start, guarded by a mutex, and an atomic flag that a custom large image was refused.
 * Tests can replace the clock behind nonces and start time.
 */
#include "discord/discord_ipc.h"

#include <unistd.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

namespace lv::discord {
namespace {

// nlohmann::json keeps object keys in a std::map: byte order, as Discord's messages are written.
using SortedJson = nlohmann::json;

// The mutex guards both other fields. An empty clock means the system clock; session_start is in
// seconds since 1970.
struct ProcessState {
  std::mutex mutex;
  std::function<std::chrono::system_clock::time_point()> clock;
  std::optional<std::uint64_t> session_start;
};
ProcessState& process_state() {
  // Never destroyed: a detached worker may still be sending while the process exits.
  static auto* instance = new ProcessState();
  return *instance;
}

// Raised by send_set_activity and lowered only by the test reset, so one refusal holds for later
// images too.
std::atomic<bool> CUSTOM_LARGE_IMAGE_REJECTED{false};

std::chrono::system_clock::time_point now() {
  auto& state = process_state();
  std::function<std::chrono::system_clock::time_point()> clock;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    // Copied under the lock and called after its release, so a replaced clock may use this state
    // without deadlock.
    clock = state.clock;
  }
  return clock ? clock() : std::chrono::system_clock::now();
}

template <class Unit>
std::uint64_t since_epoch(std::chrono::system_clock::time_point at) {
  const auto count = std::chrono::duration_cast<Unit>(at.time_since_epoch()).count();
  // A time before 1970 becomes 0 instead of wrapping round to a huge unsigned number.
  return count < 0 ? 0 : static_cast<std::uint64_t>(count);
}

// Invalid UTF-8 in a text is written as the replacement character; the library's default handler
// would throw instead.
std::string dump(const SortedJson& value) { return value.dump(-1, ' ', false, SortedJson::error_handler_t::replace); }

// Discord measures texts in UTF-16 code units.
std::size_t utf16_length(const std::string& text) {
  std::size_t units = 0;
  for (const unsigned char byte : text) {
    // One unit for each byte that begins a character, and one more for a four-byte character,
    // which UTF-16 writes as a pair: é counts 1, an emoji such as 😀 counts 2.
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

// Discord refuses a large_text shorter than 2 characters with the same "evt":"ERROR" it uses for
// a bad image; that refusal says nothing about the image.
constexpr std::size_t MIN_DISCORD_TEXT_LENGTH = 2;

}  // namespace

std::string build_handshake_text(const std::string& client_id) {
  SortedJson handshake = SortedJson::object();
  handshake["client_id"] = client_id;
  handshake["v"] = 1;
  return dump(handshake);
}

std::string build_activity_text(const ActivityRequest& request, const ActivityEnvelope& envelope) {
  SortedJson assets = SortedJson::object();
  assets["large_image"] = envelope.large_image;
  assets["large_text"] = envelope.large_text;
  // Without an icon both small keys are left out altogether, not sent as empty texts.
  if (request.small_icon) {
    assets["small_image"] = *request.small_icon;
    assets["small_text"] = request.state;
  }
  SortedJson activity = SortedJson::object();
  activity["assets"] = std::move(assets);
  activity["details"] = request.details;
  activity["state"] = request.state;
  // The inner braces form a key and a value, which the library turns into an object rather than an
  // array.
  activity["timestamps"] = SortedJson{{"start", envelope.start}};

  SortedJson message = SortedJson::object();
  message["args"] = SortedJson{{"activity", std::move(activity)}, {"pid", envelope.pid}};
  message["cmd"] = "SET_ACTIVITY";
  message["nonce"] = envelope.nonce;
  return dump(message);
}

std::string build_clear_text(std::int64_t pid, const std::string& nonce) {
  SortedJson message = SortedJson::object();
  // nullptr becomes JSON null in place of an activity, which asks Discord to remove the one shown
  // for this process.
  message["args"] = SortedJson{{"activity", nullptr}, {"pid", pid}};
  message["cmd"] = "SET_ACTIVITY";
  message["nonce"] = nonce;
  return dump(message);
}

std::string make_activity_nonce() { return "lv-" + std::to_string(since_epoch<std::chrono::milliseconds>(now())); }

std::string make_clear_nonce() { return "lv-clear-" + std::to_string(since_epoch<std::chrono::milliseconds>(now())); }

std::uint64_t presence_session_start() {
  // Read before locking, because now() takes the same mutex and std::mutex cannot be locked twice
  // by one thread.
  const auto at = now();
  auto& state = process_state();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (!state.session_start) state.session_start = since_epoch<std::chrono::seconds>(at);
  return *state.session_start;
}

bool custom_large_image_rejected() { return CUSTOM_LARGE_IMAGE_REJECTED.load(); }

Status send_discord_handshake(IpcConnection& connection, const std::string& client_id) {
  if (auto written = write_ipc_frame(connection, OPCODE_HANDSHAKE, build_handshake_text(client_id)); !written) {
    return written;
  }
  // Has to be read even though its content is ignored; left in the stream, it would be taken for
  // the reply to the first activity.
  auto answer = read_ipc_frame(connection);
  if (!answer) return std::move(answer).take_error();
  return {};
}

Status send_set_activity(IpcConnection& connection, const ActivityRequest& request) {
  // Normally runs at most twice: a refusal raises the flag, so the next pass uses the default
  // image and returns after its reply, whatever that says.
  for (;;) {
    const bool custom_image = request.large_image.has_value() && !custom_large_image_rejected();
    ActivityEnvelope envelope;
    envelope.nonce = make_activity_nonce();
    envelope.large_image = custom_image ? *request.large_image : DEFAULT_LARGE_IMAGE;
    // Text and image change together: a custom image carries the request's details, the logo its
    // own name.
    envelope.large_text = custom_image ? request.details : DEFAULT_LARGE_TEXT;
    envelope.start = request.start ? *request.start : presence_session_start();
    envelope.pid = static_cast<std::int64_t>(::getpid());

    if (auto written = write_ipc_frame(connection, OPCODE_FRAME, build_activity_text(request, envelope)); !written) {
      return written;
    }
    auto reply = read_ipc_frame(connection);
    if (!reply || !custom_image) return {};
    // A plain text search that relies on compact JSON; a blank after the colon would not match.
    if (reply->text.find(R"("evt":"ERROR")") == std::string::npos) return {};
    // With details of "A" the length is 1, so the refusal may be about the text. The flag stays
    // down and a later request can still try its image.
    if (utf16_length(envelope.large_text) < MIN_DISCORD_TEXT_LENGTH) return {};
    CUSTOM_LARGE_IMAGE_REJECTED.store(true);
  }
}

void send_clear_activity(IpcConnection& connection) {
  const std::string text = build_clear_text(static_cast<std::int64_t>(::getpid()), make_clear_nonce());
  // After a failed write no reply is due, so waiting for one would only cost the read timeout.
  if (!write_ipc_frame(connection, OPCODE_FRAME, text)) return;
  (void)read_ipc_frame(connection);
}

void set_presence_clock_for_tests(std::function<std::chrono::system_clock::time_point()> clock) {
  auto& state = process_state();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.clock = std::move(clock);
}

// Leaves a replaced clock in place; set_presence_clock_for_tests with an empty function brings
// back the system clock.
void reset_presence_process_state_for_tests() {
  CUSTOM_LARGE_IMAGE_REJECTED.store(false);
  auto& state = process_state();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.session_start.reset();
}

}  // namespace lv::discord
