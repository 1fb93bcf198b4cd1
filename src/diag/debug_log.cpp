#include "diag/debug_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "diag/log_line.h"
#include "util/locked.h"
#include "util/paths.h"

namespace lv::diag {
namespace {

// One write() on an O_APPEND descriptor: the HUD's drawing side appends to hud-debug.log through
// a writer of its own, and a line must not be split between two writes. The log names the player's
// account and games: readable by the player alone, and never written through a link.
void append_line(const std::filesystem::path& file, const std::string& line) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  ::close(fd);
}

void write_debug_line(Locked<std::string>& last, const char* file_name, std::string_view key,
                      std::string_view message) {
  // A repeated line is the common case (the HUD reports its state on every tick): it is told
  // apart before the costly masking.
  if (auto guard = last.lock(); !guard || **guard == key) return;
  // Masked between the two looks at the last line: no code holds two process-wide locks at once.
  const std::string shown = redact_secrets(message);
  auto guard = last.lock();
  if (!guard) return;
  if (**guard == key) return;
  // Counts as the last message even when the file work below fails.
  **guard = std::string(key);
  const auto data_folder = paths::data_folder();
  if (!data_folder) return;
  std::error_code error;
  std::filesystem::create_directories(*data_folder, error);
  if (error) return;
  const auto file = *data_folder / file_name;
  const auto size = std::filesystem::file_size(file, error);
  if (!error && size > DEBUG_LOG_MAX_BYTES) std::filesystem::remove(file, error);
  append_line(file, format_log_line(current_unix_seconds(), shown));
}

Locked<std::string>& hud_debug_log_last() {
  static Locked<std::string> HUD_DEBUG_LOG_LAST;
  return HUD_DEBUG_LOG_LAST;
}

Locked<std::string>& lcu_debug_log_last() {
  static Locked<std::string> LCU_DEBUG_LOG_LAST;
  return LCU_DEBUG_LOG_LAST;
}

}  // namespace

void append_hud_debug_log(std::string_view message) { append_hud_debug_log(message, message); }

void append_hud_debug_log(std::string_view key, std::string_view line) {
  write_debug_line(hud_debug_log_last(), "hud-debug.log", key, line);
}

void append_lcu_debug_log(std::string_view message) {
  write_debug_line(lcu_debug_log_last(), "lcu-debug.log", message, message);
}

namespace testing {

void forget_previous_debug_lines() {
  for (Locked<std::string>* last : {&hud_debug_log_last(), &lcu_debug_log_last()}) {
    if (auto guard = last->lock()) (*guard)->clear();
  }
}

}  // namespace testing

}  // namespace lv::diag
