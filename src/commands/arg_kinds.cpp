/*
 * Turns JSON values into typed arguments, or into an error that names the value met. A value of
 * the wrong JSON type gives invalid_type, while a number of the right type outside its range gives
 * invalid_value; both word the value through describe. RecordReader walks a record's fields: check
 * comes first, then each field goes through locate, and finish looks for array elements left over.
 */
#include "commands/arg_kinds.h"

#include <limits>

namespace lv::commands::kind {

std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case Json::value_t::string: return "string " + value.dump();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "integer `" + value.dump() + "`";
    case Json::value_t::number_float: return "floating point `" + value.dump() + "`";
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    default: return "value";
  }
}

Error invalid_type(const Json& value, std::string_view expected) {
  return fail("invalid type: " + describe(value) + ", expected " + std::string(expected));
}

Error invalid_value(const Json& value, std::string_view expected) {
  return fail("invalid value: " + describe(value) + ", expected " + std::string(expected));
}

Result<std::string> Text::read(const Json& value) {
  if (!value.is_string()) return invalid_type(value, "a string");
  return value.get<std::string>();
}

Result<bool> Bool::read(const Json& value) {
  if (!value.is_boolean()) return invalid_type(value, "a boolean");
  return value.get<bool>();
}

// is_number_integer is true for unsigned values as well, so the first test has to exclude them;
// otherwise 9223372036854775808 would be converted without the range check.
Result<std::int64_t> I64::read(const Json& value) {
  if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return invalid_value(value, "i64");
    return static_cast<std::int64_t>(number);
  }
  return invalid_type(value, "i64");
}

Result<std::int32_t> I32::read(const Json& value) {
  if (!value.is_number_integer()) return invalid_type(value, "i32");
  auto number = I64::read(value);
  // I64 can fail here only by overflow, and its error is replaced so that the reason names i32.
  if (!number || *number < std::numeric_limits<std::int32_t>::min() || *number > std::numeric_limits<std::int32_t>::max())
    return invalid_value(value, "i32");
  return static_cast<std::int32_t>(*number);
}

static Result<std::uint64_t> read_unsigned(const Json& value, std::uint64_t max, std::string_view expected) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > max) return invalid_value(value, expected);
    return number;
  }
  // Reached by values stored as signed. The sign is tested before the cast, which would turn -1
  // into a huge number.
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < 0) return invalid_value(value, expected);
    if (static_cast<std::uint64_t>(number) > max) return invalid_value(value, expected);
    return static_cast<std::uint64_t>(number);
  }
  return invalid_type(value, expected);
}

Result<std::uint64_t> U64::read(const Json& value) {
  return read_unsigned(value, std::numeric_limits<std::uint64_t>::max(), "u64");
}

Result<std::uint32_t> U32::read(const Json& value) {
  auto number = read_unsigned(value, std::numeric_limits<std::uint32_t>::max(), "u32");
  if (!number) return std::move(number).take_error();
  return static_cast<std::uint32_t>(*number);
}

// Integers are accepted too, so 3 reads as 3.0; beyond 2^53 the conversion may round.
Result<double> Number::read(const Json& value) {
  if (!value.is_number()) return invalid_type(value, "f64");
  return value.get<double>();
}

Status RecordReader::check(std::string_view record_name) const {
  if (value_.is_object() || value_.is_array()) return {};
  return invalid_type(value_, "struct " + std::string(record_name));
}

// With field_count 3 and an array of 4, position_ ends at 3 and the length 4 is refused. Unknown
// keys of an object are not refused.
Status RecordReader::finish() const {
  if (field_count_ == 0 || !value_.is_array() || position_ >= value_.size()) return {};
  return fail("invalid length " + std::to_string(value_.size()) + ", expected fewer elements in array");
}

// The index is zero-based: when a 1-element array lacks the second of 3 fields, the reason starts
// with "invalid length 1".
Error RecordReader::missing(std::string_view key, std::size_t index) const {
  if (field_count_ != 0 && value_.is_array())
    return fail("invalid length " + std::to_string(index) + ", expected struct " + std::string(record_name_) +
                " with " + std::to_string(field_count_) + " elements");
  return fail("missing field `" + std::string(key) + "`");
}

// The position moves on even when nothing is found, so read_record has to ask for every field
// once, optional ones included, in declaration order. check must have passed, since the array path
// indexes value_.
const Json* RecordReader::locate(std::string_view key) {
  if (value_.is_object()) {
    const auto found = value_.find(std::string(key));
    return found == value_.end() ? nullptr : &*found;
  }
  // Array form: fields in declaration order.
  const std::size_t index = position_++;
  return index < value_.size() ? &value_[index] : nullptr;
}

}  // namespace lv::commands::kind
