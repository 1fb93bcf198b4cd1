/*
 * Binds command names to the window functions of this namespace. Bodies that need the shell are
 * wrapped by with_shell, which checks the caller first and then forwards the decoded arguments.
 * register_commands adds the companion openers, then the remaining commands in list order, and
 * stops at the first failure.
 */
#include "windows/window_commands.h"

#include "commands/registry.h"
#include "windows/companion_windows.h"
#include "windows/loading_window.h"
#include "windows/overlay_placement.h"
#include "windows/overlay_windows.h"
#include "windows/patch_notes_window.h"

namespace lv::windows {
namespace {

namespace kind = commands::kind;
using commands::arg;
using commands::args;
using commands::Caller;
using OptText = kind::Optional<kind::Text>;
using OptNumber = kind::Optional<kind::Number>;

// A body that needs the shell; without one (the command-line tool) it fails before it starts.
template <class Body>
auto with_shell(Body body) {
  // The returned lambda is a coroutine that reads `body` through its closure, so the registered
  // closure must outlive each call it starts.
  return [body](Caller caller, auto... values) -> asio::awaitable<Result<Json>> {
    // This check has to precede the dereference of caller.shell, which is null for a caller
    // without a shell.
    if (auto present = require_shell(caller.shell); !present) co_return std::move(present).take_error();
    co_return co_await body(*caller.shell, std::move(values)...);
  };
}

Status register_companion_openers() {
  const std::pair<const char*, const char*> openers[] = {
      {"open_meta_window", "meta"},
      {"open_draft_window", "draft"},
      {"open_relic_window", "relics"},
      {"open_skins_window", "skins"},
  };
  for (const auto& [name, label] : openers) {
    // The command keeps this pointer for as long as it is registered, so the entry must live at
    // least as long. Capturing the pointer by value avoids a reference to the loop variable.
    const CompanionWindowEntry* entry = &companion_window_entry(label);
    auto body = [entry](shell::Shell& shell) { return open_companion_window(shell, *entry); };
    // A failure ends the loop at once; openers added earlier are not removed here.
    if (auto added = commands::add_async(name, args(), with_shell(body)); !added) return added;
  }
  return {};
}

}  // namespace

Status register_commands() {
  if (auto added = register_companion_openers(); !added) return added;
  // Each registration is wrapped in a function so that it runs only when its turn comes. A plain
  // list of results would have run them all before the first failure could be seen.
  const std::vector<std::function<Status()>> steps = {
      [] { return commands::add_async("close_draft_window", args(), with_shell(close_draft_window)); },
      [] { return commands::add_async("is_draft_window_open", args(), with_shell(is_draft_window_open)); },
      [] {
        return commands::add_async("open_patch_notes_window", args(arg<kind::Text>("url"), arg<OptText>("title")),
                                   with_shell(open_patch_notes_window));
      },
      [] { return commands::add_async("open_loading_window", args(), with_shell(open_loading_window)); },
      [] { return commands::add_async("close_loading_window", args(), with_shell(close_loading_window)); },
      [] { return commands::add_async("open_overlay", args(arg<OptText>("label")), with_shell(open_overlay)); },
      [] { return commands::add_async("close_overlay", args(arg<OptText>("label")), with_shell(close_overlay)); },
      [] {
        return commands::add_async("set_overlay_shown", args(arg<kind::Bool>("shown"), arg<OptText>("label")),
                                   with_shell(set_overlay_shown));
      },
      [] {
        // Arguments are forwarded by position after the shell, so their order and kinds must match
        // the parameters of position_overlay. Swapping "dx" and "dy" would still compile, as both
        // are optional numbers.
        return commands::add_async("position_overlay",
                                   args(arg<kind::Text>("corner"), arg<OptText>("label"), arg<OptNumber>("width"),
                                        arg<OptNumber>("height"), arg<OptNumber>("dx"), arg<OptNumber>("dy")),
                                   with_shell(position_overlay));
      },
      [] {
        // This one takes the caller without with_shell, so it also answers when there is no shell.
        return commands::add_async("hud_overlays_enabled", args(),
                                   [](Caller) -> asio::awaitable<Result<Json>> { co_return Json(hud_test_enabled()); });
      },
  };
  for (const auto& step : steps) {
    if (auto added = step(); !added) return added;
  }
  return {};
}

}  // namespace lv::windows
