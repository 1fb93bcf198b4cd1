#include "runtime/runtime.h"

#include <pthread.h>

#include <asio/executor_work_guard.hpp>
#include <asio/steady_timer.hpp>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lv::runtime {
namespace {

// The I/O threads only run coroutine steps between waits: transfers go to the client thread, file
// work to the blocking pool. Two keep one free while the other runs a step; more sat idle, each
// with its own stack and malloc arena.
constexpr unsigned IO_WORKERS = 2;
constexpr std::size_t BLOCKING_WORKERS = 4;

void name_this_thread(const char* name) { ::pthread_setname_np(::pthread_self(), name); }

// A worker that stops the runtime itself cannot join itself; it is let go instead.
void join_all(std::vector<std::thread>& workers) {
  for (auto& worker : workers) {
    if (worker.joinable() && worker.get_id() != std::this_thread::get_id()) worker.join();
    else if (worker.joinable()) worker.detach();
  }
  workers.clear();
}

struct Io {
  asio::io_context context;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> keep_alive;
  std::vector<std::thread> workers;

  Io() : keep_alive(asio::make_work_guard(context)) {
    for (unsigned i = 0; i < IO_WORKERS; ++i) {
      workers.emplace_back([this] {
        name_this_thread("lv-io");
        context.run();
      });
    }
  }

  void stop() {
    keep_alive.reset();
    context.stop();
    join_all(workers);
  }
};

// Made apart from the I/O threads and only when first asked for: a program at rest may never do
// blocking work.
struct Blocking {
  // No threads of the pool's own: named threads of ours join it.
  asio::thread_pool pool{0};
  std::vector<std::thread> workers;

  Blocking() {
    for (std::size_t i = 0; i < BLOCKING_WORKERS; ++i) {
      workers.emplace_back([this] {
        name_this_thread("lv-blocking");
        pool.attach();
      });
    }
  }

  void stop() {
    pool.stop();
    join_all(workers);
  }
};

std::mutex runtime_mutex;
// Deliberately leaked: worker threads may still touch them while static destructors run.
Io* io_instance = nullptr;
Blocking* blocking_instance = nullptr;

template <class Part>
Part& made(Part*& instance) {
  std::lock_guard<std::mutex> lock(runtime_mutex);
  if (instance == nullptr) instance = new Part();
  return *instance;
}

}  // namespace

asio::io_context& io() { return made(io_instance).context; }
asio::thread_pool& blocking_pool() { return made(blocking_instance).pool; }

void shutdown() {
  Io* io_part = nullptr;
  Blocking* blocking_part = nullptr;
  {
    std::lock_guard<std::mutex> lock(runtime_mutex);
    io_part = io_instance;
    blocking_part = blocking_instance;
  }
  if (io_part != nullptr) io_part->stop();
  if (blocking_part != nullptr) blocking_part->stop();
}

asio::awaitable<void> sleep_for(std::chrono::steady_clock::duration duration) {
  asio::steady_timer timer(co_await asio::this_coro::executor, duration);
  co_await timer.async_wait(asio::use_awaitable);
}

}  // namespace lv::runtime
