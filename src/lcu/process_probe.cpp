/*
 * Finds the running client in /proc and turns it into a port and password, in two stages joined by
 * plain text: query_client_process writes the executable path and command line, and
 * credentials_from_process_output reads them back. Because the stages meet only in a
 * ProcessQueryOutput, a test's query can replace the scan while the reading stays the same.
 * probe_client_process runs both and keeps the outcome, hit or miss. It holds one lock for the
 * whole query, so a caller arriving meanwhile waits and can then reuse that outcome.
 */
#include "lcu/process_probe.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "lcu/clock.h"
#include "lcu/lockfile.h"
#include "lcu/own_lockfile.h"
#include "lcu/testing.h"
#include "platform/process_image.h"
#include "platform/wine_paths.h"
#include "util/atomic_file.h"
#include "util/locked.h"
#include "util/reused.h"
#include "util/utf8.h"

namespace lv::lcu {
namespace {

constexpr std::string_view CLIENT_PROCESS_NAME = "LeagueClientUx";
constexpr std::int64_t HIT_REUSE_SECONDS = 14;
constexpr std::int64_t MISS_REUSE_SECONDS = 30;

// CLIENT_PROCESS_PROBE: the last probe's pair, or its miss.
Locked<Reused<std::optional<LcuCredentials>>>& client_process_probe() {
  // Built on the first call. Ages are measured with monotonic_now, so setting the system's clock
  // neither stretches nor shortens a reuse window.
  static Locked<Reused<std::optional<LcuCredentials>>> CLIENT_PROCESS_PROBE(monotonic_now);
  return CLIENT_PROCESS_PROBE;
}

// The two limits differ at their edge: a hit aged exactly 14 is still reused, a miss aged exactly
// 30 is queried again.
ReuseWindow probe_window(const std::optional<LcuCredentials>& found) {
  return found ? ReuseWindow::at_most(HIT_REUSE_SECONDS) : ReuseWindow::under(MISS_REUSE_SECONDS);
}

std::mutex query_mutex;
// The reference is to the one shared hook, so hold query_mutex for as long as it is read or
// assigned.
std::function<std::optional<ProcessQueryOutput>()>& query_override() {
  static std::function<std::optional<ProcessQueryOutput>()> instance;
  return instance;
}

bool owned_by(const std::filesystem::path& path, uid_t user) {
  struct stat status {};
  // A failed stat, as for a process that has just exited, counts as not owned.
  return ::stat(path.c_str(), &status) == 0 && status.st_uid == user;
}

std::optional<ProcessQueryOutput> run_query() {
  std::function<std::optional<ProcessQueryOutput>()> query;
  {
    std::lock_guard<std::mutex> lock(query_mutex);
    // The hook is copied under the lock and called after it is released. A slow query then doesn't
    // hold up set_client_process_query, and replacing the hook cannot destroy the function while
    // it runs.
    query = query_override();
  }
  return query ? query() : query_client_process();
}

std::string_view base_name(std::string_view path) {
  // Both separators count, because argv[0] may be a Windows path: "C:\Games\LeagueClientUx.exe"
  // gives "LeagueClientUx.exe".
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values, which a plain char holds for non-ASCII
           // bytes where char is signed; hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool names_client_process(std::string_view comm, std::string_view argv0) {
  // Linux cuts comm to 15 characters. The 14 of "LeagueClientUx" fit, but "LeagueClientUx.exe"
  // would lose its ending, so the Wine form is recognised through argv[0] below.
  if (comm == CLIENT_PROCESS_NAME) return true;
  const std::string_view name = base_name(argv0);
  if (name == CLIENT_PROCESS_NAME) return true;
  // The name must be 14 + 4 = 18 characters long, so a longer one such as
  // "LeagueClientUxRender.exe" is refused. The size test comes first because substr throws when
  // its start lies past the end. Only the extension may differ in case.
  return name.size() == CLIENT_PROCESS_NAME.size() + 4 && name.substr(0, CLIENT_PROCESS_NAME.size()) == CLIENT_PROCESS_NAME &&
         equals_ignoring_case(name.substr(CLIENT_PROCESS_NAME.size()), ".exe");
}

// The executable as the client would name it: a Windows path (Wine keeps it in argv[0]) maps to
// its drive folder; a native process names itself through its executable.
std::string executable_path(long process_id, const std::string& argv0) {
  const auto image = platform::process_image(process_id);
  if (!image) return argv0;
  if (auto host = platform::windows_path_on_host(*image)) return host->string();
  return *image;
}


// The kernel ends comm with a newline, which would make the exact comparison with
// CLIENT_PROCESS_NAME fail.
std::string_view trim_line_end(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

// On a shared machine another user's process with the client's name is no client of ours.
bool is_client_process(long process_id) {
  // A process's /proc folder belongs to the user it runs as.
  if (!owned_by(std::filesystem::path("/proc") / std::to_string(process_id), own_user())) return false;
  const auto arguments = platform::process_arguments(process_id);
  // Without an argv[0] the process is refused even if its comm would match, so front() below has
  // an element to return.
  if (!arguments || arguments->empty()) return false;
  auto comm = read_file(std::filesystem::path("/proc") / std::to_string(process_id) / "comm");
  // An unreadable comm is no refusal: it becomes an empty name and argv[0] decides alone.
  const std::string_view comm_name = comm ? trim_line_end(*comm) : std::string_view();
  return names_client_process(comm_name, arguments->front());
}

std::optional<ProcessQueryOutput> query_client_process() {
  std::error_code error;
  if (!std::filesystem::is_directory("/proc", error)) return std::nullopt;
  for (const long id : platform::process_ids()) {
    if (!is_client_process(id)) continue;
    // is_client_process returns only a verdict, so the arguments are read again. The process may
    // have ended in between; the scan then moves on to the next one.
    const auto arguments = platform::process_arguments(id);
    if (!arguments || arguments->empty()) continue;
    std::string command_line;
    for (const auto& argument : *arguments) {
      if (!command_line.empty()) command_line.push_back(' ');
      command_line += argument;
    }
    return ProcessQueryOutput{0, executable_path(id, arguments->front()) + "\n" + command_line + "\n"};
  }
  // Exit code 0 with empty output means the scan ran and found no client, while nullopt above
  // means there was no /proc to scan. The probe keeps both as a miss.
  return ProcessQueryOutput{0, std::string()};
}

std::optional<LcuCredentials> credentials_from_process_output(const ProcessQueryOutput& query) {
  // A failing exit code alone does not discard the output; whatever was printed is still read.
  if (query.exit_code != 0 && query.output.empty()) return std::nullopt;
  const std::string decoded = utf8::replace_invalid(query.output);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The loop also runs at start == size, to take a last line without a newline. For "a\n" start
  // goes 0, 2, 3: the second pass sees an empty line, which is dropped, and the third ends the
  // loop.
  while (start <= decoded.size()) {
    std::size_t end = decoded.find('\n', start);
    if (end == std::string::npos) end = decoded.size();
    std::string_view line(decoded.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = utf8::trim_white_space(line);
    if (!line.empty()) lines.emplace_back(line);
    start = end + 1;
  }
  if (lines.empty()) return std::nullopt;

  const std::filesystem::path executable(lines.front());
  std::string command_line;
  // Everything after the first line is joined with spaces, so a command line spread over several
  // lines is read as one.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (i > 1) command_line.push_back(' ');
    command_line += lines[i];
  }
  const std::filesystem::path folder = executable.parent_path();
  // A bare executable name ends the reading before the options are looked at. With an empty
  // folder, the lockfile path below would be relative to the working directory.
  if (folder.empty()) return std::nullopt;

  auto port = command_line_value(command_line, "app-port");
  auto password = command_line_value(command_line, "remoting-auth-token");
  // The pair comes whole from one source: if the port is unusable or either option is missing,
  // both values are taken from the lockfile.
  if (port && password && is_valid_lcu_port(*port)) return LcuCredentials{std::move(*port), std::move(*password)};

  return read_own_lockfile(folder / "lockfile");
}

namespace {

// The throw is caught here, inside the probe's lock, so the lock is never left poisoned: a query that
// throws costs this probe, never the ones after it.
std::optional<LcuCredentials> query_credentials() {
  try {
    if (auto output = run_query()) return credentials_from_process_output(*output);
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

std::optional<LcuCredentials> probe_client_process() {
  auto guard = client_process_probe().lock();
  if (!guard) return std::nullopt;
  // The outer optional says whether an entry is still fresh, the inner one whether it was a hit. A
  // fresh miss therefore returns nothing here without a new scan.
  if (auto reused = (*guard)->fresh(probe_window)) return *reused;
  auto found = query_credentials();
  (*guard)->keep(found);
  return found;
}

namespace testing {

// This doesn't drop a result already kept; call reset_client_process_probe too if the next probe
// must use the new query.
void set_client_process_query(std::function<std::optional<ProcessQueryOutput>()> query) {
  std::lock_guard<std::mutex> lock(query_mutex);
  query_override() = std::move(query);
}

void reset_client_process_probe() {
  if (auto guard = client_process_probe().lock()) (*guard)->forget();
}

}  // namespace testing

}  // namespace lv::lcu
