// The runtime's threads, counted by name in /proc/self/task. Each case runs in a fresh process of
// its own (a death test that re-runs the binary), since the runtime starts once per process.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "runtime/runtime.h"

namespace lv::runtime {
namespace {

int threads_named(const std::string& name) {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string comm;
    std::getline(std::ifstream(task.path() / "comm"), comm);
    if (comm == name) ++count;
  }
  return count;
}

// Threads name themselves once started: wait for the count, not for a while.
bool eventually_named(const std::string& name, int count) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (threads_named(name) != count && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  return threads_named(name) == count;
}

TEST(RuntimeThreads, TheBlockingPoolStartsOnlyWithTheFirstBlockingWork) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const int answer = run_sync([]() -> asio::awaitable<int> { co_return 7; }());
        const bool io_only = answer == 7 && eventually_named("lv-io", 2) && threads_named("lv-blocking") == 0;
        const int blocked = run_sync([]() -> asio::awaitable<int> {
          auto work = [] { return 8; };
          co_return co_await run_blocking(std::move(work));
        }());
        const bool pool_started = blocked == 8 && eventually_named("lv-blocking", 4);
        std::_Exit(io_only && pool_started ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lv::runtime
