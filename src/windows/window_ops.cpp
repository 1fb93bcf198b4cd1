/*
 * Wraps shell calls in closures that run on the main thread and hands their results back to the
 * awaiting task.
 */
#include "windows/window_ops.h"

namespace lv::windows {

asio::awaitable<WindowPtr> find_window(shell::Shell& shell, std::string label) {
  // The closure owns the label but only refers to the shell, which must outlive the await.
  auto work = [&shell, label = std::move(label)]() -> Result<WindowPtr> { return shell.get_window(label); };
  auto found = co_await shell::on_main_thread(shell, work);
  // Errors collapse into null, so callers cannot tell a failed lookup from a missing window.
  co_return found ? std::move(found).value() : nullptr;
}

asio::awaitable<Result<WindowPtr>> create_window(shell::Shell& shell, shell::WindowOptions options) {
  auto work = [&shell, options = std::move(options)]() { return shell.create_window(options); };
  co_return co_await shell::on_main_thread(shell, work);
}

asio::awaitable<void> bring_to_front(shell::Shell& shell, WindowPtr window) {
  // The captured shared pointer keeps the window object alive until the steps have run.
  auto work = [window = std::move(window)]() -> Status {
    (void)window->unminimize();
    (void)window->show();
    (void)window->set_focus();
    return {};
  };
  (void)co_await shell::on_main_thread(shell, work);
}

Status require_shell(const shell::Shell* shell) {
  if (shell == nullptr) return fail("no desktop shell");
  return {};
}

}  // namespace lv::windows
