#pragma once
// Shared ground for the live-data tests: a fake monotonic clock, coroutine runners that report
// how a task ended, and waits for conditions met on other threads.
#include <gtest/gtest.h>

#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/co_spawn.hpp>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "live/testing.h"
#include "runtime/runtime.h"
#include "support/fake_monotonic_clock.h"

namespace lv::live::test {

using FakeClock = test_support::FakeMonotonicClock<&testing::set_monotonic_clock>;

template <class T>
struct Outcome {
  std::optional<T> value;
  std::exception_ptr error;
};

// Starts `task` on `executor`; the future tells how it ended. With a slot, the task can be
// cancelled through it.
template <class T, class Executor>
std::future<Outcome<T>> start(Executor executor, asio::awaitable<T> task, asio::cancellation_slot slot = {}) {
  auto promise = std::make_shared<std::promise<Outcome<T>>>();
  auto future = promise->get_future();
  auto wrapped = [](asio::awaitable<T> inner) -> asio::awaitable<std::optional<T>> { co_return co_await std::move(inner); };
  asio::co_spawn(executor, wrapped(std::move(task)),
                 asio::bind_cancellation_slot(slot, [promise](std::exception_ptr error, std::optional<T> value) {
                   promise->set_value(Outcome<T>{std::move(value), error});
                 }));
  return future;
}

template <class T>
T run(asio::awaitable<T> task) {
  Outcome<T> outcome = start(runtime::io().get_executor(), std::move(task)).get();
  if (outcome.error) std::rethrow_exception(outcome.error);
  return std::move(*outcome.value);
}

// Waits until `condition` holds, at most `limit`; true when it held.
inline bool wait_until(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace lv::live::test
