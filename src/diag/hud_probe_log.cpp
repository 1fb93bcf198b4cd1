/*
 * Appends one masked, time-stamped line per call to a log in the data folder and registers the
 * command that leads there. The payload is cut to its character limit, then masked, then
 * formatted. The descriptor is opened and closed within the call, so no state is kept between
 * lines.
 */
#include "diag/hud_probe_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "commands/registry.h"
#include "diag/log_line.h"
#include "util/atomic_file.h"
#include "util/paths.h"

namespace lv::diag {

// Counts the bytes that begin a character and cuts before the one that would exceed the limit. For
// "aéb" and a limit of 2, the second byte of é is skipped and the cut falls at index 3, keeping
// "aé" whole.
std::string_view first_characters(std::string_view text, std::size_t max_chars) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;  // continuation byte of the current character
    if (seen == max_chars) return text.substr(0, i);
    ++seen;
  }
  return text;
}

Status log_hud_metrics(std::string_view payload) {
  const auto data_folder = paths::data_folder();
  // Having no data folder counts as success: the line is dropped silently.
  if (!data_folder) return {};
  std::error_code ignored;
  // A folder that cannot be made shows up as the open failure below.
  std::filesystem::create_directories(*data_folder, ignored);
  const auto file = *data_folder / "hud-probe.log";
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return fail(system_error_text(errno));
  const std::string line =
      format_log_line(current_unix_seconds(), redact_secrets(first_characters(payload, HUD_METRICS_MAX_CHARS)));
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // Saved before close, which may overwrite errno. A write of zero bytes sets no errno, so EIO
      // stands for it.
      const int error_number = written < 0 ? errno : EIO;
      ::close(fd);
      return fail(system_error_text(error_number));
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  // Some file systems report a failed write only at close.
  if (::close(fd) != 0) return fail(system_error_text(errno));
  return {};
}

Status register_commands() {
  using namespace lv::commands;
  return add_sync("log_hud_metrics", args(arg<kind::Text>("payload")),
                  [](const Caller&, std::string payload) -> Result<Json> {
                    if (auto logged = log_hud_metrics(payload); !logged) return std::move(logged).take_error();
                    return Json();
                  });
}

}  // namespace lv::diag
