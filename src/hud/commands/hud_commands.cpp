/*
 * Puts the HUD's getters and setters on the dispatcher, each with its command name and the
 * argument kinds it is read with. The lambdas hold no logic of their own: they pass the decoded
 * values to the settings and feed functions and turn the outcome into JSON. Setters are added with
 * WRITE_GUARD, the two getters without it. Settings are registered first, then feeds, and the
 * first command that cannot be added ends the run.
 */
#include "hud/commands/hud_commands.h"

#include <functional>
#include <vector>

#include "commands/registry.h"
#include "hud/commands/hud_payloads.h"
#include "hud/commands/hud_settings.h"
#include "hud/state/build_feed.h"
#include "hud/state/coaching_feeds.h"
#include "hud/state/hud_state.h"
#include "smoke/release_smoke_guard.h"

namespace lv::hud {
namespace {

using commands::arg;
using commands::args;
using commands::Caller;

namespace kind = commands::kind;

// Every HUD setter is refused in self-test mode before its body runs.
const std::function<Status()> WRITE_GUARD = [] { return smoke::release_smoke_read_only_guard(); };

// Gives a setter's Status the shape a command body returns: success becomes JSON null, a failure
// keeps its error, moved out of the status.
Result<Json> null_or_error(Status status) {
  if (!status) return std::move(status).take_error();
  return Json(nullptr);
}

Status register_settings() {
  if (auto added = commands::add_sync("native_hud_enabled", args(),
                                      [](const Caller&) -> Result<Json> { return Json(native_hud_enabled()); });
      !added)
    return added;
  if (auto added = commands::add_sync("get_native_hud_layout", args(),
                                      [](const Caller&) -> Result<Json> { return get_native_hud_layout(); });
      !added)
    return added;
  if (auto added = commands::add_sync(
          "set_native_hud_modules", args(arg<ModulesArg>("modules")),
          [](const Caller&, NativeHudModulesPayload modules) { return null_or_error(set_native_hud_modules(modules)); },
          WRITE_GUARD);
      !added)
    return added;
  if (auto added = commands::add_sync(
          "set_native_hud_layout", args(arg<LayoutArg>("layout")),
          [](const Caller&, NativeHudLayoutPayload layout) { return null_or_error(set_native_hud_layout(layout)); },
          WRITE_GUARD);
      !added)
    return added;
  // These setters return nothing, so they have no failure to report and need no null_or_error.
  // Their shared signature lets one loop register them.
  const std::vector<std::pair<const char*, void (*)(bool)>> switches = {
      {"set_native_hud_fixed", set_native_hud_fixed},
      {"set_native_hud_calibrate", set_native_hud_calibrate},
      {"set_native_hud_force", set_native_hud_force},
  };
  for (const auto& [name, body] : switches) {
    // The lambda copies the function pointer, because the table it comes from is gone once
    // register_settings returns, while the command can still be called.
    if (auto added = commands::add_sync(
            name, args(arg<kind::Bool>("on")),
            [body](const Caller&, bool on) -> Result<Json> {
              body(on);
              return Json(nullptr);
            },
            WRITE_GUARD);
        !added)
      return added;
  }
  return {};
}

Status register_feeds() {
  if (auto added = commands::add_sync(
          "set_native_hud_build",
          args(arg<BuildStepsArg>("steps"), arg<kind::Optional<BuildStepsArg>>("names"),
               arg<kind::Optional<UpgradesArg>>("upgrades"), arg<kind::Optional<kind::Text>>("pathLabel"),
               arg<kind::Optional<kind::Bool>>("adapted"), arg<kind::Optional<kind::Text>>("source")),
          [](const Caller&, std::vector<NativeHudBuildStep> steps, std::optional<std::vector<NativeHudBuildStep>> names,
             std::optional<std::vector<NativeHudUpgrade>> upgrades, std::optional<std::string> path_label,
             std::optional<bool> adapted, std::optional<std::string> source) {
            // BuildPush is filled by position, so this order must follow its members. An optional
            // argument that was not sent arrives as an empty optional, which keeps "no names"
            // apart from an empty list of names.
            return null_or_error(set_native_hud_build(BuildPush{std::move(steps), std::move(names),
                                                                std::move(upgrades), std::move(path_label), adapted,
                                                                std::move(source)}));
          },
          WRITE_GUARD);
      !added)
    return added;
  if (auto added = commands::add_sync(
          "set_native_hud_route", args(arg<RouteStepsArg>("steps")),
          [](const Caller&, std::vector<NativeHudRouteStep> steps) {
            return null_or_error(set_native_hud_route(std::move(steps)));
          },
          WRITE_GUARD);
      !added)
    return added;
  if (auto added = commands::add_sync(
          "set_native_hud_relics", args(arg<RelicRowsArg>("rows")),
          [](const Caller&, std::vector<NativeHudRelicRow> rows) {
            return null_or_error(set_native_hud_relics(std::move(rows)));
          },
          WRITE_GUARD);
      !added)
    return added;
  return commands::add_sync(
      "set_native_hud_cs_baseline",
      args(arg<kind::Optional<kind::Number>>("mean"), arg<kind::Optional<kind::Number>>("noise")),
      [](const Caller&, std::optional<double> mean, std::optional<double> noise) {
        // Either number may be absent without the other: the pair is not checked here, and the
        // setter's own Status decides what the caller gets.
        return null_or_error(set_native_hud_cs_baseline(mean, noise));
      },
      WRITE_GUARD);
}

}  // namespace

// An error among the settings returns before any feed is added; commands added before the failure
// are not withdrawn here.
Status register_commands() {
  if (auto added = register_settings(); !added) return added;
  return register_feeds();
}

}  // namespace lv::hud
