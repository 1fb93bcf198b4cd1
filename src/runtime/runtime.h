#pragma once
// The process's async runtime: one io_context run by two worker threads (asynchronous commands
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
#include <memory>
#include <future>
#include <type_traits>

namespace lv::runtime {

// Each started on first use, apart from the other; lives until shutdown().
asio::io_context& io();
asio::thread_pool& blocking_pool();
// Stops the workers and joins them; later work is dropped. Safe to call more than once.
void shutdown();

// Runs `work` on the blocking pool and resumes the caller on its own executor with the result.
// Callers inside a coroutine must name the lambda before the co_await
//   auto work = [path] { ... };  auto value = co_await run_blocking(std::move(work));
// GCC 12 copies the captures of a lambda temporary written inside a co_await expression
// shallowly, so owning captures (strings, vectors) would be freed twice.
template <class Work>
auto run_blocking(Work&& work) {
  using Callable = std::decay_t<Work>;
  using Value = std::invoke_result_t<Callable&>;
  auto owned = std::make_shared<Callable>(std::forward<Work>(work));
  return asio::async_initiate<const asio::use_awaitable_t<>, void(Value)>(
      [owned](auto handler) mutable {
        auto resume_on = asio::get_associated_executor(handler);
        asio::post(blocking_pool(), [owned = std::move(owned), handler = std::move(handler), resume_on]() mutable {
          Value value = (*owned)();
          // The work and its captures are gone before the caller resumes, not whenever the pool
          // gets round to dropping this task.
          owned.reset();
          asio::post(resume_on, [handler = std::move(handler), value = std::move(value)]() mutable {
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

// Starts a detached task on the blocking pool, for a task that is file work from its first step:
// it then needs no hop from an I/O thread to the pool.
template <class Awaitable>
void spawn_on_blocking_pool(Awaitable&& task) {
  asio::co_spawn(blocking_pool(), std::forward<Awaitable>(task), asio::detached);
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
