/*
 * Extracts the client's port and password from text already read: parse_lockfile splits the
 * colon-separated line, and command_line_value finds one option. Neither checks the port;
 * is_valid_lcu_port is a separate step for the caller.
 */
#include "lcu/lockfile.h"

#include <vector>

#include "util/percent_decoding.h"
#include "util/utf8.h"

namespace lv::lcu {
namespace {

std::string percent_decode_lossy(std::string_view value) {
  // Decoding can produce bytes that are not UTF-8, so invalid sequences are replaced after it, not
  // before.
  const std::string bytes = lv::percent_decode(value);
  return utf8::replace_invalid(bytes);
}

}  // namespace

bool is_valid_lcu_port(std::string_view port) {
  // Five digits at most keep value at 99999 or less, so it cannot overflow before the range test.
  if (port.empty() || port.size() > 5) return false;
  unsigned value = 0;
  for (const char c : port) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value >= 1 && value <= 65535;
}

std::optional<LcuCredentials> parse_lockfile(std::string_view content) {
  const std::string_view trimmed = utf8::trim_white_space(content);
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t colon = trimmed.find(':', start);
    if (colon == std::string_view::npos) {
      fields.push_back(trimmed.substr(start));
      break;
    }
    fields.push_back(trimmed.substr(start, colon - start));
    start = colon + 1;
  }
  // Empty fields keep their place, so the port is always the third and the password the fourth;
  // fields past the fifth are ignored.
  if (fields.size() < 5) return std::nullopt;
  return LcuCredentials{std::string(fields[2]), std::string(fields[3])};
}

std::optional<std::string> command_line_value(std::string_view command_line, std::string_view key) {
  const std::string search = "--" + std::string(key) + "=";
  const std::size_t found = command_line.find(search);
  if (found == std::string_view::npos) return std::nullopt;
  const std::size_t start = found + search.size();
  if (start >= command_line.size()) return std::nullopt;

  std::string_view value;
  if (command_line[start] == '"') {
    const std::size_t close = command_line.find('"', start + 1);
    // Without a closing quote the value runs to the end of the line; an empty quoted value counts
    // as none.
    value = close == std::string_view::npos ? command_line.substr(start + 1)
                                            : command_line.substr(start + 1, close - start - 1);
    if (value.empty()) return std::nullopt;
  } else {
    // The first character belongs to the value whatever it is; the value ends at a blank.
    char32_t cp = 0;
    std::size_t end = start + utf8::next_code_point(command_line, start, cp);
    while (end < command_line.size()) {
      // Whole code points are read so that a blank longer than one byte also ends the value.
      const std::size_t length = utf8::next_code_point(command_line, end, cp);
      if (utf8::is_white_space(cp)) break;
      end += length;
    }
    value = command_line.substr(start, end - start);
  }
  return percent_decode_lossy(value);
}

}  // namespace lv::lcu
