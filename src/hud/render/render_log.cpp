/*
 * Appends renderer status lines to a log file in the data folder, skipping a line whose code
 * repeats the remembered one. The lock on that code is held through the whole write, so concurrent
 * callers append one after another. The code is remembered before the file is touched, so a line
 * lost to a failed folder or open is tried again only after a different code has come in between.
 */
#include "hud/render/render_log.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "diag/debug_log.h"
#include "util/locked.h"
#include "util/paths.h"

namespace lv::hud {
namespace {

Locked<std::string>& last_render_code() {
  static Locked<std::string> code;
  return code;
}

std::int64_t unix_seconds() {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return seconds < 0 ? 0 : seconds;
}

}  // namespace

void append_hud_render_log(std::string_view code, std::string_view message) {
  auto guard = last_render_code().lock();
  if (!guard) return;
  if (**guard == code) return;
  **guard = std::string(code);
  const auto folder = paths::data_folder();
  if (!folder) return;
  std::error_code error;
  std::filesystem::create_directories(*folder, error);
  if (error) return;
  const auto file = *folder / "hud-debug.log";
  const auto size = std::filesystem::file_size(file, error);
  // For a missing file file_size sets the error and returns the largest value, so the error is
  // tested before the size counts.
  if (!error && size > diag::DEBUG_LOG_MAX_BYTES) std::filesystem::remove(file, error);
  std::FILE* out = std::fopen(file.c_str(), "ab");
  if (out == nullptr) return;
  const std::string line = std::to_string(unix_seconds()) + " renderer: " + std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), out);
  std::fclose(out);
}

namespace testing {
void forget_last_render_code() {
  if (auto guard = last_render_code().lock()) (*guard)->clear();
}
}  // namespace testing

}  // namespace lv::hud
