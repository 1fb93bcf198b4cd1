#include "runtime/runtime.h"

#include <asio/executor_work_guard.hpp>
#include <asio/steady_timer.hpp>
#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lv::runtime {
namespace {

struct Runtime {
  asio::io_context context;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> keep_alive;
  std::vector<std::thread> workers;
  asio::thread_pool blocking{4};

  Runtime() : keep_alive(asio::make_work_guard(context)) {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    for (unsigned i = 0; i < count; ++i) workers.emplace_back([this] { context.run(); });
  }

  void stop() {
    keep_alive.reset();
    context.stop();
    for (auto& worker : workers) {
      if (worker.joinable() && worker.get_id() != std::this_thread::get_id()) worker.join();
      else if (worker.joinable()) worker.detach();
    }
    workers.clear();
    blocking.stop();
    blocking.join();
  }
};

std::mutex runtime_mutex;
Runtime* instance = nullptr;

Runtime& get() {
  std::lock_guard<std::mutex> lock(runtime_mutex);
  // Deliberately leaked: worker threads may still touch it while static destructors run.
  if (instance == nullptr) instance = new Runtime();
  return *instance;
}

}  // namespace

asio::io_context& io() { return get().context; }
asio::thread_pool& blocking_pool() { return get().blocking; }

void shutdown() {
  Runtime* runtime = nullptr;
  {
    std::lock_guard<std::mutex> lock(runtime_mutex);
    runtime = instance;
  }
  if (runtime != nullptr) runtime->stop();
}

asio::awaitable<void> sleep_for(std::chrono::steady_clock::duration duration) {
  asio::steady_timer timer(co_await asio::this_coro::executor, duration);
  co_await timer.async_wait(asio::use_awaitable);
}

}  // namespace lv::runtime
