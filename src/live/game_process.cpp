#include "live/game_process.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>

#include "game_window/game_window.h"
#include "live/live_fetch.h"
#include "platform/process_image.h"
#include "platform/shared_process_search.h"
#include "util/replaceable_clock.h"

namespace lv::live {
namespace {

// The game takes many seconds from its start to its first answer on the endpoint, so a scan that
// found nothing is reused for a moment: the feeds that ask every second scan every few seconds.
constexpr auto MISS_REUSE = std::chrono::seconds(3);

using Clock = platform::YoungProcessScan::Clock;

ReplaceableClock& probe_clock() {
  static ReplaceableClock instance;
  return instance;
}

struct GameProcessProbe {
  std::mutex mutex;
  std::function<bool()> check;
  std::optional<Clock::time_point> last_miss;
  platform::ProcessSearchId search = -1;
};

bool names_the_game(long process_id) {
  const auto arguments = platform::process_arguments(process_id);
  return arguments && !arguments->empty() && game_window::is_game_exe_name(arguments->front());
}

GameProcessProbe& game_process_probe();

// The answer of a listing the client check made: a miss is reused as if this probe had scanned
// then. Skipped while this probe is busy with a scan of its own.
void note_answer(bool found) {
  GameProcessProbe& probe = game_process_probe();
  std::unique_lock lock(probe.mutex, std::try_to_lock);
  if (!lock.owns_lock() || probe.check) return;
  probe.last_miss = found ? std::nullopt : std::optional(probe_clock().now());
}

GameProcessProbe& game_process_probe() {
  static GameProcessProbe* instance = [] {
    auto* made = new GameProcessProbe();
    made->search = platform::add_process_search({names_the_game, [] { return probe_clock().now(); }, note_answer});
    return made;
  }();
  return *instance;
}

}  // namespace

bool game_process_running() {
  const Clock::time_point now = probe_clock().now();
  GameProcessProbe& probe = game_process_probe();
  std::unique_lock lock(probe.mutex);
  if (probe.check) {
    const std::function<bool()> check = probe.check;
    lock.unlock();
    return check();
  }
  if (probe.last_miss && now - *probe.last_miss < MISS_REUSE) return false;
  const bool running = platform::search_processes(probe.search, now);
  probe.last_miss = running ? std::nullopt : std::optional(now);
  return running;
}

std::chrono::steady_clock::duration game_process_miss_reused_for() {
  GameProcessProbe& probe = game_process_probe();
  std::lock_guard lock(probe.mutex);
  if (probe.check || !probe.last_miss) return Clock::duration::zero();
  return std::max(Clock::duration::zero(), *probe.last_miss + MISS_REUSE - probe_clock().now());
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
  platform::forget_settled_processes(game_process_probe().search);
}

void set_game_process_clock(std::function<Clock::time_point()> clock) { probe_clock().replace(std::move(clock)); }
}  // namespace testing

}  // namespace lv::live
