#pragma once
// The GTK 3 + WebKitGTK backend of the shell.
#include <map>
#include <mutex>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "shell/command_router.h"
#include "shell/gtk/web_context.h"
#include "shell/shell.h"

namespace lv::shell::gtk {

class ShellWindow;

class GtkShell final : public Shell {
 public:
  static Result<std::unique_ptr<GtkShell>> create(std::unique_ptr<config::ApplicationContext> context,
                                                  std::vector<Plugin> plugins, SetupStep setup,
                                                  CommandHandler handler, bool automation = false);
  ~GtkShell() override;

  const config::ApplicationContext& context() const override { return *context_; }
  std::shared_ptr<Window> get_window(std::string_view label) override;
  std::vector<std::string> window_labels() override;
  Result<std::shared_ptr<Window>> create_window(const WindowOptions& options) override;
  bool window_may_be_open(std::string_view label) const override;
  bool on_window_created(std::function<void(std::string_view label)> created) override;
  Status add_plugin(Plugin plugin) override;
  Status run_on_main_thread(std::function<void()> work) override;
  bool on_main_thread() const override;
  Status emit_to(std::string_view label, std::string_view event, const Json& payload) override;
  void exit(int code) override;
  void restart() override;
  int run(RunEventHandler handler) override;

  // Used by the windows and by tests.
  void set_run_event_handler(RunEventHandler handler) { handler_ = std::move(handler); }
  void route_page_message(const std::string& label, bool local_origin, PageMessage message, commands::Reply reply);
  // True when the window may close.
  bool window_close_requested(const std::string& label);
  void window_destroyed(const std::string& label);
  Result<WebContext*> web();
  // The window a WebDriver session starts in, when the shell was started for automation.
  static constexpr std::string_view AUTOMATION_WINDOW = "main";
  // That window, and every window showing an outside page, so a driver acts there as a player would.
  bool controlled_by_automation(std::string_view label, std::string_view url) const;
  WebKitWebView* automation_view();
  // Hands a link that leaves an outside page's site to the user's browser.
  void set_link_opener(LinkOpener opener) { link_opener_ = std::move(opener); }
  void open_outside_link(const std::string& url);

 private:
  GtkShell(std::unique_ptr<config::ApplicationContext> context, CommandHandler handler);
  void send(RunEvent& event);
  void start();
  void finish(int code, bool restart);
  void note_label(const std::string& label, bool open);
  void forget_labels();

  std::unique_ptr<config::ApplicationContext> context_;
  CommandRouter router_;
  std::vector<Plugin> plugins_;
  SetupStep setup_;
  RunEventHandler handler_;
  std::unique_ptr<WebContext> web_;
  std::map<std::string, std::shared_ptr<ShellWindow>, std::less<>> windows_;
  // The labels of windows_, readable from any thread.
  mutable std::mutex labels_mutex_;
  std::set<std::string, std::less<>> open_labels_;
  std::vector<std::function<void(std::string_view)>> creation_listeners_;
  bool running_ = false;
  bool finishing_ = false;
  bool tearing_down_ = false;
  bool automation_ = false;
  LinkOpener link_opener_;
};

}  // namespace lv::shell::gtk
