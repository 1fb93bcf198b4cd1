#include "live/game_process.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game_window/game_window.h"
#include "live/live_fetch.h"
#include "platform/process_image.h"

namespace lv::live {
namespace {

// The game takes many seconds from its start to its first answer on the endpoint, so a scan that
// found nothing is reused for a moment: the feeds that ask every second scan every few seconds.
constexpr auto MISS_REUSE = std::chrono::seconds(3);
// Wine rewrites a new process's arguments to the Windows path soon after it starts; a process
// seen for longer than this keeps its name and is not read again.
constexpr auto NAME_SETTLES = std::chrono::seconds(10);

using Clock = std::chrono::steady_clock;

struct GameProcessProbe {
  std::mutex mutex;
  std::function<bool()> check;
  std::optional<Clock::time_point> last_miss;
  // Processes that were not the game, with the time each was first seen.
  std::unordered_map<long, Clock::time_point> others;
};

GameProcessProbe& game_process_probe() {
  static GameProcessProbe instance;
  return instance;
}

// Reads only the processes that are new or still young, so a scan at rest costs one listing of
// /proc.
bool scan_process_table(GameProcessProbe& probe, Clock::time_point now) {
  std::unordered_map<long, Clock::time_point> seen;
  for (const long id : platform::process_ids()) {
    const auto known = probe.others.find(id);
    const Clock::time_point first_seen = known == probe.others.end() ? now : known->second;
    if (now - first_seen <= NAME_SETTLES) {
      const auto arguments = platform::process_arguments(id);
      if (arguments && !arguments->empty() && game_window::is_game_exe_name(arguments->front())) return true;
    }
    seen.emplace(id, first_seen);
  }
  probe.others = std::move(seen);
  return false;
}

}  // namespace

bool game_process_running() {
  const Clock::time_point now = Clock::now();
  GameProcessProbe& probe = game_process_probe();
  std::unique_lock lock(probe.mutex);
  if (probe.check) {
    const std::function<bool()> check = probe.check;
    lock.unlock();
    return check();
  }
  if (probe.last_miss && now - *probe.last_miss < MISS_REUSE) return false;
  const bool running = scan_process_table(probe, now);
  probe.last_miss = running ? std::nullopt : std::optional(now);
  return running;
}

asio::awaitable<LiveGameSnapshot> fetch_while_game_runs() {
  if (game_process_running()) co_return co_await fetch_live_game_data();
  co_return not_in_game_snapshot();
}

namespace testing {
void set_game_process_check(std::function<bool()> check) {
  std::lock_guard lock(game_process_probe().mutex);
  game_process_probe().check = std::move(check);
  game_process_probe().last_miss.reset();
  game_process_probe().others.clear();
}
}  // namespace testing

}  // namespace lv::live
