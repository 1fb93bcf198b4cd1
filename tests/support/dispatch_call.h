#pragma once
// Sends one request through the dispatcher, as the shell does, and waits for its answer:
// synchronous bodies answer from the command thread, asynchronous ones from the runtime.
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "commands/dispatcher.h"

namespace lv::testing_support {

inline Result<Json> dispatch_and_wait(const std::string& name, std::optional<Json> payload = Json::object(),
                                      commands::Caller caller = {"main", nullptr}) {
  auto answer = std::make_shared<std::promise<Result<Json>>>();
  auto answered = answer->get_future();
  commands::CommandRequest request{name, std::move(payload), std::move(caller),
                                   [answer](Result<Json> result) { answer->set_value(std::move(result)); }};
  if (!commands::dispatch_command(request)) return fail(commands::command_not_found(name));
  return answered.get();
}

}  // namespace lv::testing_support
