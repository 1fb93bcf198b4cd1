#pragma once
// Argument kinds of the command surface. Each kind reads one JSON value strictly: 3.0 is not an
// integer, an unsigned kind refuses negatives, and records read field by field from an object or
// from an array holding the fields in declaration order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/json.h"
#include "util/result.h"

namespace lv::commands::kind {

// "string \"103\"", "floating point `103.5`", "integer `-1`": how a reason names the value it met.
std::string describe(const Json& value);
Error invalid_type(const Json& value, std::string_view expected);
Error invalid_value(const Json& value, std::string_view expected);

struct Text {
  using type = std::string;
  static Result<type> read(const Json& value);
};
struct Bool {
  using type = bool;
  static Result<type> read(const Json& value);
};
struct I64 {
  using type = std::int64_t;
  static Result<type> read(const Json& value);
};
struct I32 {
  using type = std::int32_t;
  static Result<type> read(const Json& value);
};
struct U64 {
  using type = std::uint64_t;
  static Result<type> read(const Json& value);
};
struct U32 {
  using type = std::uint32_t;
  static Result<type> read(const Json& value);
};
struct Number {
  using type = double;
  static Result<type> read(const Json& value);
};
// A free JSON value, taken as it is.
struct Any {
  using type = Json;
  static Result<type> read(const Json& value) { return value; }
};

template <class Kind>
struct List {
  using type = std::vector<typename Kind::type>;
  static Result<type> read(const Json& value) {
    if (!value.is_array()) return invalid_type(value, "a sequence");
    type items;
    items.reserve(value.size());
    for (const auto& element : value) {
      auto item = Kind::read(element);
      if (!item) return std::move(item).take_error();
      items.push_back(std::move(item).value());
    }
    return items;
  }
};

// Missing key or null reads as absent.
template <class Kind>
struct Optional {
  using type = std::optional<typename Kind::type>;
  static Result<type> read(const Json& value) {
    if (value.is_null()) return type{};
    auto item = Kind::read(value);
    if (!item) return std::move(item).take_error();
    return type{std::move(item).value()};
  }
};

// Records: T provides `static Result<T> read_record(RecordReader&)`. A record that also declares
// `static constexpr std::size_t field_count` reads its array form with the length rules of the
// web side's JSON reader: a missing required element is "invalid length <i>, expected struct <T>
// with <n> elements" and surplus elements are "invalid length <size>, expected fewer elements in
// array".
class RecordReader {
 public:
  explicit RecordReader(const Json& value) : value_(value) {}
  RecordReader(const Json& value, std::string_view record_name, std::size_t field_count)
      : value_(value), record_name_(record_name), field_count_(field_count) {}

  // Refuses anything but an object or an array.
  Status check(std::string_view record_name) const;
  // After the last field: refuses array elements that no field took (records with a field count).
  Status finish() const;

  template <class Kind>
  Result<typename Kind::type> field(std::string_view key) {
    const std::size_t index = position_;
    const Json* found = locate(key);
    if (found == nullptr) return missing(key, index);
    return Kind::read(*found);
  }

  // A field whose absence means the empty value of its kind; a present null is read (and so
  // refused by kinds that refuse null).
  template <class Kind>
  Result<typename Kind::type> defaulted_field(std::string_view key) {
    const Json* found = locate(key);
    if (found == nullptr) return typename Kind::type{};
    return Kind::read(*found);
  }

  // A field that takes `fallback` when absent; a present null is read (and refused by most kinds).
  template <class Kind>
  Result<typename Kind::type> defaulted_field(std::string_view key, typename Kind::type fallback) {
    const Json* found = locate(key);
    if (found == nullptr) return fallback;
    return Kind::read(*found);
  }

  template <class Kind>
  Result<typename Optional<Kind>::type> optional_field(std::string_view key) {
    const Json* found = locate(key);
    if (found == nullptr) return typename Optional<Kind>::type{};
    return Optional<Kind>::read(*found);
  }

 private:
  const Json* locate(std::string_view key);
  Error missing(std::string_view key, std::size_t index) const;
  const Json& value_;
  std::string_view record_name_;
  std::size_t field_count_ = 0;
  std::size_t position_ = 0;
};

template <class T>
struct Record {
  using type = T;
  static Result<type> read(const Json& value) {
    RecordReader reader = make_reader(value);
    if (auto checked = reader.check(T::record_name); !checked) return std::move(checked).take_error();
    auto record = T::read_record(reader);
    if (!record) return record;
    if (auto finished = reader.finish(); !finished) return std::move(finished).take_error();
    return record;
  }

 private:
  static RecordReader make_reader(const Json& value) {
    if constexpr (requires { T::field_count; }) return RecordReader(value, T::record_name, T::field_count);
    else return RecordReader(value);
  }
};

}  // namespace lv::commands::kind
