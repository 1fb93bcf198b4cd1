#include "hud/draw/number_format.h"

#include <charconv>
#include <cmath>

namespace lv::hud {

// std::to_chars, not printf: GTK switches the process to the user's locale at start, and a German
// or Turkish user must still see "1.2k", not "1,2k".
std::string format_k(std::int64_t count) {
  if (count < 1000) return std::to_string(count);
  const double thousands = static_cast<double>(count) / 1000.0;
  if (thousands < 9.95) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, thousands, std::chars_format::fixed, 1);
    std::string shown(text, written.ptr);
    if (shown.size() > 2 && shown.compare(shown.size() - 2, 2, ".0") == 0) shown.resize(shown.size() - 2);
    return shown + "k";
  }
  return std::to_string(std::llround(thousands)) + "k";
}

std::string format_one_decimal(double value) {
  if (!std::isfinite(value)) return "—";
  char text[400];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
  return std::string(text, written.ptr);
}

std::string format_grouped(std::int64_t number) {
  // The magnitude as unsigned so that the smallest 64-bit value has a positive form too.
  const std::uint64_t magnitude =
      number < 0 ? ~static_cast<std::uint64_t>(number) + 1 : static_cast<std::uint64_t>(number);
  const std::string digits = std::to_string(magnitude);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return number < 0 ? "-" + grouped : grouped;
}

}  // namespace lv::hud
