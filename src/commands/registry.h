#pragma once
// Command bodies register here, each under a name from the command table. The glue reads every
// argument in declaration order with its kind's rules and stops at the first failure with
// "invalid args `<key>` for command `<name>`: <reason>" before the body runs.
#include <asio/awaitable.hpp>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "commands/arg_kinds.h"
#include "commands/command_table.h"
#include "commands/dispatcher.h"

namespace lv::commands {

template <class Kind>
struct Arg {
  std::string_view key;
};
template <class Kind>
Arg<Kind> arg(std::string_view key) {
  return {key};
}
template <class... Kinds>
std::tuple<Arg<Kinds>...> args(Arg<Kinds>... list) {
  return {list...};
}

// Reads one argument from the payload (absent payload = raw bytes).
template <class Kind>
Result<typename Kind::type> read_argument(std::string_view command, [[maybe_unused]] const std::optional<Json>& payload,
                                          std::string_view key);

using SyncGlue = std::function<Result<Json>(const CommandRequest&)>;
using AsyncGlue = std::function<asio::awaitable<Result<Json>>(CommandRequest)>;

// Where an asynchronous body starts. A body that is file work from its first step starts on the
// runtime's blocking pool and answers from there: each hop between threads costs about as much as
// reading a megabyte from the page cache, and a reader walking a large file calls once a piece.
enum class StartOn { runtime, blocking_pool };

struct Registered {
  Run run;
  SyncGlue sync;
  AsyncGlue async;
  StartOn start_on = StartOn::runtime;
};

class CommandRegistry {
 public:
  // Fails when the name is not in the command table or its run kind differs: a body cannot
  // quietly change the contract.
  Status add(std::string_view name, Registered glue);
  const Registered* find(std::string_view name) const;
  std::size_t size() const;
};

// The process's registry, filled once at start-up (and by tests).
CommandRegistry& registry();

std::string invalid_args(std::string_view key, std::string_view command, std::string_view reason);

namespace detail {

template <class Kind>
struct is_optional_kind : std::false_type {};
template <class Inner>
struct is_optional_kind<kind::Optional<Inner>> : std::true_type {};

template <class Kind>
Result<typename Kind::type> read_one(std::string_view command, [[maybe_unused]] const std::optional<Json>& payload,
                                     std::string_view key) {
  static_assert(!std::is_void_v<typename Kind::type>);
  if (!payload) {
    return fail(invalid_args(key, command,
                             "command " + std::string(command) + " expected a value for key " + std::string(key) +
                                 " but the IPC call used a bytes payload"));
  }
  const Json* found = nullptr;
  if (payload->is_object()) {
    if (auto it = payload->find(std::string(key)); it != payload->end()) found = &*it;
  }
  if (found == nullptr) {
    if constexpr (is_optional_kind<Kind>::value) return typename Kind::type{};
    else
      return fail(invalid_args(key, command,
                               "command " + std::string(command) + " missing required key " + std::string(key)));
  }
  auto value = Kind::read(*found);
  if (!value) return fail(invalid_args(key, command, value.error()));
  return value;
}

template <class... Kinds, std::size_t... I>
Result<std::tuple<typename Kinds::type...>> read_all([[maybe_unused]] std::string_view command, [[maybe_unused]] const std::optional<Json>& payload,
                                                     const std::tuple<Arg<Kinds>...>& declared,
                                                     std::index_sequence<I...>) {
  std::tuple<std::optional<typename Kinds::type>...> slots;
  std::optional<Error> first_error;
  // Fold over the arguments in order; stop reading at the first failure.
  (
      [&] {
        if (first_error) return;
        auto value = read_one<Kinds>(command, payload, std::get<I>(declared).key);
        if (!value) first_error = std::move(value).take_error();
        else std::get<I>(slots).emplace(std::move(value).value());
      }(),
      ...);
  if (first_error) return std::move(*first_error);
  return std::tuple<typename Kinds::type...>{std::move(*std::get<I>(slots))...};
}

}  // namespace detail

template <class Kind>
Result<typename Kind::type> read_argument(std::string_view command, [[maybe_unused]] const std::optional<Json>& payload,
                                          std::string_view key) {
  return detail::read_one<Kind>(command, payload, key);
}

// body(const Caller&, args...) -> Result<Json>. `before_body` runs after the arguments were read
// and may refuse (the self-test guard of the HUD setters).
template <class... Kinds, class Body>
Status add_sync(std::string_view name, std::tuple<Arg<Kinds>...> declared, Body body,
                std::function<Status()> before_body = {}) {
  std::string command(name);
  SyncGlue glue = [command, declared, body, before_body](const CommandRequest& request) -> Result<Json> {
    auto values = detail::read_all(command, request.payload, declared, std::index_sequence_for<Kinds...>{});
    if (!values) return std::move(values).take_error();
    if (before_body) {
      if (auto allowed = before_body(); !allowed) return std::move(allowed).take_error();
    }
    return std::apply([&](auto&&... unpacked) { return body(request.caller, std::move(unpacked)...); },
                      std::move(values).value());
  };
  return registry().add(name, Registered{Run::sync, std::move(glue), {}});
}

// body(Caller, args...) -> asio::awaitable<Result<Json>>, run as a detached task on the runtime.
template <class... Kinds, class Body>
Status add_async(std::string_view name, std::tuple<Arg<Kinds>...> declared, Body body,
                 StartOn start_on = StartOn::runtime) {
  std::string command(name);
  AsyncGlue glue = [command, declared, body](CommandRequest request) -> asio::awaitable<Result<Json>> {
    auto values = detail::read_all(command, request.payload, declared, std::index_sequence_for<Kinds...>{});
    if (!values) co_return std::move(values).take_error();
    co_return co_await std::apply(
        [&](auto&&... unpacked) { return body(request.caller, std::move(unpacked)...); },
        std::move(values).value());
  };
  return registry().add(name, Registered{Run::async, {}, std::move(glue), start_on});
}

}  // namespace lv::commands
