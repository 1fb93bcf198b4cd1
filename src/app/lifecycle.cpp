#include "app/lifecycle.h"

#include "app/background_tasks.h"
#include "config/application_context.h"
#include "platform/main_thread.h"
#include "smoke/release_smoke_file.h"
#include "smoke/release_smoke_guard.h"
#include "updater/updater_plugin.h"

namespace lv::app {
namespace {

// Errors of either call are ignored: the window may already be on its way out.
void hide_and_close(shell::Shell& shell, const char* label) {
  auto window = shell.get_window(label);
  if (!window) return;
  (void)window->hide();
  (void)window->close();
}

}  // namespace

Status setup_app(shell::Shell& shell) {
  if (auto marked = smoke::write_release_smoke_boot_marker(shell.context().config.version, shell.window_labels());
      !marked) {
    return marked;
  }
  // The HUD's X11 work is posted from command and feed threads; it must run on the main loop.
  platform::set_main_thread_poster(
      [&shell](platform::MainThreadWork work) { return shell.run_on_main_thread(std::move(work)); });
  const bool self_test = smoke::release_smoke_enabled();
  if (!self_test) {
    if (auto added = shell.add_plugin(updater::make_updater_plugin(updater::configured_updater_settings())); !added) {
      return added;
    }
  }
  for (const char* label : LEFTOVER_WINDOWS) hide_and_close(shell, label);
  if (!self_test) {
    for (const auto& load : saved_state_loaders()) load();
  }
  for (const auto& start : lifetime_tasks()) start(shell);
  return {};
}

void focus_main_window(shell::Shell& shell, const SecondLaunch&) {
  auto window = shell.get_window("main");
  if (!window) return;
  (void)window->unminimize();
  (void)window->show();
  (void)window->set_focus();
}

void on_main_window_event(shell::Shell& shell, shell::RunEvent& event) {
  if (event.kind != shell::RunEventKind::window_close_requested || event.window_label != "main") return;
  for (const char* label : SHUTDOWN_WINDOWS) hide_and_close(shell, label);
  for (const auto& step : shutdown_steps()) step();
  shell.exit(0);
}

}  // namespace lv::app
