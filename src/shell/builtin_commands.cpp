// The shell's own built-in page commands. Each runs on the main thread after the grant check and
// acts on the calling window unless the page names another by `label`.
#include "commands/arg_kinds.h"
#include "commands/registry.h"
#include "config/application_context.h"
#include "shell/command_router.h"
#include "shell/replayed_events.h"

namespace lv::shell {
namespace {

using commands::Reply;
namespace kind = commands::kind;

// The optional is always filled here, since a call holds a Json value even when the page sent no
// arguments.
template <class Kind>
Result<typename Kind::type> argument(const BuiltinCall& call, std::string_view key) {
  return commands::read_argument<Kind>(call.key, std::optional<Json>(call.args), key);
}

// Without a `label` the calling window is meant. GtkShell::get_window answers null away from the
// main thread, so a body run there would report an open window as not found.
Result<std::shared_ptr<Window>> target_window(Shell& shell, const BuiltinCall& call) {
  auto label = argument<kind::Optional<kind::Text>>(call, "label");
  if (!label) return std::move(label).take_error();
  const std::string wanted = label->value_or(call.window_label);
  auto window = shell.get_window(wanted);
  if (!window) return fail("window `" + wanted + "` not found");
  return window;
}

// Turns success into JSON null, the answer of commands that have no value to give.
Result<Json> as_json(Status status) {
  if (!status) return std::move(status).take_error();
  return Json(nullptr);
}

// A body that acts on one window and answers null.
BuiltinCommand window_action(Status (*action)(Window&)) {
  // Captures a plain function pointer by value, so the body stays valid after window_action
  // returns. Lambdas without captures convert to it.
  return [action](Shell& shell, const BuiltinCall& call, Reply reply) {
    auto window = target_window(shell, call);
    if (!window) return reply(std::move(window).take_error());
    reply(as_json(action(**window)));
  };
}

// Only `label` and `url` are required. Reading stops at the first argument that fails, and that
// error becomes the reply. The minimum size and `resizable` are not read, so a page that sends
// them changes nothing.
Result<WindowOptions> read_window_options(const BuiltinCall& call) {
  WindowOptions options;
  auto label = argument<kind::Text>(call, "label");
  if (!label) return std::move(label).take_error();
  auto url = argument<kind::Text>(call, "url");
  if (!url) return std::move(url).take_error();
  auto title = argument<kind::Optional<kind::Text>>(call, "title");
  if (!title) return std::move(title).take_error();
  options.label = *label;
  options.url = *url;
  options.title = title->value_or("");

  const std::pair<const char*, std::optional<double>*> numbers[] = {
      {"width", &options.width}, {"height", &options.height}, {"x", &options.x}, {"y", &options.y}};
  // An absent number is stored as an empty optional, so it also overwrites a default the field may
  // have had.
  for (const auto& [key, slot] : numbers) {
    auto value = argument<kind::Optional<kind::Number>>(call, key);
    if (!value) return std::move(value).take_error();
    *slot = *value;
  }
  const std::pair<const char*, bool*> flags[] = {
      {"transparent", &options.transparent}, {"decorations", &options.decorations},
      {"alwaysOnTop", &options.always_on_top}, {"skipTaskbar", &options.skip_taskbar},
      {"focus", &options.focus},             {"visible", &options.visible}};
  for (const auto& [key, slot] : flags) {
    auto value = argument<kind::Optional<kind::Bool>>(call, key);
    if (!value) return std::move(value).take_error();
    // The test is on presence, not on the flag: {"visible": false} stores false, while a missing
    // `visible` leaves the default of WindowOptions in place.
    if (*value) *slot = **value;
  }
  return options;
}

// Replies with null only once the window has been made; a label already in use or an address that
// is refused comes back as the error of Shell::create_window.
void create_window(Shell& shell, const BuiltinCall& call, Reply reply) {
  auto options = read_window_options(call);
  if (!options) return reply(std::move(options).take_error());
  auto created = shell.create_window(*options);
  if (!created) return reply(std::move(created).take_error());
  reply(Json(nullptr));
}

// Takes the text by value, so the strings of the application context are copied and only the copy
// is moved into the reply.
void answer_text(Reply reply, std::string text) { reply(Json(std::move(text))); }

}  // namespace

// Builds a new table on each call. The router keeps its own and may have entries replaced by
// plugins, so a body here is a default rather than a fixed choice.
BuiltinTable core_builtin_commands() {
  BuiltinTable table;
  table["plugin:window|show"] = window_action([](Window& w) { return w.show(); });
  table["plugin:window|hide"] = window_action([](Window& w) { return w.hide(); });
  table["plugin:window|close"] = window_action([](Window& w) { return w.close(); });
  table["plugin:window|unminimize"] = window_action([](Window& w) { return w.unminimize(); });
  table["plugin:window|set_focus"] = window_action([](Window& w) { return w.set_focus(); });
  table["plugin:window|start_dragging"] = window_action([](Window& w) { return w.start_dragging(); });

  table["plugin:window|scale_factor"] = [](Shell& shell, const BuiltinCall& call, Reply reply) {
    auto window = target_window(shell, call);
    if (!window) return reply(std::move(window).take_error());
    auto scale = (*window)->scale_factor();
    if (!scale) return reply(std::move(scale).take_error());
    reply(Json(*scale));
  };
  table["plugin:window|set_position"] = [](Shell& shell, const BuiltinCall& call, Reply reply) {
    // Both coordinates are read before the window is looked up: {"x": 10} fails on the missing
    // `y`, whatever label it names, and nothing moves.
    auto x = argument<kind::Number>(call, "x");
    if (!x) return reply(std::move(x).take_error());
    auto y = argument<kind::Number>(call, "y");
    if (!y) return reply(std::move(y).take_error());
    auto window = target_window(shell, call);
    if (!window) return reply(std::move(window).take_error());
    reply(as_json((*window)->set_position({*x, *y})));
  };
  table["plugin:window|set_size"] = [](Shell& shell, const BuiltinCall& call, Reply reply) {
    // Same order as for the position: a bad number is reported before an unknown window, and the
    // size is set only when both numbers are there.
    auto width = argument<kind::Number>(call, "width");
    if (!width) return reply(std::move(width).take_error());
    auto height = argument<kind::Number>(call, "height");
    if (!height) return reply(std::move(height).take_error());
    auto window = target_window(shell, call);
    if (!window) return reply(std::move(window).take_error());
    reply(as_json((*window)->set_size({*width, *height})));
  };
  // Two keys share one body, but the router checks the grant for the key the page sent, so a grant
  // has to cover the key in use.
  table["plugin:window|create"] = create_window;
  table["plugin:webview|create_webview_window"] = create_window;

  // The page keeps its handlers itself; the shell only accepts the subscription, and hands a new
  // listener the last value of an event it remembers (the page adds its handler before asking).
  table["plugin:event|listen"] = [](Shell& shell, const BuiltinCall& call, Reply reply) {
    auto event = argument<kind::Text>(call, "event");
    if (!event) return reply(std::move(event).take_error());
    // The subscription is answered first, so a replay that fails cannot turn it into an error. The
    // remembered event goes to the calling window only; a `label` in the arguments is not looked
    // at.
    reply(Json(nullptr));
    if (auto last = remembered_event(*event)) (void)shell.emit_to(call.window_label, *event, *last);
  };
  table["plugin:event|unlisten"] = [](Shell&, const BuiltinCall& call, Reply reply) {
    // The name is required although nothing is removed: the shell keeps no list of subscriptions,
    // so there is only the request to check and accept.
    auto event = argument<kind::Text>(call, "event");
    if (!event) return reply(std::move(event).take_error());
    reply(Json(nullptr));
  };

  table["plugin:process|exit"] = [](Shell& shell, const BuiltinCall& call, Reply reply) {
    auto code = argument<kind::I64>(call, "code");
    if (!code) return reply(std::move(code).take_error());
    // The reply has to come before the exit: on the main thread GtkShell::exit ends the process
    // and does not come back, so a later reply would never be sent.
    reply(Json(nullptr));
    shell.exit(static_cast<int>(*code));
  };
  table["plugin:process|restart"] = [](Shell& shell, const BuiltinCall&, Reply reply) {
    // Answered first for the same reason as the exit: a restart replaces the process.
    reply(Json(nullptr));
    shell.restart();
  };

  table["plugin:app|version"] = [](Shell& shell, const BuiltinCall&, Reply reply) {
    answer_text(std::move(reply), shell.context().package.version);
  };
  table["plugin:app|name"] = [](Shell& shell, const BuiltinCall&, Reply reply) {
    answer_text(std::move(reply), shell.context().package.name);
  };
  table["plugin:app|identifier"] = [](Shell& shell, const BuiltinCall&, Reply reply) {
    answer_text(std::move(reply), shell.context().config.identifier);
  };
  return table;
}

}  // namespace lv::shell
