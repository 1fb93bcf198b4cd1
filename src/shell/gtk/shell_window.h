/*
 * Puts a GTK window and its web view behind the backend-neutral `Window` interface, so callers can
 * hold the object longer than its widgets exist. Requests enter through the virtual calls and
 * report failure in their Status or Result. Toolkit events enter through the static callbacks,
 * which have no `this` and take their context from the `self` pointer. `window_` is the state that
 * ties both sides together: null means there is no window to act on, while the label and the
 * refused addresses can still be read.
 */
#pragma once
// One GtkWindow holding one WebKitWebView, with its own user content manager so every bridge
// request knows which window sent it.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/player_clicks.h"
#include "shell/shell.h"

namespace lv::shell::gtk {

class GtkShell;
class WebContext;

// shared_from_this() works only on an object already owned by a shared_ptr, so instances come from
// create() and the constructor is private.
class ShellWindow final : public Window, public std::enable_shared_from_this<ShellWindow> {
 public:
  // `url` is already resolved to an absolute address.
  static std::shared_ptr<ShellWindow> create(GtkShell& shell, WebContext& web, const WindowOptions& options,
                                             const std::string& url);
  // Makes no GTK call: the widget members are raw pointers, so dropping the last shared_ptr does
  // not by itself destroy the window.
  ~ShellWindow() override = default;

  const std::string& label() const override { return label_; }
  // Tests the stored pointer and does not ask GTK, so `window_` must be null once the widget is
  // gone.
  bool is_open() const override { return window_ != nullptr; }

  Status show() override;
  Status hide() override;
  Status close() override;
  Status unminimize() override;
  Status set_focus() override;
  Status set_position(LogicalPosition position) override;
  Status set_size(LogicalSize size) override;
  Status set_physical_position(PhysicalPosition position) override;
  Status set_physical_size(PhysicalSize size) override;
  Result<std::optional<Monitor>> current_monitor() override;
  Result<std::optional<Monitor>> primary_monitor() override;
  Result<std::uint64_t> native_handle() override;
  Result<LogicalPosition> outer_position() override;
  Result<LogicalSize> inner_size() override;
  Status set_always_on_top(bool on) override;
  Status set_ignore_cursor_events(bool ignore) override;
  Status start_dragging() override;
  Result<double> scale_factor() override;
  Status set_title(std::string_view title) override;
  Result<bool> is_visible() override;
  Result<std::string> url() override;
  Status navigate(std::string_view url) override;
  Status emit(std::string_view event, const Json& payload) override;
  // The page's answer arrives through `done`, as a value or as an error in the Result; nothing is
  // returned to the caller directly.
  void read_page(std::string_view expression, std::function<void(Result<Json>)> done) override;

  // Borrowed pointer: no reference is added for the caller, and it is null while no view is set.
  WebKitWebView* web_view() const { return view_; }
  GtkWindow* gtk_window() const { return window_ == nullptr ? nullptr : GTK_WINDOW(window_); }
  // Whether the document now shown (the last committed load) belongs to the app's origin.
  bool shows_app_page() const;
  // Destroys the window without a close request (shutdown).
  void destroy_now();
  // The addresses the navigation policy refused in this window, oldest first, windows that its
  // page tried to open included.
  const std::vector<std::string>& refused_navigations() const { return refused_navigations_; }

 private:
  // Creates no widget, so is_open() is false until `window_` is filled in.
  ShellWindow(GtkShell& shell, std::string label) : shell_(shell), label_(std::move(label)) {}
  Status usable() const;
  void apply_input_shape();
  void place_hidden_now();
  void raise_if_on_top();
  Result<double> whole_scale() const;
  void forget_widgets();

  // For GTK's delete-event, TRUE keeps the window and FALSE lets the default handler destroy it.
  static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer self);
  static void on_destroy(GtkWidget* widget, gpointer self);
  static gboolean on_configure(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
  static void on_realize(GtkWidget* widget, gpointer self);
  static GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer self);
  // For WebKit's decide-policy signal, TRUE means the decision is handled here and FALSE leaves it
  // to the default handling.
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  gboolean decide_navigation(WebKitNavigationPolicyDecision* decision);
  void refuse_new_window(WebKitNavigationAction* action);
  gboolean decide_response(WebKitResponsePolicyDecision* decision);
  void load_from_program(const std::string& address);
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static void on_player_click(WebKitUserContentManager* manager, WebKitJavascriptResult* result, gpointer self);
  // Unlike on_player_click, this handler receives a reply object, so the page's script can be
  // given an answer.
  static gboolean on_script_message(WebKitUserContentManager* manager, JSCValue* value,
                                    WebKitScriptMessageReply* reply, gpointer self);

  // Held by reference, so the shell must outlive this window.
  GtkShell& shell_;
  std::string label_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  WebKitUserContentManager* content_ = nullptr;
  std::string committed_uri_;
  std::string bridge_key_;
  std::string site_prefix_;
  std::vector<std::string> refused_navigations_;
  PlayerClickRecord player_clicks_;
  bool ignore_cursor_events_ = false;
  bool always_on_top_ = false;
  bool resizable_ = true;
  // Empty means no position is known; a plain pair could not say so, because (0, 0) is a real
  // position.
  std::optional<std::pair<int, int>> last_position_;
};

}  // namespace lv::shell::gtk
