/*
 * Offers the updater to the page as two commands, one that checks for an offer and one that
 * installs it. A check stores its result in a PendingOffer that both commands share, and an
 * install takes the offer from there, so the page cannot choose what gets installed. Slow work is
 * posted to the blocking pool, and the jobs share ownership of the settings and the pending offer.
 * Progress goes out as window events, and the reply closes the call.
 */
#include "updater/updater_plugin.h"

#include <asio/post.hpp>
#include <filesystem>
#include <memory>
#include <mutex>

#include "config/application_context.h"
#include "config/settings.h"
#include "runtime/runtime.h"
#include "updater/staging.h"
#include "util/paths.h"

namespace lv::updater {
namespace {

// The offer of the last successful check; download_and_install installs exactly that one.
struct PendingOffer {
  // Needed because checks write the offer from pool threads while the install command reads it
  // elsewhere.
  std::mutex mutex;
  std::optional<UpdateOffer> offer;
};

}  // namespace

UpdaterSettings configured_updater_settings() {
  // The values are matched by position, so their order must follow the fields of UpdaterSettings;
  // the nullopt leaves extra_ca_file unset.
  return UpdaterSettings{config::settings::update_endpoint(), config::settings::updater_public_key(),
                         std::string(config::kAppVersion), paths::startup_executable(), std::nullopt,
                         config::settings::update_max_package_bytes()};
}

// An empty date becomes null, so the page can tell a missing date from a text.
Json offer_to_json(const UpdateOffer& offer) {
  return Json{{"version", offer.version},
              {"currentVersion", offer.current_version},
              {"body", offer.body},
              {"date", offer.date.empty() ? Json() : Json(offer.date)}};
}

// An unknown length is sent as null, and the finished event carries an empty object, so "data" is
// present in each event.
Json progress_to_json(const ProgressEvent& event) {
  switch (event.kind) {
    case ProgressKind::started:
      return Json{{"event", "Started"},
                  {"data", {{"contentLength", event.content_length ? Json(*event.content_length) : Json()}}}};
    case ProgressKind::progress:
      return Json{{"event", "Progress"}, {"data", {{"chunkLength", event.chunk_length}}}};
    case ProgressKind::finished:
      return Json{{"event", "Finished"}, {"data", Json::object()}};
  }
  // Reached just for a value outside the enumerators.
  return Json();
}

shell::Plugin make_updater_plugin(UpdaterSettings settings) {
  // Shared and const: handlers and jobs outlive this function and read the settings from several
  // threads without a lock.
  auto shared_settings = std::make_shared<const UpdaterSettings>(std::move(settings));
  auto pending = std::make_shared<PendingOffer>();
  shell::Plugin plugin;
  plugin.name = "updater";
  // What a download that failed or was killed left behind goes at every start, off the main loop.
  asio::post(runtime::blocking_pool(), [shared_settings] { remove_stale_downloads(shared_settings->executable); });

  // Network and disk work run on the blocking pool; the main loop never waits for them.
  plugin.commands["plugin:updater|check"] = [shared_settings, pending](shell::Shell&, const shell::BuiltinCall&,
                                                                       commands::Reply reply) {
    // Without a key the answer is known at once: no worker is started to give it.
    if (auto configured = updates_configured(*shared_settings); !configured) return reply(std::move(configured).take_error());
    asio::post(runtime::blocking_pool(), [shared_settings, pending, reply] {
      auto offer = check_for_update(*shared_settings);
      if (!offer) return reply(std::move(offer).take_error());
      std::lock_guard<std::mutex> lock(pending->mutex);
      // A check that finds nothing newer clears the earlier offer, while a failed check has
      // already returned and leaves it as it was.
      pending->offer = *offer;
      reply(*offer ? offer_to_json(**offer) : Json());
    });
  };

  plugin.commands["plugin:updater|download_and_install"] = [shared_settings, pending](
                                                                shell::Shell& shell, const shell::BuiltinCall& call,
                                                                commands::Reply reply) {
    std::optional<UpdateOffer> offer;
    {
      std::lock_guard<std::mutex> lock(pending->mutex);
      // Copied so that the lock is not held during the download; a check that finishes meanwhile
      // changes the pending offer but not this install.
      offer = pending->offer;
    }
    if (!offer) return reply(fail("no update is pending: check for updates first"));
    shell::Shell* target = &shell;
    // The label is copied because the job runs after this handler has returned. The shell is held
    // by plain pointer and has to outlive the job.
    asio::post(runtime::blocking_pool(), [shared_settings, offer = *offer, reply, target, label = call.window_label] {
      // The sink runs on the job's own thread during the call, so its events are emitted before
      // the reply below.
      auto installed = download_and_install(*shared_settings, offer, [&](const ProgressEvent& event) {
        (void)target->emit_to(label, PROGRESS_EVENT, progress_to_json(event));
      });
      if (!installed) return reply(std::move(installed).take_error());
      reply(Json());
    });
  };
  return plugin;
}

}  // namespace lv::updater
