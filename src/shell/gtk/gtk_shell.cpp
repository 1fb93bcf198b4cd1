/*
 * Runs the app's windows on the GTK main loop, from start-up to the end of the process. create
 * prepares the toolkit and adds the plugins, run enters the loop, and start, posted to that loop,
 * opens the configured windows, runs the setup step and announces that the shell is ready. Page
 * messages go through the router, and window events go to the run handler and then the plugins.
 * The window map belongs to the main thread; a second set of labels under a mutex answers other
 * threads. finish ends the process itself.
 */
#include "shell/gtk/gtk_shell.h"

#include <gtk/gtk.h>
#include <jsc/jsc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <fstream>
#include <iterator>
#include <mutex>

#include "config/application_context.h"
#include "runtime/runtime.h"
#include "shell/bridge_protocol.h"
#include "shell/gtk/automation.h"
#include "shell/gtk/backend.h"
#include "shell/gtk/main_loop.h"
#include "shell/gtk/shell_window.h"
#include "util/paths.h"

namespace lv::shell::gtk {
namespace {

// Counted from the moment the windows are gone, so time spent in exit handlers comes on top.
constexpr std::chrono::seconds EXIT_GRACE_PERIOD{5};

Status main_thread_only(std::string_view what) {
  if (is_main_thread()) return {};
  return fail(std::string(what) + " must run on the main thread");
}

void set_default_icon(const config::WindowIcon& icon) {
  // Four bytes per pixel: a 32 by 32 icon must have exactly 4096. Widening the first factor makes
  // the product a size_t. An icon that does not fit is skipped without an error.
  if (icon.width == 0 || icon.height == 0 || icon.rgba.size() != std::size_t{icon.width} * icon.height * 4) return;
  GBytes* pixels = g_bytes_new(icon.rgba.data(), icon.rgba.size());
  GdkPixbuf* image = gdk_pixbuf_new_from_bytes(pixels, GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(icon.width),
                                               static_cast<int>(icon.height), static_cast<int>(icon.width * 4));
  // The pixbuf holds its own reference to the bytes, so ours can go at once.
  g_bytes_unref(pixels);
  gtk_window_set_default_icon(image);
  g_object_unref(image);
}

// Copies field by field; a field added to both types must be added here too, or configured windows
// lose it.
WindowOptions options_of(const config::WindowConfig& window) {
  WindowOptions options;
  options.label = window.label;
  options.url = window.url;
  options.title = window.title;
  options.width = window.width;
  options.height = window.height;
  options.min_width = window.min_width;
  options.min_height = window.min_height;
  options.x = window.x;
  options.y = window.y;
  options.transparent = window.transparent;
  options.decorations = window.decorations;
  options.always_on_top = window.always_on_top;
  options.skip_taskbar = window.skip_taskbar;
  options.focus = window.focus;
  options.visible = window.visible;
  options.resizable = window.resizable;
  return options;
}

// The arguments this process was started with, for starting it again.
std::vector<std::string> own_arguments() {
  // The kernel ends each argument with a zero byte. For "lv\0--automation\0" the cuts fall at 2
  // and 15, giving two arguments, and the loop stops at 16, the size. Empty arguments are kept.
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\0', start);
    arguments.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return arguments;
}

// This process's own JavaScript engine holds only the page messages in flight, yet each of its
// collections started a marker thread per core. One marker does; the web processes keep theirs.
// It never runs a script either (messages are read and answered through the engine's C API), so it
// needs no compiler: without one it makes none of the compiler's start-up code, about 2 MB of the
// process's pages. Engine options hold only when set before its first use, and only in this process.
void size_the_engine_to_its_work() {
  static std::once_flag once;
  std::call_once(once, [] {
    (void)jsc_options_set_uint("numberOfGCMarkers", 1);
    (void)jsc_options_set_boolean("useJIT", FALSE);
  });
}

}  // namespace

// The link opener is set after create has already added the plugins, so their on_added runs
// without one.
Result<std::unique_ptr<Shell>> build_shell(std::unique_ptr<config::ApplicationContext> context,
                                           std::vector<Plugin> plugins, SetupStep setup, CommandHandler handler,
                                           bool automation, LinkOpener link_opener) {
  auto made =
      GtkShell::create(std::move(context), std::move(plugins), std::move(setup), std::move(handler), automation);
  if (!made) return std::move(made).take_error();
  (*made)->set_link_opener(std::move(link_opener));
  return std::unique_ptr<Shell>(std::move(made).value());
}

// The router refers into the context, so context_ must be initialized before router_ and destroyed
// after it.
GtkShell::GtkShell(std::unique_ptr<config::ApplicationContext> context, CommandHandler handler)
    : context_(std::move(context)), router_(*context_, std::move(handler)) {}

Result<std::unique_ptr<GtkShell>> GtkShell::create(std::unique_ptr<config::ApplicationContext> context,
                                                   std::vector<Plugin> plugins, SetupStep setup,
                                                   CommandHandler handler, bool automation) {
  // Must stay ahead of everything that could use the JavaScript engine.
  size_the_engine_to_its_work();
  if (!gtk_init_check(nullptr, nullptr)) return fail("cannot open the display");
  // The calling thread becomes the main thread. add_plugin below refuses to work on any other, so
  // the mark has to come first.
  mark_main_thread();
  (void)paths::startup_executable();
  std::unique_ptr<GtkShell> shell(new GtkShell(std::move(context), std::move(handler)));
  shell->automation_ = automation;
  shell->setup_ = std::move(setup);
  set_default_icon(shell->context_->default_window_icon);
  for (auto& plugin : plugins) {
    if (auto added = shell->add_plugin(std::move(plugin)); !added) return std::move(added).take_error();
  }
  return shell;
}

// The flag is raised first so that windows reporting their end send no more events. Moving the map
// into a local keeps window_destroyed, which takes entries out of windows_, from disturbing the
// loop.
GtkShell::~GtkShell() {
  tearing_down_ = true;
  auto windows = std::move(windows_);
  forget_labels();
  for (auto& [label, window] : windows) window->destroy_now();
}

// Made when the first window needs it and then shared by all of them. Automation is allowed at
// once, before a view exists. After a failure web_ stays empty, so the next call tries again.
Result<WebContext*> GtkShell::web() {
  if (!web_) {
    auto made = WebContext::create(*context_);
    if (!made) return std::move(made).take_error();
    web_ = std::move(made).value();
    if (automation_) allow_automation(web_->web_context(), *this);
  }
  return web_.get();
}

// With automation on, this covers the automation window at any address and other windows outside
// the app's origin. Pass a resolved address: a bare "index.html" would count as outside.
bool GtkShell::controlled_by_automation(std::string_view label, std::string_view url) const {
  return automation_ && (label == AUTOMATION_WINDOW || !is_app_origin(url));
}

// Null until the automation window has been opened, and again once it is gone.
WebKitWebView* GtkShell::automation_view() {
  const auto found = windows_.find(AUTOMATION_WINDOW);
  return found == windows_.end() ? nullptr : found->second->web_view();
}

std::shared_ptr<Window> GtkShell::get_window(std::string_view label) {
  if (!is_main_thread()) return nullptr;
  const auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : found->second;
}

// Reads the guarded labels instead of the window map, so any thread may ask. The window can open
// or close right after the answer.
bool GtkShell::window_may_be_open(std::string_view label) const {
  std::lock_guard<std::mutex> lock(labels_mutex_);
  return open_labels_.contains(label);
}

// A listener hears only of windows made after it was added, and it runs on the main thread inside
// create_window.
bool GtkShell::on_window_created(std::function<void(std::string_view label)> created) {
  std::lock_guard<std::mutex> lock(labels_mutex_);
  creation_listeners_.push_back(std::move(created));
  return true;
}

void GtkShell::note_label(const std::string& label, bool open) {
  std::lock_guard<std::mutex> lock(labels_mutex_);
  if (open) open_labels_.insert(label);
  else open_labels_.erase(label);
}

void GtkShell::forget_labels() {
  std::lock_guard<std::mutex> lock(labels_mutex_);
  open_labels_.clear();
}

// Another thread gets an empty list, not an error, so an empty answer there does not mean that no
// window is open.
std::vector<std::string> GtkShell::window_labels() {
  std::vector<std::string> labels;
  if (!is_main_thread()) return labels;
  for (const auto& [label, window] : windows_) labels.push_back(label);
  return labels;
}

// The checks come first, so a refused request leaves no trace in the map or the labels.
Result<std::shared_ptr<Window>> GtkShell::create_window(const WindowOptions& options) {
  if (auto allowed = main_thread_only("creating a window"); !allowed) return std::move(allowed).take_error();
  if (finishing_) return fail("the shell is shutting down");
  if (auto valid = check_window_label(options.label); !valid) return std::move(valid).take_error();
  if (windows_.contains(options.label)) return fail("a window with label `" + options.label + "` already exists");
  auto url = resolve_window_url(options.url);
  if (!url) return std::move(url).take_error();
  auto web_context = web();
  if (!web_context) return std::move(web_context).take_error();
  auto window = ShellWindow::create(*this, **web_context, options, *url);
  // Registered only after ShellWindow::create returns; until then get_window does not find the
  // label.
  windows_.emplace(options.label, window);
  note_label(options.label, true);
  std::vector<std::function<void(std::string_view)>> listeners;
  {
    std::lock_guard<std::mutex> lock(labels_mutex_);
    // The listeners are copied and called without the lock. One that asks window_may_be_open would
    // otherwise wait for the mutex its own thread holds.
    listeners = creation_listeners_;
  }
  for (const auto& created : listeners) created(options.label);
  return std::shared_ptr<Window>(window);
}

// on_added runs before the commands are registered, so a plugin that fails there adds none and
// receives no events.
Status GtkShell::add_plugin(Plugin plugin) {
  if (auto allowed = main_thread_only("adding a plugin"); !allowed) return allowed;
  if (plugin.on_added) {
    if (auto added = plugin.on_added(*this); !added) return added;
  }
  router_.add_builtins(plugin.commands);
  plugins_.push_back(std::move(plugin));
  return {};
}

Status GtkShell::run_on_main_thread(std::function<void()> work) { return post_to_main_thread(std::move(work)); }

bool GtkShell::on_main_thread() const { return is_main_thread(); }

// From another thread the status says only that the event was queued; a missing window is then not
// reported. The label and event are copied because the caller's views may be gone when the work
// runs.
Status GtkShell::emit_to(std::string_view label, std::string_view event, const Json& payload) {
  if (!is_main_thread()) {
    return post_to_main_thread([this, label = std::string(label), event = std::string(event), payload] {
      (void)emit_to(label, event, payload);
    });
  }
  const auto found = windows_.find(label);
  if (found == windows_.end()) return fail("window `" + std::string(label) + "` not found");
  return found->second->emit(event, payload);
}

void GtkShell::route_page_message(const std::string& label, bool local_origin, PageMessage message,
                                  commands::Reply reply) {
  try {
    // The reply is passed as a copy so that the catch below still has one to answer with.
    router_.route(*this, label, local_origin, std::move(message), reply);
  } catch (const std::exception& error) {
    reply(fail(std::string("internal error: ") + error.what()));
  }
}

void GtkShell::open_outside_link(const std::string& url) {
  if (link_opener_) link_opener_(url);
}

// The run handler comes first, then the plugins in the order added. They share one event object,
// so a later one sees whether an earlier one set `prevented`.
void GtkShell::send(RunEvent& event) {
  if (handler_) handler_(*this, event);
  for (auto& plugin : plugins_) {
    if (plugin.on_event) plugin.on_event(*this, event);
  }
}

// True lets the window close. Once the shell is ending nobody is asked, so a handler cannot hold
// the shutdown up.
bool GtkShell::window_close_requested(const std::string& label) {
  if (finishing_ || tearing_down_) return true;
  RunEvent event{RunEventKind::window_close_requested, label, 0, false};
  send(event);
  return !event.prevented;
}

void GtkShell::window_destroyed(const std::string& label) {
  // Keep the window object alive until this call is over: it is the caller.
  auto keep = windows_.extract(label);
  // The label goes before the event is sent, so handlers already see the window as gone.
  note_label(label, false);
  if (finishing_ || tearing_down_) return;
  RunEvent destroyed{RunEventKind::window_destroyed, label, 0, false};
  send(destroyed);
  // Tested after the handlers have run, because one of them may have opened a new window. Before
  // run is entered, losing the last window does not end the program.
  if (running_ && windows_.empty() && !finishing_) {
    RunEvent last{RunEventKind::exit_requested, "", 0, false};
    send(last);
    if (!last.prevented) finish(0, false);
  }
}

// The configured windows exist before the setup step runs, so it can look them up, and `ready`
// follows only when both succeeded. A failure in either ends the process with code 101.
void GtkShell::start() {
  for (const auto& configured : context_->config.windows) {
    if (auto made = create_window(options_of(configured)); !made) {
      std::fprintf(stderr, "error while creating the window `%s`: %s\n", configured.label.c_str(),
                   made.error().c_str());
      finish(101, false);
      return;
    }
  }
  if (setup_) {
    if (auto ready = setup_(*this); !ready) {
      std::fprintf(stderr, "error while running the Lumenvault setup step: %s\n", ready.error().c_str());
      finish(101, false);
      return;
    }
  }
  RunEvent event{RunEventKind::ready, "", 0, false};
  send(event);
}

int GtkShell::run(RunEventHandler handler) {
  if (auto allowed = main_thread_only("running the shell"); !allowed) {
    std::fprintf(stderr, "%s\n", allowed.error().c_str());
    return 101;
  }
  handler_ = std::move(handler);
  // Set before start is posted, so that a last window closing during start-up already counts as
  // the end of the program.
  running_ = true;
  (void)post_to_main_thread([this] { start(); });
  gtk_main();
  running_ = false;
  return 0;
}

// From another thread this returns at once and the exit follows later; on the main thread the
// first call does not return.
void GtkShell::exit(int code) {
  if (!is_main_thread()) {
    (void)post_to_main_thread([this, code] { finish(code, false); });
    return;
  }
  finish(code, false);
}

void GtkShell::restart() {
  if (!is_main_thread()) {
    (void)post_to_main_thread([this] { finish(0, true); });
    return;
  }
  finish(0, true);
}

// Ends the process from the main thread. Worker threads may still be inside command bodies, so the
// runtime is stopped first and the process then ends without running static destructors.
void GtkShell::finish(int code, bool restart) {
  // A second request is ignored, so the first exit code stands.
  if (finishing_) return;
  finishing_ = true;
  begin_shutdown();
  RunEvent event{RunEventKind::exit, "", code, false};
  // Handlers hear of the exit while the windows are still open, and `prevented` is not read here:
  // the exit can no longer be stopped.
  send(event);
  // Moved out as in the destructor, since a window being destroyed may call window_destroyed.
  auto windows = std::move(windows_);
  forget_labels();
  for (auto& [label, window] : windows) window->destroy_now();
  windows.clear();
  // A worker that waits for the main thread would keep the runtime from stopping; the process
  // ends all the same once the grace period is over.
  std::thread([code] {
    // Nothing has to cancel this thread: if the runtime stops in time, _exit or execv below ends
    // it with the process.
    std::this_thread::sleep_for(EXIT_GRACE_PERIOD);
    std::fflush(nullptr);
    ::_exit(code);
  }).detach();
  runtime::shutdown();
  // Neither execv nor _exit writes out stdio buffers, so it is done by hand.
  std::fflush(nullptr);
  if (restart) {
    auto arguments = own_arguments();
    // Points into the strings of `arguments`, which must stay unchanged until execv; the list has
    // to end with a null pointer.
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The path taken at start-up: after an update's rename it names the new executable, where
    // /proc/self/exe would name the old, deleted one.
    ::execv(paths::startup_executable().c_str(), argv.data());
    // Reached only when execv failed, as it does not return on success.
    std::perror("cannot start Lumenvault again");
    std::fflush(nullptr);
    ::_exit(1);
  }
  ::_exit(code);
}

}  // namespace lv::shell::gtk
