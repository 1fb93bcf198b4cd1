#include "runtime/beat.h"

#include <asio/associated_executor.hpp>
#include <asio/async_result.hpp>
#include <asio/dispatch.hpp>
#include <asio/post.hpp>
#include <asio/use_awaitable.hpp>
#include <memory>
#include <utility>

namespace lv::runtime {

void Beat::ring() {
  std::vector<std::function<void()>> waiting;
  {
    std::lock_guard lock(mutex_);
    waiting.swap(waiters_);
  }
  for (auto& resume : waiting) resume();
}

asio::awaitable<void> Beat::next() { return next_unless({}); }

asio::awaitable<void> Beat::next_unless(std::function<bool()> ready) {
  return asio::async_initiate<const asio::use_awaitable_t<>, void()>(
      [this, ready = std::move(ready)](auto handler) {
        // The waiter's handler can only be moved; the list holds it through a shared pointer.
        auto executor = asio::get_associated_executor(handler);
        auto held = std::make_shared<decltype(handler)>(std::move(handler));
        {
          std::lock_guard lock(mutex_);
          if (!ready || !ready()) {
            waiters_.emplace_back([executor, held] { asio::dispatch(executor, [held] { std::move(*held)(); }); });
            return;
          }
        }
        // Not resumed inside its own suspension: it goes on from the executor's queue.
        asio::post(executor, [held] { std::move(*held)(); });
      },
      asio::use_awaitable);
}

std::size_t Beat::waiting() const {
  std::lock_guard lock(mutex_);
  return waiters_.size();
}

}  // namespace lv::runtime
