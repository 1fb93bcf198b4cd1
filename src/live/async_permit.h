#pragma once
// An asynchronous lock with one permit. Waiters queue in arrival order; a waiter whose caller
// stops waiting (per-operation cancellation) leaves the queue at once and never receives the
// permit, and a holder gives the permit back by dropping its Hold, also when it unwinds.
#include <asio/awaitable.hpp>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>

namespace lv::live {

class AsyncPermit {
  struct State;

 public:
  AsyncPermit();

  class Hold {
   public:
    explicit Hold(std::shared_ptr<State> state) : state_(std::move(state)) {}
    Hold(Hold&& other) noexcept = default;
    Hold& operator=(Hold&& other) noexcept;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();

   private:
    std::shared_ptr<State> state_;
  };

  // Throws asio's operation_aborted when the caller's cancellation slot fires while waiting.
  asio::awaitable<Hold> acquire();
  // Waiters queued behind the holder (for tests and diagnostics).
  std::size_t waiting() const;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace lv::live
