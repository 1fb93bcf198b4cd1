// lv-invoke <command> ['<json args>']: runs one command through the dispatcher outside the shell,
// with the program's environment rules and process-wide state, for development and for the
// integration tests of the command bodies. Prints the JSON answer on stdout (exit 0) or the error
// text on stderr (exit 1). Commands that need a desktop window are refused.
//
// lv-invoke --script: reads lines "<command> [<json args>]" from standard input and runs them in
// order in this one process, so state such as the archive lease lives across them. Each answer is
// one flushed line on stdout, {"ok":true,"value":<answer>} or {"ok":false,"error":"<text>"}; the
// tool ends at the end of input with exit 0.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "app/command_registration.h"
#include "app/saved_state_loaders.h"
#include "commands/command_line.h"
#include "commands/command_table.h"
#include "commands/dispatcher.h"
#include "commands/registry.h"
#include "runtime/background_work.h"
#include "runtime/runtime.h"
#include "smoke/release_smoke_guard.h"
#include "smoke/release_smoke_root.h"

namespace {

using namespace std::chrono_literals;

constexpr auto ANSWER_LIMIT = 60s;
constexpr auto BACKGROUND_LIMIT = 5s;
constexpr std::string_view TOOL = "lv-invoke";
constexpr std::string_view USAGE = "usage: lv-invoke <command> ['<json args>'] | lv-invoke --script";

// Ends without running static destructors: runtime workers may still hold process-wide state.
// Work the commands started (a presence update, a detached task) first gets a bounded chance to
// reach its peer.
[[noreturn]] void finish(int code, const std::string& out, const std::string& err) {
  lv::runtime::wait_for_background_work(BACKGROUND_LIMIT);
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

// The app's start-up, without the shell: the self-test environment, the command bodies and the
// saved state (not in self-test mode).
void prepare() {
  if (auto prepared = lv::smoke::prepare_release_smoke(); !prepared) {
    finish(1, "", "invalid Lumenvault release smoke environment: " + prepared.error());
  }
  if (auto registered = lv::app::register_all_commands(); !registered) {
    finish(1, "", "command registration failed: " + registered.error());
  }
  if (!lv::smoke::release_smoke_enabled()) {
    for (const auto& load : lv::app::saved_state_loaders()) load();
  }
}

lv::Result<lv::Json> run_command(const std::string& name, lv::Json payload) {
  if (lv::commands::registry().find(name) == nullptr) return lv::fail(lv::commands::command_not_found(name));
  if (const auto* entry = lv::commands::find_command(name); entry != nullptr && needs_window(*entry)) {
    return lv::fail("command " + name + " needs a desktop window; lv-invoke runs without one");
  }
  // Shared with the reply: an answer that comes after the time limit must still have a place to go.
  auto answer = std::make_shared<std::promise<lv::Result<lv::Json>>>();
  auto answered = answer->get_future();
  lv::commands::CommandRequest request{name, std::move(payload), lv::commands::Caller{"main", nullptr},
                                       [answer](lv::Result<lv::Json> result) { answer->set_value(std::move(result)); }};
  if (!lv::commands::dispatch_command(request)) return lv::fail(lv::commands::command_not_found(name));
  if (answered.wait_for(ANSWER_LIMIT) != std::future_status::ready) {
    return lv::fail("lv-invoke: no answer from " + name + " within 60 s");
  }
  return answered.get();
}

lv::Result<lv::Json> run_script_line(std::string_view line) {
  auto read = lv::commands::read_command_line(line, TOOL);
  if (!read) return std::move(read).take_error();
  return run_command(read->name, std::move(read->args));
}

[[noreturn]] void run_script() {
  prepare();
  for (std::string line; std::getline(std::cin, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    const auto result = run_script_line(line);
    const lv::Json answer = result ? lv::Json{{"ok", true}, {"value", *result}}
                                   : lv::Json{{"ok", false}, {"error", result.error()}};
    // One line per answer, at once: a driver may build its next line from it.
    std::fprintf(stdout, "%s\n", answer.dump().c_str());
    std::fflush(stdout);
  }
  finish(0, "", "");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--script") run_script();
  if (argc < 2 || argc > 3 || std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "--script") {
    finish(2, "", std::string(USAGE));
  }
  const std::string name = argv[1];
  lv::Json payload = lv::Json::object();
  if (argc == 3) {
    auto parsed = lv::commands::read_command_arguments(name, argv[2], TOOL);
    if (!parsed) finish(1, "", parsed.error());
    payload = std::move(*parsed);
  }
  prepare();
  const auto result = run_command(name, std::move(payload));
  if (!result) finish(1, "", result.error());
  finish(0, result->dump(), "");
}
