/*
 * Formats log lines and masks secrets in their text. Masking first replaces exact values collected
 * by register_log_secret in a process-wide locked list, then applies regular expressions that
 * recognise the shape of credentials. Both passes work on a copy of the message.
 */
#include "diag/log_line.h"

#include <chrono>
#include <regex>
#include <vector>

#include "util/locked.h"

namespace lv::diag {
namespace {

Locked<std::vector<std::string>>& registered_secrets() {
  static Locked<std::vector<std::string>> LOG_SECRETS;
  return LOG_SECRETS;
}

struct Pattern {
  std::regex expression;
  const char* replacement;
};

const std::vector<Pattern>& secret_patterns() {
  using std::regex;
  // Compiled once, on first use; later calls share the finished list without a lock because
  // nothing changes it.
  static const std::vector<Pattern> patterns = [] {
    const auto icase = regex::ECMAScript | regex::icase;
    std::vector<Pattern> list;
    // The value runs to the next quote, line break, comma, semicolon or closing brace:
    // "Authorization: Basic abc" becomes "Authorization: ***".
    list.push_back({regex(R"((authorization["']?\s*[:=]\s*["']?)[^"'\r\n,;}]+)", icase), "$1***"});
    // Capitalised scheme words only: "basic attacks" in a HUD note is no credential.
    list.push_back({regex(R"(\b(Basic|Bearer)\s+[A-Za-z0-9+/=._~-]{12,})"), "$1 ***"});
    list.push_back({regex(R"(([a-z][a-z0-9+.-]*://[^/\s:@]*:)[^@\s/]+@)", icase), "$1***@"});
    list.push_back({regex(R"((remoting-auth-token["']?\s*[=:]\s*["']?)[^\s"']+)", icase), "$1***"});
    // Escaped quotes inside the value are stepped over, so the match reaches the real closing
    // quote, which the replacement puts back.
    list.push_back({regex(R"re(("[A-Za-z_-]*(password|token|secret)"\s*:\s*")(\\.|[^"\\])*")re", icase), "$1***\""});
    list.push_back({regex(R"(\b(password|token)=[^&\s"']+)", icase), "$1=***"});
    return list;
  }();
  return patterns;
}

// The secret must not be empty: find would match at every position and the loop would never end.
// The minimum length in register_log_secret ensures this.
void replace_all(std::string& text, std::string_view secret) {
  std::size_t at = 0;
  while ((at = text.find(secret, at)) != std::string::npos) {
    text.replace(at, secret.size(), "***");
    at += 3;
  }
}

}  // namespace

std::string format_log_line(std::uint64_t unix_seconds, std::string_view message) {
  std::string line = std::to_string(unix_seconds);
  line.reserve(line.size() + message.size() + 2);
  line += ' ';
  line += message;
  line += '\n';
  return line;
}

std::uint64_t current_unix_seconds() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  return seconds < 0 ? 0 : static_cast<std::uint64_t>(seconds);
}

void register_log_secret(std::string_view secret) {
  if (secret.size() < 4) return;
  auto guard = registered_secrets().lock();
  if (!guard) return;
  for (const auto& known : **guard) {
    if (known == secret) return;
  }
  (*guard)->emplace_back(secret);
}

std::string redact_secrets(std::string_view message) {
  std::string text(message);
  {
    // Held only for the exact values; the slower regular expressions run after the scope has
    // released it.
    auto guard = registered_secrets().lock();
    // A poisoned list still must not let a secret through: drop the whole message then.
    if (!guard) return "***";
    for (const auto& secret : **guard) replace_all(text, secret);
  }
  for (const auto& pattern : secret_patterns()) {
    // Text without a colon, equals sign or blank leaves the loop before a regular expression runs.
    if (text.find_first_of(":=") == std::string::npos && text.find(' ') == std::string::npos) break;
    text = std::regex_replace(text, pattern.expression, pattern.replacement);
  }
  return text;
}

}  // namespace lv::diag
