#pragma once
// A port and password pair of the League client's local API, as found or as verified.
#include <string>
#include <string_view>

namespace lv::lcu {

// 1 to 5 ASCII digits with a value from 1 to 65535. A pair with any other port is no candidate.
bool is_valid_lcu_port(std::string_view port);

struct LcuCredentials {
  // Kept as text exactly as found; discovery and the HTTP client both check it (is_valid_lcu_port).
  std::string port;
  std::string password;

  // Two candidates with the same identity are the same candidate.
  std::string identity() const { return port + ":" + password; }
  bool operator==(const LcuCredentials&) const = default;
};

}  // namespace lv::lcu
