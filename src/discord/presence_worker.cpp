#include "discord/presence_worker.h"

#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

#include "config/settings.h"
#include "discord/discord_ipc.h"
#include "runtime/background_work.h"
#include "util/locked.h"

namespace lv::discord {
namespace {

// The live connection and the presence Discord last accepted on it. The small icon is not
// remembered: a request that differs only in it is not worth a round trip.
struct DiscordSession {
  IpcConnection pipe;
  std::string lastState;
  std::string lastDetails;
  std::optional<std::string> lastLargeImage;
  std::optional<std::uint64_t> lastStartUnix;
};

// Both records are never destroyed: a detached worker may outlive static destruction.
Locked<std::optional<DiscordSession>>& DISCORD_SESSION() {
  static auto* session = new Locked<std::optional<DiscordSession>>();
  return *session;
}

struct PendingPresence {
  std::optional<PresenceRequest> latest;
  bool worker_running = false;
};
Locked<PendingPresence>& PENDING_PRESENCE() {
  static auto* pending = new Locked<PendingPresence>();
  return *pending;
}

std::atomic<int> LIVE_WORKERS{0};

bool already_shown(const DiscordSession& session, const PresenceUpdate& update) {
  return session.lastState == update.state && session.lastDetails == update.details &&
         session.lastLargeImage == update.largeImage && session.lastStartUnix == update.startUnix;
}

DiscordSession remember(IpcConnection pipe, const PresenceUpdate& update) {
  return DiscordSession{std::move(pipe), update.state, update.details, update.largeImage, update.startUnix};
}

void run_presence_worker() {
  for (;;) {
    std::optional<PresenceRequest> next;
    {
      auto pending = PENDING_PRESENCE().lock();
      if (!pending) break;
      next = std::exchange((*pending)->latest, std::nullopt);
      if (!next) {
        (*pending)->worker_running = false;
        break;
      }
    }
    try {
      if (auto* update = std::get_if<PresenceUpdate>(&*next)) discord_update_thread(std::move(*update));
      else discord_clear_thread();
    } catch (...) {
      // Presence is best effort; an unwinding holder has poisoned the session, which drops
      // later requests instead of using a half-changed connection.
    }
  }
  LIVE_WORKERS.fetch_sub(1);
}

}  // namespace

Status submit_presence_request(PresenceRequest request) {
  auto pending = PENDING_PRESENCE().lock();
  if (!pending) return fail("discord presence is unavailable");
  (*pending)->latest = std::move(request);
  if ((*pending)->worker_running) return {};
  (*pending)->worker_running = true;
  LIVE_WORKERS.fetch_add(1);
  try {
    // Counted as background work, so a one-shot tool waits for the frame to reach Discord.
    std::thread([work = runtime::begin_background_work()] { run_presence_worker(); }).detach();
  } catch (const std::system_error& error) {
    LIVE_WORKERS.fetch_sub(1);
    (*pending)->worker_running = false;
    (*pending)->latest.reset();
    return fail(std::string("discord presence worker could not start: ") + error.what());
  }
  return {};
}

void discord_update_thread(PresenceUpdate update) {
  auto guard = DISCORD_SESSION().lock();
  if (!guard) return;
  std::optional<DiscordSession>& session = **guard;
  const ActivityRequest request{update.state, update.details, update.smallIcon, update.largeImage, update.startUnix};

  if (session) {
    if (already_shown(*session, update)) return;
    if (send_set_activity(session->pipe, request)) {
      // A reply that never came leaves the stream unusable; the activity itself went out.
      if (session->pipe.usable()) *session = remember(std::move(session->pipe), update);
      else session.reset();
      return;
    }
    session.reset();
  }

  auto pipe = connect_discord_ipc();
  if (!pipe) return;
  if (!send_discord_handshake(*pipe, config::settings::discord_application_id())) return;
  if (!send_set_activity(*pipe, request)) return;
  if (pipe->usable()) session = remember(std::move(*pipe), update);
}

void discord_clear_thread() {
  auto guard = DISCORD_SESSION().lock();
  if (!guard) return;
  std::optional<DiscordSession>& session = **guard;
  if (session) send_clear_activity(session->pipe);
  session.reset();
}

bool wait_for_presence_idle(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    bool running = true;
    {
      auto pending = PENDING_PRESENCE().lock();
      running = !pending || (*pending)->worker_running;
    }
    if (!running && LIVE_WORKERS.load() == 0) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

int live_presence_workers() { return LIVE_WORKERS.load(); }

void reset_presence_for_tests() {
  (void)wait_for_presence_idle(std::chrono::seconds(30));
  if (auto guard = DISCORD_SESSION().lock()) (**guard).reset();
  reset_presence_process_state_for_tests();
}

}  // namespace lv::discord
