#pragma once
// What the three diagnostic logs share: the line format and the masking of secrets.
#include <cstdint>
#include <string>
#include <string_view>

namespace lv::diag {

// Seconds since 1970 (0 before it), one blank, the message, "\n".
std::string format_log_line(std::uint64_t unix_seconds, std::string_view message);
std::uint64_t current_unix_seconds();

// A secret the program holds (the League client's password, a token) that no log line may show.
// Values shorter than 4 bytes are not remembered: masking them would shred ordinary words.
void register_log_secret(std::string_view secret);

// Replaces every registered secret and every credential-shaped fragment (Authorization header
// values, Basic/Bearer credentials, user:password@ in addresses, the client's
// --remoting-auth-token option, "password"/"token" JSON fields) with "***".
std::string redact_secrets(std::string_view message);

}  // namespace lv::diag
