#include "live/game_process.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "game_window/game_window.h"
#include "platform/process_image.h"

namespace lv::live {
namespace {

// The game takes many seconds from its start to its first answer on the endpoint, so a scan that
// found nothing is reused for a moment: the feeds that ask every second scan every few seconds.
constexpr auto MISS_REUSE = std::chrono::seconds(3);

struct GameProcessProbe {
  std::mutex mutex;
  std::function<bool()> check;
  std::optional<std::chrono::steady_clock::time_point> last_miss;
};

GameProcessProbe& game_process_probe() {
  static GameProcessProbe instance;
  return instance;
}

bool is_process_number(std::string_view name) {
  long id = 0;
  const auto [end, parsed] = std::from_chars(name.data(), name.data() + name.size(), id);
  return parsed == std::errc() && end == name.data() + name.size() && id > 0;
}

// Processes come and go while the folder is read: an error ends the scan with what was seen.
bool scan_process_table() {
  std::error_code error;
  std::filesystem::directory_iterator entry("/proc", error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!is_process_number(name)) continue;
    const auto arguments = platform::process_arguments(std::stol(name));
    if (arguments && !arguments->empty() && game_window::is_game_exe_name(arguments->front())) return true;
  }
  return false;
}

}  // namespace

bool game_process_running() {
  const auto now = std::chrono::steady_clock::now();
  std::function<bool()> check;
  {
    std::lock_guard lock(game_process_probe().mutex);
    check = game_process_probe().check;
    const auto& miss = game_process_probe().last_miss;
    if (!check && miss && now - *miss < MISS_REUSE) return false;
  }
  if (check) return check();
  const bool running = scan_process_table();
  std::lock_guard lock(game_process_probe().mutex);
  game_process_probe().last_miss = running ? std::nullopt : std::optional(now);
  return running;
}

namespace testing {
void set_game_process_check(std::function<bool()> check) {
  std::lock_guard lock(game_process_probe().mutex);
  game_process_probe().check = std::move(check);
  game_process_probe().last_miss.reset();
}
}  // namespace testing

}  // namespace lv::live
