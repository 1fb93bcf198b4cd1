#pragma once
// Awaiting main-thread work from a coroutine on the async runtime: window and web-view calls must
// run on the main thread, their results come back to the caller's executor.
#include <asio/any_io_executor.hpp>
#include <asio/async_result.hpp>
#include <asio/post.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <memory>
#include <type_traits>

#include "shell/shell.h"

namespace lv::shell {

// `work` returns a Result (or Status); it runs on the main thread. When the shell is shutting
// down the work never runs and the caller gets that failure instead.
template <class Work>
auto on_main_thread(Shell& shell, Work work) -> asio::awaitable<std::invoke_result_t<Work>> {
  using Value = std::invoke_result_t<Work>;
  auto executor = co_await asio::this_coro::executor;
  co_return co_await asio::async_initiate<decltype(asio::use_awaitable), void(Value)>(
      [&shell, work = std::move(work), executor](auto handler) mutable {
        using Handler = decltype(handler);
        auto shared_handler = std::make_shared<Handler>(std::move(handler));
        auto scheduled = shell.run_on_main_thread([work = std::move(work), shared_handler, executor]() mutable {
          Value value = work();
          asio::post(executor, [shared_handler, value = std::move(value)]() mutable {
            std::move (*shared_handler)(std::move(value));
          });
        });
        if (!scheduled) {
          Value refused = std::move(scheduled).take_error();
          asio::post(executor, [shared_handler, refused = std::move(refused)]() mutable {
            std::move (*shared_handler)(std::move(refused));
          });
        }
      },
      asio::use_awaitable);
}

}  // namespace lv::shell
