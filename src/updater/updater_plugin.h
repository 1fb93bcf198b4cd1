#pragma once
// The shell's updater plugin: the page's update banner reaches the updater through the built-in
// commands "plugin:updater|check" and "plugin:updater|download_and_install".
#include "shell/shell.h"
#include "updater/updater.h"

namespace lv::updater {

inline constexpr const char* PROGRESS_EVENT = "lumenvault://updater-progress";

// The settings as the build configures them, for the running executable.
UpdaterSettings configured_updater_settings();

shell::Plugin make_updater_plugin(UpdaterSettings settings);

// The page-facing forms: an offer as {version, currentVersion, body, date}, and a progress
// event as {event: "Started"|"Progress"|"Finished", data: {...}}.
Json offer_to_json(const UpdateOffer& offer);
Json progress_to_json(const ProgressEvent& event);

}  // namespace lv::updater
