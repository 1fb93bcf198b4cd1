#include "live/endpoint_request.h"

#include <asio/associated_cancellation_slot.hpp>
#include <asio/associated_executor.hpp>
#include <asio/async_result.hpp>
#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/error.hpp>
#include <asio/post.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace lv::live {
namespace {

using Answer = Result<lcu::HttpResponse>;

// Meeting point of the transfer task and the caller waiting for it; whichever of "answer
// arrived" and "caller stopped waiting" comes first decides, the other finds nothing to do.
class Handoff : public std::enable_shared_from_this<Handoff> {
 public:
  void deliver(Answer answer) {
    std::function<void(std::error_code)> wake;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (answer_ || abandoned_) return;
      answer_.emplace(std::move(answer));
      wake = std::move(wake_);
    }
    if (wake) wake({});
  }

  asio::awaitable<Answer> wait() {
    std::shared_ptr<Handoff> kept = shared_from_this();
    // A plain pointer in the initiation (the frame keeps this alive): GCC 12 destroys
    // temporaries of a co_await expression twice, which a captured shared_ptr would not survive.
    co_await asio::async_initiate<decltype(asio::use_awaitable), void(std::error_code)>(
        [self = kept.get()](auto handler) { self->park(std::move(handler)); }, asio::use_awaitable);
    std::lock_guard<std::mutex> lock(mutex_);
    co_return std::move(*answer_);
  }

 private:
  template <class Handler>
  void park(Handler handler) {
    auto executor = asio::get_associated_executor(handler);
    auto slot = asio::get_associated_cancellation_slot(handler);
    auto shared = std::make_shared<Handler>(std::move(handler));
    std::function<void(std::error_code)> wake = [shared, executor](std::error_code error) {
      asio::post(executor, [shared, error]() mutable { (*shared)(error); });
    };
    // Installed before the answer can wake the caller on another thread.
    if (slot.is_connected()) {
      std::weak_ptr<Handoff> weak = shared_from_this();
      slot.assign([weak](asio::cancellation_type type) {
        if (type == asio::cancellation_type::none) return;
        if (auto alive = weak.lock()) alive->abandon();
      });
    }
    std::error_code outcome;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!answer_ && !abandoned_) {
        wake_ = std::move(wake);
        return;
      }
      if (!answer_) outcome = asio::error::operation_aborted;
    }
    wake(outcome);
  }

  void abandon() {
    std::function<void(std::error_code)> wake;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (answer_ || abandoned_) return;
      abandoned_ = true;
      wake = std::move(wake_);
    }
    if (wake) wake(asio::error::operation_aborted);
  }

  std::mutex mutex_;
  std::optional<Answer> answer_;
  bool abandoned_ = false;
  std::function<void(std::error_code)> wake_;
};

// A plain function, not a capturing lambda: its arguments live in the coroutine frame.
asio::awaitable<void> run_transfer(std::shared_ptr<Handoff> handoff, std::string port, std::string path) {
  Answer answer = fail("live endpoint request failed");
  try {
    answer = co_await lcu::lcu_http_get(port, path);
  } catch (const std::exception& error) {
    answer = fail(error.what());
  }
  handoff->deliver(std::move(answer));
}

}  // namespace

asio::awaitable<Result<lcu::HttpResponse>> endpoint_get(std::string port, std::string path) {
  auto handoff = std::make_shared<Handoff>();
  auto executor = co_await asio::this_coro::executor;
  asio::co_spawn(executor, run_transfer(handoff, std::move(port), std::move(path)), asio::detached);
  co_return co_await handoff->wait();
}

}  // namespace lv::live
