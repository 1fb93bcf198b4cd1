// lv-invoke <command> ['<json args>']: runs one command through the dispatcher outside the shell,
// with the program's environment rules and process-wide state, for development and for the
// integration tests of the command bodies. Prints the JSON answer on stdout (exit 0) or the error
// text on stderr (exit 1). Commands that need a desktop window are refused.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <string_view>

#include "app/command_registration.h"
#include "app/saved_state_loaders.h"
#include "commands/command_table.h"
#include "commands/dispatcher.h"
#include "runtime/background_work.h"
#include "runtime/runtime.h"
#include "smoke/release_smoke_guard.h"
#include "smoke/release_smoke_root.h"

namespace {

using namespace std::chrono_literals;

constexpr auto ANSWER_LIMIT = 60s;
constexpr auto BACKGROUND_LIMIT = 5s;

// Ends without running static destructors: runtime workers may still hold process-wide state.
[[noreturn]] void finish(int code, const std::string& out, const std::string& err) {
  if (!out.empty()) std::fprintf(stdout, "%s\n", out.c_str());
  if (!err.empty()) std::fprintf(stderr, "%s\n", err.c_str());
  std::fflush(stdout);
  std::fflush(stderr);
  lv::runtime::shutdown();
  std::_Exit(code);
}

bool needs_window(const lv::commands::CommandEntry& entry) {
  if (entry.owner == "windows") return true;
  // The injected `window` argument is the calling web view's window.
  const std::string_view arguments = entry.arguments;
  return arguments == "window" || arguments.starts_with("window,");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || std::string_view(argv[1]) == "--help") {
    finish(2, "", "usage: lv-invoke <command> ['<json args>']");
  }
  const std::string name = argv[1];
  lv::Json payload = lv::Json::object();
  if (argc == 3) {
    payload = lv::Json::parse(argv[2], nullptr, false);
    if (payload.is_discarded()) finish(1, "", "lv-invoke: the arguments are not valid JSON");
  }

  if (auto prepared = lv::smoke::prepare_release_smoke(); !prepared) {
    finish(1, "", "invalid Lumenvault release smoke environment: " + prepared.error());
  }
  if (auto registered = lv::app::register_all_commands(); !registered) {
    finish(1, "", "command registration failed: " + registered.error());
  }
  if (const auto* entry = lv::commands::find_command(name); entry != nullptr && needs_window(*entry)) {
    finish(1, "", "command " + name + " needs a desktop window; lv-invoke runs without one");
  }
  // As in the app: the saved state of the last run is this run's start state.
  if (!lv::smoke::release_smoke_enabled()) {
    for (const auto& load : lv::app::saved_state_loaders()) load();
  }

  std::promise<lv::Result<lv::Json>> answer;
  auto answered = answer.get_future();
  lv::commands::CommandRequest request{name, std::move(payload), lv::commands::Caller{"main", nullptr},
                                       [&answer](lv::Result<lv::Json> result) { answer.set_value(std::move(result)); }};
  if (!lv::commands::dispatch_command(request)) finish(1, "", lv::commands::command_not_found(name));
  if (answered.wait_for(ANSWER_LIMIT) != std::future_status::ready) {
    finish(1, "", "lv-invoke: no answer from " + name + " within 60 s");
  }
  const lv::Result<lv::Json> result = answered.get();
  // Lets work the command started after answering (a presence update, a detached task) reach
  // its peer before the process goes.
  lv::runtime::wait_for_background_work(BACKGROUND_LIMIT);
  if (!result) finish(1, "", result.error());
  finish(0, result->dump(), "");
}
