/*
 * Registers the two commands through which the page sets or clears its Discord presence. Each body
 * first asks the self-test guard, then turns its arguments into a request and hands it to
 * submit_presence_request, which leaves it in the worker's slot. A refusal by the guard or a
 * failure to queue comes back as the command's error.
 */
#include "discord/presence_commands.h"

#include "commands/registry.h"
#include "discord/presence_worker.h"
#include "smoke/release_smoke_guard.h"

namespace lv::discord {

using commands::arg;
using commands::args;
using commands::Caller;
using lv::Json;
namespace kind = commands::kind;

// Both commands answer before Discord is reached: the page never waits on the Discord client,
// and what becomes of the request is not reported back.
Status register_commands() {
  auto update = commands::add_sync(
      "update_discord_presence",
      args(arg<kind::Text>("state"), arg<kind::Text>("details"), arg<kind::Optional<kind::Text>>("smallIcon"),
           arg<kind::Optional<kind::Text>>("largeImage"), arg<kind::Optional<kind::U64>>("startUnix")),
      [](const Caller&, std::string state, std::string details, std::optional<std::string> small_icon,
         std::optional<std::string> large_image, std::optional<std::uint64_t> start_unix) -> Result<Json> {
        if (auto allowed = smoke::release_smoke_read_only_guard(); !allowed) return std::move(allowed).take_error();
        // Filled by position in PresenceUpdate's member order, which differs from the argument
        // order. Both images are optional strings, so swapping them would still compile.
        PresenceUpdate request{start_unix, std::move(state), std::move(details), std::move(large_image),
                               std::move(small_icon)};
        if (auto queued = submit_presence_request(std::move(request)); !queued) return std::move(queued).take_error();
        return Json(nullptr);
      });
  // A failed first registration ends here, before the clear command is added.
  if (!update) return update;
  return commands::add_sync("clear_discord_presence", args(), [](const Caller&) -> Result<Json> {
    if (auto allowed = smoke::release_smoke_read_only_guard(); !allowed) return std::move(allowed).take_error();
    if (auto queued = submit_presence_request(PresenceClear{}); !queued) return std::move(queued).take_error();
    return Json(nullptr);
  });
}

}  // namespace lv::discord
