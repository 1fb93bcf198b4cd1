#pragma once
// Awaiting main-thread work from a coroutine on the async runtime: window and web-view calls must
// run on the main thread, their results come back to the caller's executor.
#include <asio/any_io_executor.hpp>
#include <asio/associated_executor.hpp>
#include <asio/async_result.hpp>
#include <asio/post.hpp>
#include <asio/use_awaitable.hpp>
#include <memory>
#include <type_traits>

#include "shell/shell.h"

namespace lv::shell {

// `work` returns a Result (or Status); it runs on the main thread. When the shell is shutting
// down the work never runs and the caller gets that failure instead. Not a coroutine itself: GCC 12
// copies the owning captures of a lambda written inside a co_await shallowly, so the work is held
// by one shared pointer made here, outside any co_await.
template <class Work>
auto on_main_thread(Shell& shell, Work work) -> asio::awaitable<std::invoke_result_t<Work&>> {
  using Value = std::invoke_result_t<Work&>;
  auto owned = std::make_shared<Work>(std::move(work));
  return asio::async_initiate<const asio::use_awaitable_t<>, void(Value)>(
      [&shell, owned](auto handler) mutable {
        auto resume_on = asio::get_associated_executor(handler);
        auto shared_handler = std::make_shared<decltype(handler)>(std::move(handler));
        auto scheduled = shell.run_on_main_thread([owned, shared_handler, resume_on]() mutable {
          Value value = (*owned)();
          // The work and its captures are gone before the caller resumes.
          owned.reset();
          asio::post(resume_on, [shared_handler, value = std::move(value)]() mutable {
            std::move (*shared_handler)(std::move(value));
          });
        });
        if (!scheduled) {
          Value refused = std::move(scheduled).take_error();
          asio::post(resume_on, [shared_handler, refused = std::move(refused)]() mutable {
            std::move (*shared_handler)(std::move(refused));
          });
        }
      },
      asio::use_awaitable);
}

}  // namespace lv::shell
