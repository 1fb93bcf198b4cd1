/*
 * Checks that run_blocking moves a callable to another thread and hands its result back to the
 * awaiting coroutine, first for one caller and then for 64 at once. run_sync drives each coroutine
 * and returns its value to the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "runtime/runtime.h"

namespace lv::runtime {
namespace {

// Work that owns heap data must run once, off the I/O threads, and hand its value back whole.
TEST(RunBlocking, OwningWorkRunsOnceOnThePoolAndResumesTheCaller) {
  auto counter = std::make_shared<int>(0);
  const auto result = run_sync([counter]() -> asio::awaitable<std::string> {
    const auto caller = std::this_thread::get_id();
    std::string owned(1000, 'x');
    std::vector<std::string> strings{"a", "b"};
    auto work = [owned, strings, counter, caller] {
      ++*counter;
      EXPECT_NE(std::this_thread::get_id(), caller);
      return owned.substr(0, 3) + strings[1];
    };
    auto value = co_await run_blocking(std::move(work));
    co_return value;
  }());
  EXPECT_EQ(result, "xxxb");
  EXPECT_EQ(*counter, 1);
  // One owner left means that the copies captured by the work and by the coroutine's lambda are
  // all destroyed by now; a leaked callable would keep the count higher.
  EXPECT_EQ(counter.use_count(), 1);
}

TEST(RunBlocking, ManyConcurrentCallers) {
  std::vector<std::future<int>> answers;
  for (int i = 0; i < 64; ++i) {
    answers.push_back(std::async(std::launch::async, [i] {
      return run_sync([i]() -> asio::awaitable<int> {
        auto work = [name = std::to_string(i)] { return std::stoi(name) * 2; };
        co_return co_await run_blocking(std::move(work));
      }());
    }));
  }
  for (int i = 0; i < 64; ++i) EXPECT_EQ(answers[i].get(), i * 2);
}

}  // namespace
}  // namespace lv::runtime
