#pragma once
// The static-data version that names the CDN paths and the icon folders: fetched once per process
// on a thread of its own, read by the HUD model on every tick without waiting.
#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "util/locked.h"

namespace lv::hud {

// Filled by the version thread; nothing clears it.
Locked<std::optional<std::string>>& DATA_VERSION();
// Set when the version thread is started; never cleared, so the thread runs once per process.
inline std::atomic<bool> DATA_VERSION_REQUESTED{false};

// A dotted number such as "16.17.1", the only form a version may take in addresses and folders
// (the same rule as the web interface's loader).
bool is_dotted_version(std::string_view text);
// The first element of the versions list document, when it is such a version.
std::optional<std::string> first_listed_version(std::string_view body);

// The stored version; none until the version thread has stored one. The first call that finds no
// version starts that thread. Never touches the network itself.
std::optional<std::string> data_version();
// The version thread's body: GET the versions list and store its first element when that is a
// dotted number. Blocks.
void fetch_data_version();
// True while a version thread is at work.
bool data_version_fetch_running();

}  // namespace lv::hud
