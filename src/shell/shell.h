#pragma once
// The desktop shell as the rest of the program sees it: windows by label, the page bridge, plugins,
// run events and the main thread. The GTK + WebKitGTK backend lives in shell/gtk/ and is the only
// code that includes toolkit headers.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/dispatcher.h"
#include "commands/json.h"
#include "util/result.h"

namespace lv::config {
struct ApplicationContext;
}

namespace lv::shell {

class Shell;

struct LogicalPosition {
  double x = 0;
  double y = 0;
};

struct LogicalSize {
  double width = 0;
  double height = 0;
};

struct PhysicalPosition {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct PhysicalSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// A display monitor: position and size in physical pixels and its scale factor.
struct Monitor {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  double scale_factor = 1.0;
};

// Everything a run-time window can be made with. `url` is a page of the app ("index.html?view=meta",
// "lumenvault://localhost/index.html") or an outside https address.
struct WindowOptions {
  std::string label;
  std::string url;
  std::string title;
  std::optional<double> width;
  std::optional<double> height;
  std::optional<double> min_width;
  std::optional<double> min_height;
  std::optional<double> x;
  std::optional<double> y;
  bool transparent = false;
  bool decorations = true;
  bool always_on_top = false;
  bool skip_taskbar = false;
  bool focus = true;
  bool visible = true;
  bool resizable = true;
  // Centred on the monitor when first shown (no x, y given).
  bool centered = false;
  // The drop shadow of an undecorated window (a desktop without a compositor draws none).
  bool shadow = true;
};

// One window with its web view. Every call must be made on the main thread (others fail with an
// error); once the window is gone every call fails with "window `<label>` is closed".
class Window {
 public:
  virtual ~Window() = default;

  virtual const std::string& label() const = 0;
  virtual bool is_open() const = 0;

  virtual Status show() = 0;
  virtual Status hide() = 0;
  // Asks the window to close: the run-event handler sees a close request and may prevent it.
  virtual Status close() = 0;
  virtual Status unminimize() = 0;
  virtual Status set_focus() = 0;
  // Logical pixels (fractions accepted, rounded at the end).
  virtual Status set_position(LogicalPosition position) = 0;
  virtual Status set_size(LogicalSize size) = 0;
  // Physical pixels: the outer top-left corner and the inner size.
  virtual Status set_physical_position(PhysicalPosition position) = 0;
  virtual Status set_physical_size(PhysicalSize size) = 0;
  // The monitor that holds most of the window, and the primary monitor; nothing when the display
  // names none.
  virtual Result<std::optional<Monitor>> current_monitor() = 0;
  virtual Result<std::optional<Monitor>> primary_monitor() = 0;
  // The toplevel's native window id (an X11 window id here), realizing the window if needed.
  virtual Result<std::uint64_t> native_handle() = 0;
  virtual Result<LogicalPosition> outer_position() = 0;
  virtual Result<LogicalSize> inner_size() = 0;
  virtual Status set_always_on_top(bool on) = 0;
  // Click-through: the window takes no pointer input while on.
  virtual Status set_ignore_cursor_events(bool ignore) = 0;
  // Starts a move of the window with the pointer, as a press on a title bar would.
  virtual Status start_dragging() = 0;
  virtual Result<double> scale_factor() = 0;
  virtual Status set_title(std::string_view title) = 0;
  virtual Result<bool> is_visible() = 0;
  virtual Result<std::string> url() = 0;
  virtual Status navigate(std::string_view url) = 0;
  // Sends an event to this window's page (only pages of the app's own origin receive it).
  virtual Status emit(std::string_view event, const Json& payload) = 0;
  // Reads a value from this window's page: `expression` is evaluated there and `done` gets its
  // JSON value later, on the main thread, or an error (also when the page is not the app's own).
  virtual void read_page(std::string_view expression, std::function<void(Result<Json>)> done) = 0;
};

enum class RunEventKind {
  // The loop is ready; the window `main` exists and the setup step has run.
  ready,
  // A window is asked to close (by the user or by Window::close); preventable.
  window_close_requested,
  // A window has been destroyed and left the registry.
  window_destroyed,
  // The last window is gone; preventable (the process then keeps running).
  exit_requested,
  // The process is about to end with `exit_code`; clean-up goes here.
  exit,
};

struct RunEvent {
  RunEventKind kind = RunEventKind::ready;
  std::string window_label;
  int exit_code = 0;
  bool prevented = false;

  void prevent_default() { prevented = true; }
};

using RunEventHandler = std::function<void(Shell&, RunEvent&)>;
using SetupStep = std::function<Status(Shell&)>;
// Answers a program command from a page; false when no body handles the name (the shell then
// answers "Command <name> not found").
using CommandHandler = std::function<bool(commands::CommandRequest&)>;
// Opens an http(s) address in the user's browser; on the main thread.
using LinkOpener = std::function<void(const std::string& url)>;

// A built-in command body ("plugin:<family>|<name>"), run on the main thread after the grant
// check. It answers through `reply` exactly once, now or later, from any thread.
struct BuiltinCall {
  std::string key;
  std::string window_label;
  Json args;
};
using BuiltinCommand = std::function<void(Shell&, const BuiltinCall&, commands::Reply)>;

// A plugin is a name plus optional hooks; what it does is up to the module that makes it.
struct Plugin {
  std::string name;
  // Runs once on the main thread when the plugin joins a shell: at build time for plugins given
  // to the builder (before any window exists), at once for plugins added later.
  std::function<Status(Shell&)> on_added;
  // Sees every run event after the program's own handler.
  std::function<void(Shell&, RunEvent&)> on_event;
  // Built-in commands this plugin answers, keyed "plugin:<family>|<name>".
  std::map<std::string, BuiltinCommand, std::less<>> commands;
};

class Shell {
 public:
  virtual ~Shell() = default;

  virtual const config::ApplicationContext& context() const = 0;

  // Window registry (main thread only).
  virtual std::shared_ptr<Window> get_window(std::string_view label) = 0;
  virtual std::vector<std::string> window_labels() = 0;
  virtual Result<std::shared_ptr<Window>> create_window(const WindowOptions& options) = 0;
  // Whether a window with this label may be open; any thread, without waiting for the main thread.
  // False only when none is: a task that polls windows skips its trip to the main thread then.
  virtual bool window_may_be_open(std::string_view) const { return true; }
  // Calls `created` with the label of every window created from now on, on the main thread, once
  // window_may_be_open answers true for it. False when this shell never calls it: a task that waits
  // for a window to open then keeps polling.
  virtual bool on_window_created(std::function<void(std::string_view label)> created) {
    (void)created;
    return false;
  }

  // Adds a plugin to the running shell (main thread).
  virtual Status add_plugin(Plugin plugin) = 0;

  // Runs `work` on the main thread later; any thread. Fails once shutdown has begun.
  virtual Status run_on_main_thread(std::function<void()> work) = 0;
  virtual bool on_main_thread() const = 0;

  // Sends an event to one window's page; any thread.
  virtual Status emit_to(std::string_view label, std::string_view event, const Json& payload) = 0;

  // Runs the exit clean-up (run event `exit`, windows closed, async runtime stopped) and ends the
  // process with `code`. Any thread; never returns when called on the main thread.
  virtual void exit(int code) = 0;
  // The same clean-up, then the program starts again in place of this process.
  virtual void restart() = 0;

  // Runs the event loop on the main thread: creates the window `main`, calls the setup step, then
  // serves events until the process ends. Returns only if the loop is quit without exit().
  virtual int run(RunEventHandler handler) = 0;
};

class Builder {
 public:
  Builder();
  ~Builder();
  Builder(Builder&&) noexcept;
  Builder& operator=(Builder&&) noexcept;

  Builder& plugin(Plugin plugin);
  Builder& setup(SetupStep step);
  Builder& command_handler(CommandHandler handler);
  // Lets a WebDriver session (WebKitWebDriver starts the program with --automation) drive the
  // main window. Off unless asked for.
  Builder& allow_automation(bool allowed);
  // Where a link clicked in an outside page (the patch notes) goes when it leads off that page's
  // site. Without an opener such links do nothing.
  Builder& open_outside_links_with(LinkOpener opener);
  // Opens the display and prepares the shared web profile; on the main thread. The context is
  // owned by the shell for the life of the process.
  Result<std::unique_ptr<Shell>> build(std::unique_ptr<config::ApplicationContext> context) &&;

  struct Parts;

 private:
  std::unique_ptr<Parts> parts_;
};

}  // namespace lv::shell
