/*
 * Builds the text shown when the client refuses a write, from a prefix, the status and a shortened
 * body.
 */
#include "lcu/import_common.h"

#include "util/utf8.h"

namespace lv::lcu {

std::string client_refusal_start(std::string_view body) {
  const std::string readable = utf8::replace_invalid(body);
  std::size_t offset = 0;
  // Counts code points, not bytes, so the cut cannot split a character; invalid bytes were
  // replaced beforehand.
  for (int taken = 0; taken < 160 && offset < readable.size(); ++taken) {
    char32_t code_point = 0;
    offset += utf8::next_code_point(readable, offset, code_point);
  }
  return readable.substr(0, offset);
}

std::string client_rejection_message(std::string_view prefix, long status, std::string_view body) {
  const std::string start = client_refusal_start(body);
  std::string message(prefix);
  message += " (" + std::to_string(status) + ")";
  if (start.empty()) return message + ".";
  return message + ": " + start;
}

}  // namespace lv::lcu
