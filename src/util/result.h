/*
 * Carries either a value or an error message as a plain return value. A function returns its T or
 * fail(...), both of which convert implicitly, and the caller tests ok() before reading the side
 * that is there. [[nodiscard]] asks the compiler to warn when an answer is dropped.
 */
#pragma once
// Errors as values: every fallible call below the command boundary answers a Result.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace lv {

struct Error {
  std::string message;
};

inline Error fail(std::string message) { return Error{std::move(message)}; }

template <class T>
class [[nodiscard]] Result {
 public:
  // Built by index, not by type, so index 0 means success and 1 means failure whatever T is.
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Throws std::bad_variant_access when an error is held; error() does the same on a success.
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }

  const std::string& error() const { return std::get<1>(state_).message; }
  Error take_error() && { return std::get<1>(std::move(state_)); }

  T value_or(T fallback) const& { return ok() ? value() : std::move(fallback); }

 private:
  std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)) {}

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Call only when ok() is false: dereferencing an empty optional is undefined, not a throw as in
  // the general template.
  const std::string& error() const { return error_->message; }
  Error take_error() && { return std::move(*error_); }

 private:
  // Empty means success, so a default-constructed Status is a success.
  std::optional<Error> error_;
};

using Status = Result<void>;

inline Status ok_status() { return {}; }

}  // namespace lv
