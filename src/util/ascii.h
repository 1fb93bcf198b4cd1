#pragma once
// ASCII-only case folding, for names that the system compares that way (file names, window
// classes), whatever the process locale.
#include <algorithm>
#include <string_view>

namespace lv::ascii {

inline char to_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return to_lower(x) == to_lower(y); });
}

}  // namespace lv::ascii
