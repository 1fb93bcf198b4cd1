#include "shell/gtk/shell_window.h"

#include <algorithm>
#include <cmath>

#include "config/settings.h"
#include "shell/bridge_protocol.h"
#include "shell/gtk/gobject_ptr.h"
#include "shell/gtk/gtk_shell.h"
#include "shell/gtk/main_loop.h"
#include "shell/gtk/page_reply.h"
#include "shell/gtk/web_context.h"
#include "shell/gtk/x11_window_id.h"
#include "shell/navigation_rules.h"
#include "shell/player_clicks.h"
#include "util/env.h"

namespace lv::shell::gtk {
namespace {

int whole(double value) { return static_cast<int>(std::lround(value)); }

// GDK measures monitors in logical pixels; the physical size is that times the integer scale.
Monitor monitor_of(GdkMonitor* monitor) {
  GdkRectangle area{};
  gdk_monitor_get_geometry(monitor, &area);
  const int scale = std::max(1, gdk_monitor_get_scale_factor(monitor));
  return Monitor{area.x * scale, area.y * scale, static_cast<std::uint32_t>(std::max(0, area.width) * scale),
                 static_cast<std::uint32_t>(std::max(0, area.height) * scale), static_cast<double>(scale)};
}

// Adds a script every page of the app's origin runs in its top frame before its own scripts.
void add_top_frame_script(WebKitUserContentManager* content, const std::string& source) {
  const char* const allow_list[] = {"lumenvault://localhost/*", nullptr};
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

WebKitUserContentManager* make_content_manager(const std::string& label, const std::string& bridge_key,
                                               bool automated) {
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(content, BRIDGE_CHANNEL, nullptr);
  const std::string stats_url = config::settings::stats_service_url();
  const std::string stats_token = config::settings::stats_service_token();
  const std::string source =
      page_script(label, config::settings::static_data_cdn(), {stats_url, stats_token}, bridge_key);
  // Only the top frame gets the script and with it the window's bridge key: the channel itself is
  // visible to every frame, and the key is what tells the app's page from a frame inside it. The
  // script checks the origin itself as well; the allow list keeps it out of other pages.
  add_top_frame_script(content, source);
  if (automated) {
    const auto clock = read_page_clock(env::get("LUMENVAULT_PAGE_CLOCK").value_or(""));
    if (clock) add_top_frame_script(content, still_clock_script(*clock));
  }

  // The player's clicks matter only on outside pages: the app's own get no second script world.
  webkit_user_content_manager_register_script_message_handler_in_world(content, PLAYER_CLICK_CHANNEL,
                                                                       PLAYER_CLICK_WORLD);
  const char* const outside_pages[] = {"http://*/*", "https://*/*", nullptr};
  WebKitUserScript* clicks = webkit_user_script_new_for_world(
      player_click_script().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
      PLAYER_CLICK_WORLD, outside_pages, nullptr);
  webkit_user_content_manager_add_script(content, clicks);
  webkit_user_script_unref(clicks);
  return content;
}

}  // namespace

std::shared_ptr<ShellWindow> ShellWindow::create(GtkShell& shell, WebContext& web, const WindowOptions& options,
                                                 const std::string& url) {
  std::shared_ptr<ShellWindow> made(new ShellWindow(shell, options.label));
  ShellWindow* self = made.get();

  self->window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(self->window_);
  gtk_window_set_title(window, options.title.c_str());
  gtk_window_set_default_size(window, whole(options.width.value_or(800)), whole(options.height.value_or(600)));
  // Without a minimum of its own a window may shrink to one pixel: GTK's default minimum (the web
  // view's natural size) would keep small overlays from taking their size.
  GdkGeometry geometry{};
  geometry.min_width = std::max(1, whole(options.min_width.value_or(1)));
  geometry.min_height = std::max(1, whole(options.min_height.value_or(1)));
  gtk_window_set_geometry_hints(window, nullptr, &geometry, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(window, options.resizable);
  // A window the user cannot resize takes the size it requests: ask for exactly this one.
  self->resizable_ = options.resizable;
  if (!options.resizable) {
    gtk_widget_set_size_request(self->window_, whole(options.width.value_or(800)), whole(options.height.value_or(600)));
  }
  gtk_window_set_decorated(window, options.decorations);
  gtk_window_set_keep_above(window, options.always_on_top);
  gtk_window_set_skip_taskbar_hint(window, options.skip_taskbar);
  gtk_window_set_skip_pager_hint(window, options.skip_taskbar);
  gtk_window_set_focus_on_map(window, options.focus);
  // A window that does not take the focus at creation never takes it: it is laid over another
  // program's window and must leave that program the keyboard.
  gtk_window_set_accept_focus(window, options.focus);
  // Tools and tests find windows by label, also those without a title.
  gtk_window_set_role(window, options.label.c_str());
  self->always_on_top_ = options.always_on_top;
  if (options.x && options.y) {
    gtk_window_move(window, whole(*options.x), whole(*options.y));
  } else if (options.centered) {
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  }
  if (options.transparent) {
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(gtk_widget_get_screen(self->window_))) {
      gtk_widget_set_visual(self->window_, visual);
    }
    gtk_widget_set_app_paintable(self->window_, TRUE);
  }

  self->bridge_key_ = new_bridge_key();
  const gboolean automated = shell.controlled_by_automation(options.label, url) ? TRUE : FALSE;
  self->content_ = make_content_manager(options.label, self->bridge_key_, automated == TRUE);
  self->view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web.web_context(), "settings",
                                             web.settings(), "user-content-manager", self->content_,
                                             "is-controlled-by-automation", automated, nullptr));
  if (options.transparent) {
    const GdkRGBA clear{0, 0, 0, 0};
    webkit_web_view_set_background_color(self->view_, &clear);
  }
  gtk_container_add(GTK_CONTAINER(self->window_), GTK_WIDGET(self->view_));

  g_signal_connect(self->window_, "delete-event", G_CALLBACK(on_delete), self);
  g_signal_connect(self->window_, "destroy", G_CALLBACK(on_destroy), self);
  g_signal_connect(self->window_, "configure-event", G_CALLBACK(on_configure), self);
  g_signal_connect(self->window_, "realize", G_CALLBACK(on_realize), self);
  g_signal_connect(self->view_, "create", G_CALLBACK(on_create), self);
  g_signal_connect(self->view_, "decide-policy", G_CALLBACK(on_decide_policy), self);
  g_signal_connect(self->view_, "load-changed", G_CALLBACK(on_load_changed), self);
  const std::string message_signal = std::string("script-message-with-reply-received::") + BRIDGE_CHANNEL;
  g_signal_connect(self->content_, message_signal.c_str(), G_CALLBACK(on_script_message), self);
  const std::string click_signal = std::string("script-message-received::") + PLAYER_CLICK_CHANNEL;
  g_signal_connect(self->content_, click_signal.c_str(), G_CALLBACK(on_player_click), self);

  self->load_from_program(url);
  gtk_widget_show(GTK_WIDGET(self->view_));
  if (options.visible) {
    gtk_widget_show(self->window_);
    self->raise_if_on_top();
  }
  return made;
}

Status ShellWindow::usable() const {
  if (!is_main_thread()) return fail("window `" + label_ + "` may be used only on the main thread");
  if (window_ == nullptr) return fail("window `" + label_ + "` is closed");
  return {};
}

bool ShellWindow::shows_app_page() const { return window_ != nullptr && is_app_origin(committed_uri_); }

Status ShellWindow::show() {
  if (auto ok = usable(); !ok) return ok;
  gtk_widget_show(window_);
  raise_if_on_top();
  return {};
}

// Without a window manager keep-above means nothing: a window kept on top is raised when shown.
void ShellWindow::raise_if_on_top() {
  if (!always_on_top_) return;
  if (GdkWindow* native = gtk_widget_get_window(window_)) gdk_window_raise(native);
}

Status ShellWindow::hide() {
  if (auto ok = usable(); !ok) return ok;
  gtk_widget_hide(window_);
  return {};
}

// The close request is answered at once, as the close box's would be later: once close() has
// returned, a window that was allowed to close is gone and its label is free.
Status ShellWindow::close() {
  if (auto ok = usable(); !ok) return ok;
  auto keep = shared_from_this();
  if (shell_.window_close_requested(label_)) destroy_now();
  return {};
}

Status ShellWindow::unminimize() {
  if (auto ok = usable(); !ok) return ok;
  gtk_window_deiconify(GTK_WINDOW(window_));
  return {};
}

Status ShellWindow::set_focus() {
  if (auto ok = usable(); !ok) return ok;
  gtk_window_present(GTK_WINDOW(window_));
  gtk_widget_grab_focus(GTK_WIDGET(view_));
  return {};
}

Status ShellWindow::set_position(LogicalPosition position) {
  if (auto ok = usable(); !ok) return ok;
  // A move asked for before the window's first configure event is still a move: remember where it
  // stood, or that first event would be taken for the starting place and the page never told.
  if (!last_position_) {
    int x = 0;
    int y = 0;
    gtk_window_get_position(GTK_WINDOW(window_), &x, &y);
    last_position_ = std::pair<int, int>{x, y};
  }
  gtk_window_move(GTK_WINDOW(window_), whole(position.x), whole(position.y));
  place_hidden_now();
  return {};
}

Status ShellWindow::set_size(LogicalSize size) {
  if (auto ok = usable(); !ok) return ok;
  if (!(size.width >= 1) || !(size.height >= 1)) return fail("a window size must be at least 1 x 1");
  if (!resizable_) gtk_widget_set_size_request(window_, whole(size.width), whole(size.height));
  gtk_window_resize(GTK_WINDOW(window_), whole(size.width), whole(size.height));
  place_hidden_now();
  return {};
}

// GTK keeps the move and resize of an unmapped window until it is shown, so its X window would
// keep the old place and size. Whoever reads that geometry first (another program, the style
// layer) must see the new one: a realized hidden window takes it at once.
void ShellWindow::place_hidden_now() {
  GdkWindow* native = gtk_widget_get_window(window_);
  if (native == nullptr || gtk_widget_get_mapped(window_)) return;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // For an unmapped window both answer the pending request, not the X window's state.
  gtk_window_get_position(GTK_WINDOW(window_), &x, &y);
  gtk_window_get_size(GTK_WINDOW(window_), &width, &height);
  gdk_window_move_resize(native, x, y, std::max(1, width), std::max(1, height));
  gdk_display_sync(gtk_widget_get_display(window_));
}

Result<double> ShellWindow::whole_scale() const {
  return static_cast<double>(std::max(1, gtk_widget_get_scale_factor(window_)));
}

Status ShellWindow::set_physical_position(PhysicalPosition position) {
  if (auto ok = usable(); !ok) return ok;
  const double scale = *whole_scale();
  return set_position({position.x / scale, position.y / scale});
}

Status ShellWindow::set_physical_size(PhysicalSize size) {
  if (auto ok = usable(); !ok) return ok;
  const double scale = *whole_scale();
  return set_size({size.width / scale, size.height / scale});
}

Result<std::optional<Monitor>> ShellWindow::current_monitor() {
  if (auto ok = usable(); !ok) return std::move(ok).take_error();
  GdkDisplay* display = gtk_widget_get_display(window_);
  GdkMonitor* monitor = nullptr;
  if (GdkWindow* native = gtk_widget_get_window(window_)) {
    monitor = gdk_display_get_monitor_at_window(display, native);
  } else {
    int x = 0;
    int y = 0;
    gtk_window_get_position(GTK_WINDOW(window_), &x, &y);
    monitor = gdk_display_get_monitor_at_point(display, x, y);
  }
  if (monitor == nullptr) return std::optional<Monitor>{};
  return std::optional<Monitor>{monitor_of(monitor)};
}

Result<std::optional<Monitor>> ShellWindow::primary_monitor() {
  if (auto ok = usable(); !ok) return std::move(ok).take_error();
  GdkMonitor* monitor = gdk_display_get_primary_monitor(gtk_widget_get_display(window_));
  if (monitor == nullptr) monitor = gdk_display_get_monitor(gtk_widget_get_display(window_), 0);
  if (monitor == nullptr) return std::optional<Monitor>{};
  return std::optional<Monitor>{monitor_of(monitor)};
}

Result<std::uint64_t> ShellWindow::native_handle() {
  if (auto ok = usable(); !ok) return std::move(ok).take_error();
  gtk_widget_realize(window_);
  // The server has seen the realized window before another connection acts on its id.
  gdk_display_sync(gtk_widget_get_display(window_));
  const std::uint64_t id = x11_window_id(gtk_widget_get_window(window_));
  if (id == 0) return fail("window `" + label_ + "` has no X11 window");
  return id;
}

Result<LogicalPosition> ShellWindow::outer_position() {
  if (auto ok = usable(); !ok) return std::move(ok).take_error();
  int x = 0;
  int y = 0;
  gtk_window_get_position(GTK_WINDOW(window_), &x, &y);
  return LogicalPosition{static_cast<double>(x), static_cast<double>(y)};
}

Result<LogicalSize> ShellWindow::inner_size() {
  if (auto ok = usable(); !ok) return std::move(ok).take_error();
  int width = 0;
  int height = 0;
  gtk_window_get_size(GTK_WINDOW(window_), &width, &height);
  return LogicalSize{static_cast<double>(width), static_cast<double>(height)};
}

Status ShellWindow::set_always_on_top(bool on) {
  if (auto ok = usable(); !ok) return ok;
  gtk_window_set_keep_above(GTK_WINDOW(window_), on);
  always_on_top_ = on;
  if (on && gtk_widget_get_visible(window_)) raise_if_on_top();
  return {};
}

Status ShellWindow::set_ignore_cursor_events(bool ignore) {
  if (auto ok = usable(); !ok) return ok;
  ignore_cursor_events_ = ignore;
  apply_input_shape();
  return {};
}

// An empty input shape lets every pointer event fall through to the window below; no shape at all
// restores normal input. The shape belongs to the X window, so it is applied again on realize.
void ShellWindow::apply_input_shape() {
  GdkWindow* native = gtk_widget_get_window(window_);
  if (native == nullptr) return;
  if (ignore_cursor_events_) {
    cairo_region_t* nothing = cairo_region_create();
    gdk_window_input_shape_combine_region(native, nothing, 0, 0);
    cairo_region_destroy(nothing);
  } else {
    gdk_window_input_shape_combine_region(native, nullptr, 0, 0);
  }
}

Status ShellWindow::start_dragging() {
  if (auto ok = usable(); !ok) return ok;
  GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(window_));
  GdkDevice* pointer = seat == nullptr ? nullptr : gdk_seat_get_pointer(seat);
  if (pointer == nullptr) return fail("no pointer to drag the window with");
  int x = 0;
  int y = 0;
  gdk_device_get_position(pointer, nullptr, &x, &y);
  gtk_window_begin_move_drag(GTK_WINDOW(window_), GDK_BUTTON_PRIMARY, x, y, gtk_get_current_event_time());
  return {};
}

Result<double> ShellWindow::scale_factor() {
  if (auto ok = usable(); !ok) return std::move(ok).take_error();
  return static_cast<double>(gtk_widget_get_scale_factor(window_));
}

Status ShellWindow::set_title(std::string_view title) {
  if (auto ok = usable(); !ok) return ok;
  gtk_window_set_title(GTK_WINDOW(window_), std::string(title).c_str());
  return {};
}

Result<bool> ShellWindow::is_visible() {
  if (auto ok = usable(); !ok) return std::move(ok).take_error();
  return static_cast<bool>(gtk_widget_get_visible(window_));
}

Result<std::string> ShellWindow::url() {
  if (auto ok = usable(); !ok) return std::move(ok).take_error();
  const char* uri = webkit_web_view_get_uri(view_);
  return std::string(uri == nullptr ? "" : uri);
}

Status ShellWindow::navigate(std::string_view url) {
  if (auto ok = usable(); !ok) return ok;
  auto resolved = resolve_window_url(url);
  if (!resolved) return std::move(resolved).take_error();
  load_from_program(*resolved);
  return {};
}

// The program's own loads set the window's site; every later navigation is judged against it.
void ShellWindow::load_from_program(const std::string& address) {
  site_prefix_ = site_prefix_of(address);
  webkit_web_view_load_uri(view_, address.c_str());
}

Status ShellWindow::emit(std::string_view event, const Json& payload) {
  if (auto ok = usable(); !ok) return ok;
  if (!shows_app_page()) return {};
  const std::string script = event_script(event, payload);
  webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
  return {};
}

namespace {

struct PageRead {
  std::shared_ptr<ShellWindow> window;
  std::function<void(Result<Json>)> done;
};

void finish_page_read(GObject* view, GAsyncResult* result, gpointer data) {
  std::unique_ptr<PageRead> read(static_cast<PageRead*>(data));
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (value == nullptr) {
    read->done(fail(std::string("the page gave no value: ") + (error != nullptr ? error->message : "unknown")));
    if (error != nullptr) g_error_free(error);
    return;
  }
  GCharPtr json(jsc_value_to_json(value, 0));
  g_object_unref(value);
  Json parsed = json ? Json::parse(json.get(), nullptr, false) : Json();
  if (parsed.is_discarded()) parsed = Json();
  read->done(std::move(parsed));
}

}  // namespace

// Only the app's own pages are asked: an outside page's answer means nothing to the program.
void ShellWindow::read_page(std::string_view expression, std::function<void(Result<Json>)> done) {
  if (auto ok = usable(); !ok) return done(std::move(ok).take_error());
  if (!shows_app_page()) return done(fail("window `" + label_ + "` does not show an app page"));
  const std::string script(expression);
  auto* read = new PageRead{shared_from_this(), std::move(done)};
  webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, finish_page_read, read);
}

void ShellWindow::destroy_now() {
  if (window_ != nullptr) gtk_widget_destroy(window_);
}

void ShellWindow::forget_widgets() {
  g_signal_handlers_disconnect_by_data(window_, this);
  g_signal_handlers_disconnect_by_data(view_, this);
  g_signal_handlers_disconnect_by_data(content_, this);
  webkit_user_content_manager_unregister_script_message_handler(content_, BRIDGE_CHANNEL);
  webkit_user_content_manager_unregister_script_message_handler_in_world(content_, PLAYER_CLICK_CHANNEL,
                                                                         PLAYER_CLICK_WORLD);
  g_object_unref(content_);
  content_ = nullptr;
  view_ = nullptr;
  window_ = nullptr;
}

gboolean ShellWindow::on_delete(GtkWidget*, GdkEvent*, gpointer self) {
  auto* window = static_cast<ShellWindow*>(self);
  return window->shell_.window_close_requested(window->label_) ? FALSE : TRUE;
}

void ShellWindow::on_destroy(GtkWidget*, gpointer self) {
  auto* window = static_cast<ShellWindow*>(self);
  auto keep = window->shared_from_this();
  window->forget_widgets();
  window->shell_.window_destroyed(window->label_);
}

gboolean ShellWindow::on_configure(GtkWidget*, GdkEventConfigure*, gpointer self) {
  auto* window = static_cast<ShellWindow*>(self);
  int x = 0;
  int y = 0;
  gtk_window_get_position(GTK_WINDOW(window->window_), &x, &y);
  const std::pair<int, int> position{x, y};
  if (window->last_position_ != position) {
    const bool first = !window->last_position_.has_value();
    window->last_position_ = position;
    if (!first) (void)window->emit("lumenvault://window-moved", Json{{"x", x}, {"y", y}});
  }
  return FALSE;
}

// Only a click-through window needs its shape set here: resetting the shape of the others would
// undo what another X connection (the overlay style layer) set on the same window.
void ShellWindow::on_realize(GtkWidget*, gpointer self) {
  auto* window = static_cast<ShellWindow*>(self);
  if (window->ignore_cursor_events_) window->apply_input_shape();
}

// Pages never open windows of their own; windows come from the program's commands.
GtkWidget* ShellWindow::on_create(WebKitWebView*, WebKitNavigationAction* action, gpointer self) {
  static_cast<ShellWindow*>(self)->refuse_new_window(action);
  return nullptr;
}

void ShellWindow::refuse_new_window(WebKitNavigationAction* action) {
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  refused_navigations_.push_back(uri == nullptr ? "" : uri);
}

gboolean ShellWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                       gpointer self) {
  auto* window = static_cast<ShellWindow*>(self);
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      window->refuse_new_window(
          webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision)));
      webkit_policy_decision_ignore(decision);
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
      return window->decide_navigation(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
      return window->decide_response(WEBKIT_RESPONSE_POLICY_DECISION(decision));
    default:
      return FALSE;
  }
}

gboolean ShellWindow::decide_navigation(WebKitNavigationPolicyDecision* decision) {
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(decision);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string target = uri == nullptr ? "" : uri;
  // A link the player clicked in the top document: WebKit's gesture flag alone also holds for a
  // script the click set off and for a frame inside the page.
  const bool player_click =
      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
      webkit_navigation_action_is_user_gesture(action) && player_clicks_.take(target);
  switch (judge_navigation(site_prefix_, target, player_click)) {
    case NavigationVerdict::allow:
      return FALSE;
    case NavigationVerdict::open_outside:
      shell_.open_outside_link(target);
      break;
    case NavigationVerdict::refuse:
      break;
  }
  refused_navigations_.push_back(target);
  webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
  return TRUE;
}

// A frame may load outside content, but the top document never leaves the window's site, also
// not through a redirect or a script.
gboolean ShellWindow::decide_response(WebKitResponsePolicyDecision* decision) {
  if (!webkit_response_policy_decision_is_main_frame_main_resource(decision)) return FALSE;
  const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(decision));
  const std::string address = uri == nullptr ? "" : uri;
  if (top_document_allowed(site_prefix_, address)) return FALSE;
  refused_navigations_.push_back(address);
  webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
  return TRUE;
}

// Posted only by the reporting script in its own world, for a trusted click on a link of the top
// document.
void ShellWindow::on_player_click(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer self) {
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  if (!jsc_value_is_string(value)) return;
  GCharPtr address(jsc_value_to_string(value));
  if (address) static_cast<ShellWindow*>(self)->player_clicks_.note(address.get());
}

void ShellWindow::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  const char* uri = webkit_web_view_get_uri(view);
  static_cast<ShellWindow*>(self)->committed_uri_ = uri == nullptr ? "" : uri;
}

// A message counts as the app page's only when the committed top document is of the app's origin
// and the message carries the window's bridge key, which only the script in that top document
// holds: a subframe, or a page that posted just before it was replaced, reaches no command.
gboolean ShellWindow::on_script_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                        gpointer self) {
  auto* window = static_cast<ShellWindow*>(self);
  auto keep = window->shared_from_this();
  auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(value), keep);
  commands::Reply answer = make_page_reply(pending);
  GCharPtr json(jsc_value_to_json(value, 0));
  auto message = read_page_message(json ? std::string_view(json.get()) : std::string_view());
  if (!message) {
    answer(std::move(message).take_error());
    return TRUE;
  }
  const bool from_app_page = window->shows_app_page() && bridge_key_matches(message->key, window->bridge_key_);
  window->shell_.route_page_message(window->label_, from_app_page, std::move(*message), answer);
  return TRUE;
}

}  // namespace lv::shell::gtk
