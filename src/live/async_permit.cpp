#include "live/async_permit.h"

#include <asio/associated_cancellation_slot.hpp>
#include <asio/associated_executor.hpp>
#include <asio/async_result.hpp>
#include <asio/error.hpp>
#include <asio/post.hpp>
#include <asio/use_awaitable.hpp>
#include <utility>

namespace lv::live {

struct AsyncPermit::State : std::enable_shared_from_this<AsyncPermit::State> {
  using Wake = std::function<void(std::error_code)>;

  std::mutex mutex;
  bool available = true;
  std::uint64_t next_waiter = 0;
  std::deque<std::pair<std::uint64_t, Wake>> waiters;

  void release() {
    Wake wake;
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (waiters.empty()) {
        available = true;
        return;
      }
      // Handed straight to the next waiter: nobody can slip in between.
      wake = std::move(waiters.front().second);
      waiters.pop_front();
    }
    wake({});
  }

  void cancel(std::uint64_t id) {
    Wake wake;
    {
      std::lock_guard<std::mutex> lock(mutex);
      for (auto it = waiters.begin(); it != waiters.end(); ++it) {
        if (it->first != id) continue;
        wake = std::move(it->second);
        waiters.erase(it);
        break;
      }
    }
    // Not found: the permit was already handed over, and the holder gives it back.
    if (wake) wake(asio::error::operation_aborted);
  }
};

AsyncPermit::AsyncPermit() : state_(std::make_shared<State>()) {}

AsyncPermit::Hold& AsyncPermit::Hold::operator=(Hold&& other) noexcept {
  if (this != &other) {
    if (state_) state_->release();
    state_ = std::move(other.state_);
  }
  return *this;
}

AsyncPermit::Hold::~Hold() {
  if (state_) state_->release();
}

asio::awaitable<AsyncPermit::Hold> AsyncPermit::acquire() {
  std::shared_ptr<State> kept = state_;
  // The initiation captures a plain pointer (the frame keeps the state alive): GCC 12 destroys
  // temporaries of a co_await expression twice, which a captured shared_ptr would not survive.
  co_await asio::async_initiate<decltype(asio::use_awaitable), void(std::error_code)>(
      [state = kept.get()](auto handler) {
        auto executor = asio::get_associated_executor(handler);
        auto slot = asio::get_associated_cancellation_slot(handler);
        auto shared = std::make_shared<decltype(handler)>(std::move(handler));
        State::Wake wake = [shared, executor](std::error_code error) {
          asio::post(executor, [shared, error]() mutable { (*shared)(error); });
        };
        std::uint64_t id = 0;
        {
          std::lock_guard<std::mutex> lock(state->mutex);
          id = ++state->next_waiter;
        }
        // Installed before the waiter is visible to release(): once the handler may run on
        // another thread the slot belongs to the resumed coroutine again.
        if (slot.is_connected()) {
          std::weak_ptr<State> weak = state->weak_from_this();
          slot.assign([weak, id](asio::cancellation_type type) {
            if (type == asio::cancellation_type::none) return;
            if (auto alive = weak.lock()) alive->cancel(id);
          });
        }
        {
          std::lock_guard<std::mutex> lock(state->mutex);
          if (!state->available) {
            state->waiters.emplace_back(id, std::move(wake));
            return;
          }
          state->available = false;
        }
        wake({});
      },
      asio::use_awaitable);
  co_return Hold(std::move(kept));
}

std::size_t AsyncPermit::waiting() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->waiters.size();
}

}  // namespace lv::live
