#pragma once
// What travels between a page and the shell: the injected page script, the request and reply
// forms, the event call, and which addresses count as the app's own origin.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "commands/json.h"
#include "util/result.h"

namespace lv::shell {

inline constexpr std::string_view APP_SCHEME = "lumenvault";
inline constexpr std::string_view APP_ORIGIN = "lumenvault://localhost";
// The script-message channel: window.webkit.messageHandlers.lumenvault.
inline constexpr const char* BRIDGE_CHANNEL = "lumenvault";

// True for lumenvault://localhost and every address below it; nothing else.
bool is_app_origin(std::string_view uri);

// A window's address: a page of the app ("index.html?view=meta", "/index.html",
// "lumenvault://localhost/index.html") or an outside http(s) address; anything else is refused.
Result<std::string> resolve_window_url(std::string_view url);

// Labels are letters, digits, '-', '/', ':' and '_', not empty.
Status check_window_label(std::string_view label);

struct PageMessage {
  std::string cmd;
  Json args;
  std::string key;  // the bridge key the page script sends; empty when none was sent
};
// The JSON text of the posted {cmd, args, key}; absent args read as {}.
Result<PageMessage> read_page_message(std::string_view json_text);

// True for "plugin:<family>|<name>" keys.
bool is_builtin_key(std::string_view cmd);

// The statistics service's address and bearer token as the native settings give them.
struct StatsService {
  std::string_view url;
  std::string_view token;
};

// The script injected at document start into a window's top frame; it defines
// window.__LUMENVAULT__ only in pages of the app's origin. The page takes the static-data CDN's
// address and the statistics service's address and token from it, so a run-time setting reaches
// the web interface.
// Every request it sends carries `bridge_key`, which stays inside the script: a frame or page that
// posts to the channel itself cannot name it.
std::string page_script(std::string_view window_label, std::string_view static_data_cdn,
                        const StatsService& stats_service, std::string_view bridge_key);

// A script that stops the page's clock at `epoch_ms`: Date.now() and new Date() answer that instant
// for ever, as pictures of a page need, while timers run on. Only a window a WebDriver session drives
// gets it, and only when asked (LUMENVAULT_PAGE_CLOCK); the program never stops its own clock.
std::string still_clock_script(std::int64_t epoch_ms);
// The instant LUMENVAULT_PAGE_CLOCK names in milliseconds since the epoch; none when it is unset or
// not a whole positive number.
std::optional<std::int64_t> read_page_clock(std::string_view text);

// A fresh random bridge key (32 hex digits), one per window.
std::string new_bridge_key();
// Whether a message's key is the window's, compared in constant time; an empty key never matches.
bool bridge_key_matches(std::string_view given, std::string_view expected);

// The call that hands one event to a page's listeners.
std::string event_script(std::string_view event, const Json& payload);

}  // namespace lv::shell
