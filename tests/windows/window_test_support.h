#pragma once
// Commands run through the real dispatcher against a real shell: the test thread turns the main
// loop while the command's task waits for its window operations there.
#include <memory>
#include <optional>
#include <string>

#include "commands/dispatcher.h"
#include "commands/json.h"
#include "shell/shell.h"
#include "shell_test_support.h"

namespace lv::windows::test {

inline Result<Json> invoke(shell::Shell& shell, const std::string& name, Json payload = Json::object(),
                           std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  auto answer = std::make_shared<std::optional<Result<Json>>>();
  commands::CommandRequest request{name, std::move(payload), commands::Caller{"main", &shell},
                                   [answer](Result<Json> result) { *answer = std::move(result); }};
  if (!commands::dispatch_command(request)) return fail("not registered: " + name);
  if (!shell::testing::wait_until([&] { return answer->has_value(); }, limit)) return fail("no answer from " + name);
  return std::move(**answer);
}

}  // namespace lv::windows::test
