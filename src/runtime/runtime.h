#pragma once
// The process's async runtime: one io_context run by several worker threads (asynchronous commands
// and background tasks are coroutines on it) and a separate blocking pool for file work that must
// not hold an I/O thread.
#include <asio/any_io_executor.hpp>
#include <asio/awaitable.hpp>
#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>
#include <asio/use_awaitable.hpp>
#include <chrono>
#include <functional>
#include <future>
#include <type_traits>

namespace lv::runtime {

// Started on first use; lives until shutdown().
asio::io_context& io();
asio::thread_pool& blocking_pool();
// Stops the workers and joins them; later work is dropped. Safe to call more than once.
void shutdown();

// Runs `work` on the blocking pool and resumes the caller on its own executor with the result.
template <class Work>
auto run_blocking(Work work) -> asio::awaitable<std::invoke_result_t<Work>> {
  using Value = std::invoke_result_t<Work>;
  auto executor = co_await asio::this_coro::executor;
  co_return co_await asio::async_initiate<decltype(asio::use_awaitable), void(Value)>(
      [work = std::move(work), executor](auto handler) mutable {
        asio::post(blocking_pool(), [work = std::move(work), handler = std::move(handler), executor]() mutable {
          Value value = work();
          asio::post(executor, [handler = std::move(handler), value = std::move(value)]() mutable {
            std::move(handler)(std::move(value));
          });
        });
      },
      asio::use_awaitable);
}

// Starts a detached task on the runtime.
template <class Awaitable>
void spawn(Awaitable&& task) {
  asio::co_spawn(io(), std::forward<Awaitable>(task), asio::detached);
}

// Runs a coroutine on the runtime and waits for it: for tests and tools, never for the main loop.
template <class T>
T run_sync(asio::awaitable<T> task) {
  std::promise<T> promise;
  auto future = promise.get_future();
  asio::co_spawn(io(), std::move(task), [&promise](std::exception_ptr error, T value) {
    if (error) promise.set_exception(error);
    else promise.set_value(std::move(value));
  });
  return future.get();
}

// Waits for `duration` on the current coroutine's executor.
asio::awaitable<void> sleep_for(std::chrono::steady_clock::duration duration);

}  // namespace lv::runtime
