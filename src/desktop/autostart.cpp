#include "desktop/autostart.h"

#include <cerrno>
#include <sstream>
#include <system_error>

#include "util/atomic_file.h"
#include "util/env.h"

namespace lv::desktop {
namespace {

constexpr const char* ENTRY_NAME = "com.quindel.lumenvault.desktop";

std::string trim(std::string text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Reads a key of the [Desktop Entry] group; other groups are ignored.
std::string entry_value(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  std::string line;
  bool in_main_group = false;
  while (std::getline(lines, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      in_main_group = line == "[Desktop Entry]";
      continue;
    }
    if (!in_main_group) continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    if (trim(line.substr(0, equals)) == key) return trim(line.substr(equals + 1));
  }
  return "";
}

}  // namespace

Result<std::filesystem::path> autostart_entry_path() {
  if (auto config = env::get("XDG_CONFIG_HOME"); config && !config->empty() && config->front() == '/')
    return std::filesystem::path(*config) / "autostart" / ENTRY_NAME;
  if (auto home = env::get("HOME"); home && !home->empty())
    return std::filesystem::path(*home) / ".config" / "autostart" / ENTRY_NAME;
  return fail("autostart unavailable: no home folder");
}

std::string desktop_entry_exec(const std::filesystem::path& executable) {
  // Inside double quotes the desktop-entry rules escape ", `, $ and \ with a backslash, and a
  // literal % is written %% so it is no field code. The string-value escape then doubles every
  // backslash once more and writes line breaks and tabs as \n, \r and \t, so a path can never
  // end the line and start another key.
  std::string quoted = "\"";
  for (char c : executable.string()) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  std::string escaped;
  for (char c : quoted) {
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '\n': escaped += "\\n"; break;
      case '\r': escaped += "\\r"; break;
      case '\t': escaped += "\\t"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

Result<bool> autostart_enabled(const std::filesystem::path& entry) {
  auto text = read_file(entry);
  if (!text) {
    std::error_code error;
    if (!std::filesystem::exists(entry, error) && !error) return false;
    return fail("autostart read failed: " + text.error());
  }
  if (entry_value(*text, "Hidden") == "true") return false;
  if (entry_value(*text, "X-GNOME-Autostart-enabled") == "false") return false;
  return true;
}

Status set_autostart_enabled(const std::filesystem::path& entry, bool enabled, const std::filesystem::path& executable) {
  std::error_code error;
  if (!enabled) {
    std::filesystem::remove(entry, error);
    if (error) return fail("autostart disable failed: " + error.message());
    return {};
  }
  std::filesystem::create_directories(entry.parent_path(), error);
  if (error) return fail("autostart enable failed: " + error.message());
  const std::string text = "[Desktop Entry]\nType=Application\nName=Lumenvault\nExec=" + desktop_entry_exec(executable) +
                           "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
  if (auto written = write_file_atomic(entry, text); !written) return fail("autostart enable failed: " + written.error());
  return {};
}

}  // namespace lv::desktop
