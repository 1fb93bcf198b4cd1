/*
 * Builds the scripts that connect a web page to the native side and reads what the page sends
 * back. The page script installs a frozen object whose `invoke` posts a command, its arguments and
 * the bridge key; read_page_message turns that message into a PageMessage. In the other direction,
 * event_script makes a call to the same object's `__dispatch`, which runs the page's listeners.
 * Window addresses, labels and the page clock are handled here too, and no state is kept between
 * calls.
 */
#include "shell/bridge_protocol.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <random>

#include "commands/repeated_keys.h"

namespace lv::shell {
namespace {

// ensure_ascii keeps U+2028/U+2029 and other non-ASCII text out of the script source.
std::string js_literal(const Json& value) { return value.dump(-1, ' ', true, Json::error_handler_t::replace); }

// The placeholders stand without quotes because page_script puts in complete JSON strings. The key
// stays in the closure and is not a member of the public object. An answer is an array: the
// envelope {"ok":true,"value":{"a":null},"apart":[["a"]]} followed by "text" resolves to
// {"a":"text"}, and an empty path replaces the whole value. A handler is registered before the
// native side is asked, so an event that arrives before the answer still reaches it. The native
// side is told to unlisten when the last handler of a name goes.
constexpr std::string_view PAGE_SCRIPT = R"JS((function () {
  "use strict";
  if (location.protocol !== "lumenvault:" || location.host !== "localhost") return;
  if (Object.prototype.hasOwnProperty.call(window, "__LUMENVAULT__")) return;
  var handlers = window.webkit && window.webkit.messageHandlers;
  var channel = handlers && handlers.lumenvault;
  if (!channel) return;
  var post = channel.postMessage.bind(channel);
  var key = __BRIDGE_KEY__;
  var listeners = new Map();

  function errorText(error) {
    if (typeof error === "string") return error;
    if (error && typeof error.message === "string") return error.message;
    return String(error);
  }

  function place(envelope, path, text) {
    if (path.length === 0) {
      envelope.value = text;
      return;
    }
    var target = envelope.value;
    for (var i = 0; i < path.length - 1; ++i) target = target[path[i]];
    target[path[path.length - 1]] = text;
  }

  function invoke(cmd, args) {
    var message;
    try {
      message = { cmd: String(cmd), args: args === undefined ? {} : JSON.parse(JSON.stringify(args)), key: key };
    } catch (error) {
      return Promise.reject(errorText(error));
    }
    return post(message).then(
      function (answer) {
        // The envelope's JSON text, then each long text of the value, to be put where "apart" says.
        var envelope = JSON.parse(answer[0]);
        var apart = envelope.apart || [];
        for (var i = 0; i < apart.length; ++i) place(envelope, apart[i], answer[i + 1]);
        if (envelope.ok) return envelope.value;
        throw envelope.error;
      },
      function (error) {
        throw errorText(error);
      });
  }

  function listen(event, handler) {
    var name = String(event);
    if (typeof handler !== "function") return Promise.reject("listen needs a handler function");
    var entry = { handler: handler };
    var set = listeners.get(name);
    if (!set) {
      set = new Set();
      listeners.set(name, set);
    }
    set.add(entry);
    function unlisten() {
      var current = listeners.get(name);
      if (!current || !current.delete(entry)) return Promise.resolve();
      if (current.size > 0) return Promise.resolve();
      listeners.delete(name);
      return invoke("plugin:event|unlisten", { event: name }).then(function () {}, function () {});
    }
    return invoke("plugin:event|listen", { event: name }).then(
      function () {
        return unlisten;
      },
      function (error) {
        set.delete(entry);
        throw error;
      });
  }

  function dispatch(event, payload) {
    var set = listeners.get(String(event));
    if (!set) return;
    Array.from(set).forEach(function (entry) {
      try {
        entry.handler(payload);
      } catch (error) {
        console.error(error);
      }
    });
  }

  Object.defineProperty(window, "__LUMENVAULT__", {
    value: Object.freeze({
      windowLabel: __LABEL__,
      staticDataCdn: __STATIC_DATA_CDN__,
      statsServiceUrl: __STATS_SERVICE_URL__,
      statsServiceToken: __STATS_SERVICE_TOKEN__,
      backdropBlur: false,
      invoke: invoke,
      listen: listen,
      __dispatch: dispatch
    }),
    writable: false,
    enumerable: false,
    configurable: false
  });
})();
)JS";

}  // namespace

bool is_app_origin(std::string_view uri) {
  if (!uri.starts_with(APP_ORIGIN)) return false;
  const std::string_view rest = uri.substr(APP_ORIGIN.size());
  // The prefix alone is not enough: APP_ORIGIN followed by ".example" or ":8080" would be a
  // different host or port.
  return rest.empty() || rest.front() == '/';
}

Result<std::string> resolve_window_url(std::string_view url) {
  if (url.starts_with("https://") || url.starts_with("http://")) return std::string(url);
  const std::size_t colon = url.find(':');
  const std::size_t first_separator = url.find_first_of("/?#");
  // A colon marks a scheme only before the first "/", "?" or "#". In "panel.html?at=12:30" the
  // colon is at 16 and the separator at 10, so the address is relative; "about:blank" has no
  // separator and is refused as a foreign scheme.
  const bool has_scheme = colon != std::string_view::npos && (first_separator == std::string_view::npos || colon < first_separator);
  if (has_scheme) {
    if (is_app_origin(url)) return std::string(url);
    return fail("unsupported window address `" + std::string(url) + "`");
  }
  while (url.starts_with('/')) url.remove_prefix(1);
  // Both an empty address and one made only of slashes end up here.
  if (url.empty()) url = "index.html";
  return std::string(APP_ORIGIN) + "/" + std::string(url);
}

Status check_window_label(std::string_view label) {
  if (label.empty()) return fail("window label must not be empty");
  for (const char c : label) {
    // The cast matters: std::isalnum is undefined for the negative values a plain char can hold
    // for non-ASCII bytes.
    const bool allowed = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '/' || c == ':' || c == '_';
    if (!allowed) {
      return fail("window label `" + std::string(label) +
                  "` may hold only letters, digits and the characters - / : _");
    }
  }
  return {};
}

Result<PageMessage> read_page_message(std::string_view json_text) {
  // With exceptions turned off, malformed text gives a discarded value, tested on the next line.
  // The text itself is still needed below, since the parsed object no longer shows that a key was
  // repeated.
  Json message = Json::parse(json_text, nullptr, false);
  if (message.is_discarded() || !message.is_object()) return fail("the page message is not a JSON object");
  const auto cmd = message.find("cmd");
  if (cmd == message.end() || !cmd->is_string()) return fail("the page message names no command");
  // Missing arguments stay an empty object and a missing key stays empty, which bridge_key_matches
  // refuses.
  PageMessage read{cmd->get<std::string>(), Json::object(), {}};
  // A record's field given twice is refused like any other unreadable argument.
  if (auto repeated = commands::repeated_field_error(read.cmd, commands::repeated_keys(json_text), "args"))
    return fail(std::move(*repeated));
  // `args` may be of any JSON type here, null and arrays included; its shape is not checked.
  if (const auto args = message.find("args"); args != message.end()) read.args = std::move(*args);
  // A key that is not a string counts as absent instead of failing the message.
  if (const auto key = message.find("key"); key != message.end() && key->is_string()) read.key = key->get<std::string>();
  return read;
}

// The page script itself sends such names, for example "plugin:event|listen".
bool is_builtin_key(std::string_view cmd) { return cmd.starts_with("plugin:"); }

std::string page_script(std::string_view window_label, std::string_view static_data_cdn,
                        const StatsService& stats_service, std::string_view bridge_key) {
  std::string script(PAGE_SCRIPT);
  // Replaces the first occurrence only. A placeholder missing from PAGE_SCRIPT would make
  // `replace` throw std::out_of_range, so rename one in both places.
  const auto fill = [&script](std::string_view placeholder, std::string_view value) {
    const auto at = script.find(placeholder);
    script.replace(at, placeholder.size(), js_literal(Json(std::string(value))));
  };
  fill("__LABEL__", window_label);
  fill("__STATIC_DATA_CDN__", static_data_cdn);
  fill("__STATS_SERVICE_URL__", stats_service.url);
  fill("__STATS_SERVICE_TOKEN__", stats_service.token);
  fill("__BRIDGE_KEY__", bridge_key);
  return script;
}

// Only readings of the current time are frozen: `new Date()`, `Date()` and `Date.now()` give
// `epoch_ms`, while `new Date(2024, 0, 1)` goes to the real constructor with its arguments.
// Sharing the real prototype keeps `instanceof Date` working.
std::string still_clock_script(std::int64_t epoch_ms) {
  std::string script = R"JS((function () {
  var still = __NOW__;
  var Real = Date;
  function StillDate() {
    if (!new.target) return new Real(still).toString();
    return arguments.length === 0 ? new Real(still) : new (Function.prototype.bind.apply(Real, [null].concat([].slice.call(arguments))))();
  }
  StillDate.prototype = Real.prototype;
  StillDate.now = function () { return still; };
  StillDate.parse = Real.parse;
  StillDate.UTC = Real.UTC;
  Object.defineProperty(window, "Date", { value: StillDate, writable: true, configurable: true });
})();
)JS";
  const std::string placeholder = "__NOW__";
  script.replace(script.find(placeholder), placeholder.size(), std::to_string(epoch_ms));
  return script;
}

std::optional<std::int64_t> read_page_clock(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one positive number: "12ms" stops at the "m" and is refused, as are an
  // empty text, a leading space, zero and a value too large for 64 bits.
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

std::string new_bridge_key() {
  std::random_device random;
  std::string key;
  constexpr std::string_view digits = "0123456789abcdef";
  for (int i = 0; i < 4; ++i) {
    const std::uint32_t word = random();
    // Each 32-bit word gives eight digits, lowest four bits first, so 0x1234ABCD becomes
    // "dcba4321"; four words make a key of 32 digits.
    for (int shift = 0; shift < 32; shift += 4) key.push_back(digits[(word >> shift) & 0xF]);
  }
  return key;
}

bool bridge_key_matches(std::string_view given, std::string_view expected) {
  // An empty expected key matches nothing, not even an empty given one.
  if (given.size() != expected.size() || expected.empty()) return false;
  unsigned char difference = 0;
  // Differing bits are gathered without an early exit, so the time taken does not tell how many
  // leading characters agree.
  for (std::size_t i = 0; i < given.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  return difference == 0;
}

std::string event_script(std::string_view event, const Json& payload) {
  // The `&&` makes the script do nothing in a page where the bridge was not installed. Invalid
  // UTF-8 in the payload is replaced, where a strict dump would throw.
  return "window.__LUMENVAULT__ && window.__LUMENVAULT__.__dispatch(" + js_literal(Json(std::string(event))) + ", " +
         payload.dump(-1, ' ', true, Json::error_handler_t::replace) + ");";
}

}  // namespace lv::shell
