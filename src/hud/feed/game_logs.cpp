/*
 * Turns an optional executable path into the present mode named in the newest renderer log, in
 * steps the caller chains: candidate folders, then the newest log among them, then the value in
 * that log. Directory errors are taken through error codes, so an unreadable folder costs only its
 * own candidate and ends as an empty result, not an exception. The functions share no state, and
 * each call looks at the disk afresh.
 */
#include "hud/feed/game_logs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "game_window/game_window.h"
#include "platform/wine_paths.h"
#include "util/utf8.h"

namespace lv::hud {
namespace fs = std::filesystem;
namespace {

// Each entry starts at the colon because game_log_folder_candidates puts a drive letter in front
// of it.
constexpr std::string_view FIXED_LOG_FOLDERS[] = {
    ":\\Riot Games\\League of Legends\\Logs\\GameLogs",
    ":\\Program Files\\Riot Games\\League of Legends\\Logs\\GameLogs",
};

// How many folder and file names follow the root (or the drive) of the path.
std::size_t name_count(std::string_view path) {
  std::size_t count = 0;
  // A drive prefix such as "C:\" takes three characters and is no name. For "C:\Games\a.exe" the
  // loop counts "Games" and "a.exe", giving 2; doubled separators and "." add nothing, while ".."
  // counts as a name.
  std::size_t start = platform::is_windows_drive_path(path) ? 3 : 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (!part.empty() && part != ".") ++count;
    start = end + 1;
  }
  return count;
}

// <the executable's folder's parent>/Logs/GameLogs, on this machine.
std::optional<fs::path> logs_beside_executable(const std::string& image) {
  // The executable needs a folder and that folder a parent.
  if (!game_window::is_game_exe_name(image) || name_count(image) < 2) return std::nullopt;
  // A drive path has to be mapped to this machine first, while an absolute host path is used as it
  // stands. A relative path gives nothing, since it would depend on the working directory.
  std::optional<fs::path> executable;
  if (platform::is_windows_drive_path(image)) executable = platform::windows_path_on_host(image);
  else if (fs::path(image).is_absolute()) executable = fs::path(image);
  if (!executable) return std::nullopt;
  // "/g/Game/a.exe" becomes "/g/Logs/GameLogs". Whether that folder exists is left to the listing
  // later.
  return executable->parent_path().parent_path() / "Logs" / "GameLogs";
}

constexpr std::size_t FIRST_READ_BYTES = 64 * 1024;

// Fills all of `bytes` from file offset `at`. Short reads are continued and interrupted ones
// retried; a return of 0 means the file ended early, for instance because it shrank after its size
// was taken, and counts as failure.
bool read_exactly(int descriptor, std::string& bytes, std::size_t at) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::pread(descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(at + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool is_renderer_log_name(const std::string& name) {
  return name.size() >= RENDERER_LOG_ENDING.size() && name.ends_with(RENDERER_LOG_ENDING) && utf8::is_valid(name);
}

}  // namespace

std::optional<fs::path> latest_game_log_folder(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return std::nullopt;
  std::optional<fs::path> latest;
  for (; entries != fs::directory_iterator(); entries.increment(error)) {
    if (error) return std::nullopt;
    std::error_code status_error;
    // A failed status query yields a type other than directory, so such an entry is skipped
    // without looking at the error.
    if (entries->symlink_status(status_error).type() != fs::file_type::directory) continue;
    // Listing order is unspecified, hence the comparison. It goes by bytes, not by number: "a9"
    // ranks above "a10".
    if (!latest || entries->path().filename().native() > latest->filename().native()) latest = entries->path();
  }
  // A failed increment can leave the iterator at the end, which stops the loop before its own
  // check. A partial listing must not pass for the whole.
  if (error) return std::nullopt;
  return latest;
}

std::vector<fs::path> game_log_folder_candidates(const std::optional<std::string>& game_image) {
  std::vector<fs::path> candidates;
  if (game_image) {
    if (auto beside = logs_beside_executable(*game_image)) candidates.push_back(std::move(*beside));
  }
  for (char drive = 'C'; drive <= 'Z'; ++drive) {
    for (const auto folder : FIXED_LOG_FOLDERS) {
      if (auto host = platform::windows_path_on_host(std::string(1, drive) + std::string(folder)))
        candidates.push_back(std::move(*host));
    }
  }
  // std::unique drops only neighbouring repeats, so the sort must come first. The sorted order
  // also decides which candidate newest_renderer_log sees first when times tie.
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  return candidates;
}

std::optional<fs::path> newest_renderer_log(const std::vector<fs::path>& candidates) {
  std::optional<fs::path> best;
  fs::file_time_type best_time{};
  for (const auto& candidate : candidates) {
    const auto latest = latest_game_log_folder(candidate);
    if (!latest) continue;
    std::error_code error;
    fs::directory_iterator entries(*latest, error);
    if (error) continue;
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
      if (error) break;
      if (!is_renderer_log_name(entries->path().filename().native())) continue;
      std::error_code entry_error;
      if (entries->symlink_status(entry_error).type() != fs::file_type::regular) continue;
      const auto written = fs::last_write_time(entries->path(), entry_error);
      if (entry_error) continue;
      // The first log is taken without a comparison, because a default file time is the clock's
      // epoch and not the earliest possible time.
      if (!best || written > best_time) {
        best = entries->path();
        best_time = written;
      }
    }
  }
  return best;
}

std::optional<std::string> present_mode_in_text(std::string_view bytes) {
  // The key is ASCII: found in the bytes it is found in any repaired text, and the last line that
  // holds it is the line of its last occurrence.
  const std::size_t last = bytes.rfind(PRESENT_MODE_KEY);
  if (last == std::string_view::npos) return std::nullopt;
  // With the key at position 0 there is nothing before it, and `last - 1` would wrap around.
  const std::size_t newline_before = last == 0 ? std::string_view::npos : bytes.rfind('\n', last - 1);
  const std::size_t line_start = newline_before == std::string_view::npos ? 0 : newline_before + 1;
  std::size_t line_end = bytes.find('\n', last);
  if (line_end == std::string_view::npos) line_end = bytes.size();
  const std::string_view line = bytes.substr(line_start, line_end - line_start);
  // The value starts after the first key in the line, although the line was found by its last one:
  // "PresentMode: A PresentMode: B" gives "A PresentMode: B".
  const std::size_t first = line.find(PRESENT_MODE_KEY);
  const std::string value = utf8::replace_invalid(line.substr(first + PRESENT_MODE_KEY.size()));
  return std::string(utf8::trim_white_space(value));
}

// Read backwards from the end, in chunks that double in size, until the last key line is whole:
// the game writes the mode near the start of a session, but the log can grow long.
std::optional<std::string> present_mode_in_log(const fs::path& log) {
  const int descriptor = ::open(log.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  // The backward read starts from st_size, which is a dependable length only for a regular file.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return std::nullopt;
  }
  std::string tail;  // the file's bytes from `offset` to its end
  auto offset = static_cast<std::size_t>(status.st_size);
  std::size_t chunk = FIRST_READ_BYTES;
  std::optional<std::string> mode;
  while (offset > 0) {
    // A 100 KiB log is read as its last 64 KiB, then the remaining 36 KiB, because the doubled
    // chunk exceeds what is left and start becomes 0. An empty file skips the loop.
    const std::size_t start = offset > chunk ? offset - chunk : 0;
    std::string bytes(offset - start, '\0');
    if (!read_exactly(descriptor, bytes, start)) break;
    tail.insert(0, bytes);
    offset = start;
    chunk *= 2;
    const std::size_t last = tail.rfind(PRESENT_MODE_KEY);
    // The key may also be cut by the chunk's edge; the next chunk is put in front of the tail,
    // which joins the halves.
    if (last == std::string::npos) continue;
    // The line is whole once a newline precedes the key or the file's start is reached. Stopping
    // sooner could miss an earlier key in the same line and so change the value.
    if (offset == 0 || (last > 0 && tail.rfind('\n', last - 1) != std::string::npos)) {
      mode = present_mode_in_text(tail);
      break;
    }
  }
  ::close(descriptor);
  return mode;
}

}  // namespace lv::hud
