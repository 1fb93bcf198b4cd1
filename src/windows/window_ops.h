#pragma once
// The shell's window operations from a task on the async runtime: each runs on the main thread and
// its result comes back to the task. Windows are held by pointer between operations; one closed
// meanwhile only makes the next operation fail.
#include <asio/awaitable.hpp>
#include <memory>
#include <string>
#include <type_traits>

#include "shell/main_thread.h"
#include "shell/shell.h"

namespace lv::windows {

using WindowPtr = std::shared_ptr<shell::Window>;

// The live window with that label, or null (also when the main loop no longer takes work).
asio::awaitable<WindowPtr> find_window(shell::Shell& shell, std::string label);
asio::awaitable<Result<WindowPtr>> create_window(shell::Shell& shell, shell::WindowOptions options);

// Runs op(window) on the main thread; op answers a Status or a Result.
template <class Op>
auto window_op(shell::Shell& shell, WindowPtr window, Op op)
    -> asio::awaitable<std::invoke_result_t<Op&, shell::Window&>> {
  auto work = [window = std::move(window), op = std::move(op)]() mutable { return op(*window); };
  co_return co_await shell::on_main_thread(shell, work);
}

// The steps every shown window gets, failures ignored: unminimize, show, set focus.
asio::awaitable<void> bring_to_front(shell::Shell& shell, WindowPtr window);

// "no desktop shell" for a caller without one (the command-line tool).
Status require_shell(const shell::Shell* shell);

}  // namespace lv::windows
