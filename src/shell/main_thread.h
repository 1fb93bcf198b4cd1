#pragma once
// Awaiting main-thread work from a coroutine on the async runtime: window and web-view calls must
// run on the main thread, their results come back to the caller's executor.
#include <asio/associated_executor.hpp>
#include <asio/async_result.hpp>
#include <asio/post.hpp>
#include <asio/use_awaitable.hpp>
#include <memory>
#include <type_traits>

#include "shell/shell.h"

namespace lv::shell {

// `work` returns a Result (or Status); it runs on the main thread and its result resumes the
// caller on the caller's own executor. When the shell is shutting down the work never runs and
// the caller gets that failure instead.
//
// Not a coroutine itself, and the work must be a named lambda:
//   auto work = [label] { ... };  auto value = co_await on_main_thread(shell, work);
// GCC 12 copies the captures of a lambda written inside a co_await expression shallowly (ours or
// the caller's), so owning captures (shared pointers, strings) would be released twice and the
// value read back from freed memory. The work is copied once, here, outside any coroutine.
template <class Work>
auto on_main_thread(Shell& shell, Work&& work) {
  static_assert(std::is_lvalue_reference_v<Work>,
                "name the lambda before the co_await: GCC 12 frees the captures of a temporary twice");
  using Callable = std::decay_t<Work>;
  using Value = std::invoke_result_t<Callable&>;
  auto owned = std::make_shared<Callable>(work);
  return asio::async_initiate<const asio::use_awaitable_t<>, void(Value)>(
      [&shell, owned](auto handler) mutable {
        auto resume_on = asio::get_associated_executor(handler);
        auto waiting = std::make_shared<decltype(handler)>(std::move(handler));
        auto scheduled = shell.run_on_main_thread([owned = std::move(owned), waiting, resume_on]() mutable {
          Value value = (*owned)();
          // The work and its captures are gone before the caller resumes.
          owned.reset();
          asio::post(resume_on,
                     [waiting, value = std::move(value)]() mutable { std::move (*waiting)(std::move(value)); });
        });
        if (!scheduled) {
          Value refused = std::move(scheduled).take_error();
          asio::post(resume_on,
                     [waiting, refused = std::move(refused)]() mutable { std::move (*waiting)(std::move(refused)); });
        }
      },
      asio::use_awaitable);
}

}  // namespace lv::shell
