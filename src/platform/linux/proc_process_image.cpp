// /proc stands in for the process queries: cmdline holds the arguments separated by NUL bytes,
// exe links to the executed file.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>

#include "platform/process_image.h"
#include "platform/wine_paths.h"
#include "util/atomic_file.h"

namespace lv::platform {
namespace {

std::filesystem::path process_folder(long process_id) { return std::filesystem::path("/proc") / std::to_string(process_id); }

}  // namespace

std::vector<long> process_ids() {
  std::vector<long> ids;
  std::error_code error;
  std::filesystem::directory_iterator entry("/proc", error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    long id = 0;
    const auto [end, parsed] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (parsed != std::errc() || end != name.data() + name.size() || id <= 0) continue;
    ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::optional<ProcessTableStamp> process_table_stamp() {
  // /proc/loadavg ends with the newest process number of this process's own PID namespace. When
  // /proc shows another namespace, its link count (the number of processes on the machine plus its
  // own entries) moves for processes that number misses.
  static const bool listing_is_own_namespace = [] {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self", error);
    return !error && self.string() == std::to_string(::getpid());
  }();
  const auto load = read_file("/proc/loadavg");
  if (!load) return std::nullopt;
  const std::size_t last = load->find_last_of(' ');
  if (last == std::string::npos) return std::nullopt;
  const char* begin = load->data() + last + 1;
  const char* end = load->data() + load->size();
  while (end > begin && end[-1] == '\n') --end;
  ProcessTableStamp stamp;
  const auto [stop, parsed] = std::from_chars(begin, end, stamp.newest_id);
  if (parsed != std::errc() || stop != end) return std::nullopt;
  if (!listing_is_own_namespace) {
    struct stat root {};
    if (::stat("/proc", &root) != 0) return std::nullopt;
    stamp.process_count = static_cast<unsigned long>(root.st_nlink);
  }
  return stamp;
}

std::optional<std::vector<std::string>> process_arguments(long process_id) {
  if (process_id <= 0) return std::nullopt;
  auto raw = read_file(process_folder(process_id) / "cmdline");
  if (!raw) return std::nullopt;
  std::vector<std::string> arguments;
  std::size_t start = 0;
  while (start < raw->size()) {
    std::size_t end = raw->find('\0', start);
    if (end == std::string::npos) end = raw->size();
    arguments.push_back(raw->substr(start, end - start));
    start = end + 1;
  }
  return arguments;
}

std::optional<std::string> process_image(long process_id) {
  auto arguments = process_arguments(process_id);
  if (!arguments) return std::nullopt;
  if (!arguments->empty() && is_windows_drive_path(arguments->front())) return arguments->front();
  std::error_code error;
  auto target = std::filesystem::read_symlink(process_folder(process_id) / "exe", error);
  if (error) return std::nullopt;
  return target.string();
}

}  // namespace lv::platform
