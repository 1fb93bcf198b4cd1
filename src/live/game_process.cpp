#include "live/game_process.h"

#include <chrono>
#include <mutex>
#include <optional>

#include "game_window/game_window.h"
#include "live/live_fetch.h"
#include "platform/process_image.h"
#include "platform/young_process_scan.h"

namespace lv::live {
namespace {

// The game takes many seconds from its start to its first answer on the endpoint, so a scan that
// found nothing is reused for a moment: the feeds that ask every second scan every few seconds.
constexpr auto MISS_REUSE = std::chrono::seconds(3);

using Clock = platform::YoungProcessScan::Clock;

struct GameProcessProbe {
  std::mutex mutex;
  std::function<bool()> check;
  std::optional<Clock::time_point> last_miss;
  platform::YoungProcessScan scan;
};

GameProcessProbe& game_process_probe() {
  static GameProcessProbe instance;
  return instance;
}

bool names_the_game(long process_id) {
  const auto arguments = platform::process_arguments(process_id);
  return arguments && !arguments->empty() && game_window::is_game_exe_name(arguments->front());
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
  const bool running = probe.scan.find(names_the_game, now);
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
  game_process_probe().scan.forget();
}
}  // namespace testing

}  // namespace lv::live
