#include "diag/debug_log.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "util/paths.h"
#include "util/locked.h"

namespace lv::diag {
namespace {

std::uint64_t unix_seconds() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  return seconds < 0 ? 0 : static_cast<std::uint64_t>(seconds);
}

void append_line(const std::filesystem::path& file, std::string_view message) {
  std::FILE* out = std::fopen(file.c_str(), "ab");
  if (out == nullptr) return;
  const std::string line = std::to_string(unix_seconds()) + " " + std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), out);
  std::fclose(out);
}

void write_debug_line(Locked<std::string>& last, const char* file_name, std::string_view key,
                      std::string_view line) {
  auto guard = last.lock();
  if (!guard) return;
  if (**guard == key) return;
  **guard = std::string(key);
  const auto data_folder = paths::data_folder();
  if (!data_folder) return;
  const std::filesystem::path& folder = *data_folder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return;
  const auto file = folder / file_name;
  const auto size = std::filesystem::file_size(file, error);
  if (!error && size > DEBUG_LOG_MAX_BYTES) std::filesystem::remove(file, error);
  append_line(file, line);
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

}  // namespace lv::diag
