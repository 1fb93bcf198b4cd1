/*
 * Turns possibly null pointers to JSON values into typed optionals. Each reader takes null as
 * absent, so the result of member can go straight into a reader or into another member call. The
 * number readers differ in strictness: integer_reading refuses floats and values too large,
 * count_reading rounds and clamps, number_reading accepts any number. Returned pointers and text
 * views refer into the document and must not outlive it.
 */
#include "live/document_reading.h"

#include <cmath>
#include <limits>

namespace lv::live {
namespace {

constexpr std::uint64_t INT64_LIMIT = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
// 2^63 as a float: the first value above the signed 64-bit range.
constexpr double TWO_TO_THE_63 = 9223372036854775808.0;

}  // namespace

const Document* member(const Document* value, std::string_view key) {
  if (value == nullptr || !value->is_object()) return nullptr;
  const auto found = value->find(key);
  return found == value->end() ? nullptr : &*found;
}

std::optional<std::int64_t> integer_reading(const Document* value) {
  if (value == nullptr) return std::nullopt;
  // Tested first because is_number_integer is also true for unsigned values; reading 2^63 as
  // signed would turn it negative.
  if (value->is_number_unsigned()) {
    const auto unsigned_value = value->get<std::uint64_t>();
    if (unsigned_value > INT64_LIMIT) return std::nullopt;
    return static_cast<std::int64_t>(unsigned_value);
  }
  if (value->is_number_integer()) return value->get<std::int64_t>();
  return std::nullopt;
}

std::optional<double> number_reading(const Document* value) {
  if (value == nullptr || !value->is_number()) return std::nullopt;
  // Beyond 2^53 a double cannot hold every integer, so large values may come back rounded.
  if (value->is_number_unsigned()) return static_cast<double>(value->get<std::uint64_t>());
  if (value->is_number_integer()) return static_cast<double>(value->get<std::int64_t>());
  return value->get<double>();
}

std::optional<std::int64_t> count_reading(const Document* value) {
  if (value == nullptr || !value->is_number()) return std::nullopt;
  if (value->is_number_unsigned()) {
    const auto unsigned_value = value->get<std::uint64_t>();
    return static_cast<std::int64_t>(std::min(unsigned_value, INT64_LIMIT));
  }
  if (value->is_number_integer()) return value->get<std::int64_t>();
  const double rounded = std::round(value->get<double>());
  // Must come before the range checks: comparisons with NaN are false, so it would reach the final
  // cast, which is undefined for it.
  if (std::isnan(rounded)) return 0;
  // The bounds differ because 2^63 - 1 has no exact double, while -2^63 has one and still fits;
  // 2^63 itself must already clamp.
  if (rounded >= TWO_TO_THE_63) return std::numeric_limits<std::int64_t>::max();
  if (rounded < -TWO_TO_THE_63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(rounded);
}

std::optional<std::string_view> text_reading(const Document* value) {
  if (value == nullptr || !value->is_string()) return std::nullopt;
  // get_ref refers to the string inside the document; a copy from get would die here and leave the
  // view dangling.
  return std::string_view(value->get_ref<const std::string&>());
}

std::optional<bool> bool_reading(const Document* value) {
  if (value == nullptr || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

std::optional<std::string_view> non_empty_text(const Document* value) {
  auto text = text_reading(value);
  if (!text || text->empty()) return std::nullopt;
  return text;
}

std::string_view text_or_empty(const Document* value) { return text_reading(value).value_or(std::string_view()); }

}  // namespace lv::live
