#pragma once
// A port and password pair of the League client's local API, as found or as verified.
#include <string>

namespace lv::lcu {

struct LcuCredentials {
  // Kept as text exactly as found; the HTTP client checks it before it goes into a URL.
  std::string port;
  std::string password;

  // Two candidates with the same identity are the same candidate.
  std::string identity() const { return port + ":" + password; }
  bool operator==(const LcuCredentials&) const = default;
};

}  // namespace lv::lcu
