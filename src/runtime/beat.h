#pragma once
// A shared pace for tasks that would each keep a timer of their own at the same pace: one task
// rings the beat after its own work, and every task waiting on it resumes right then, on the
// ringing thread, so one wake-up of one I/O thread serves them all.
#include <asio/awaitable.hpp>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace lv::runtime {

class Beat {
 public:
  // Whether a task rings the beat; a task that waits on it needs a timer of its own while none does.
  bool ringing() const { return ringing_.load(); }
  void set_ringing(bool ringing) { ringing_.store(ringing); }

  // Resumes every task waiting now, each on the calling thread when that thread runs the task's
  // executor (otherwise through it); a task that waits again waits for the next ring.
  void ring();

  // Waits for the next ring.
  asio::awaitable<void> next();
  // Waits for the next ring unless `ready` says there is nothing to wait for. Asked under the same
  // lock a ring takes, so a ringer that makes it true before ringing is never missed.
  asio::awaitable<void> next_unless(std::function<bool()> ready);

  // How many tasks wait for the next ring.
  std::size_t waiting() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> waiters_;
  std::atomic<bool> ringing_{false};
};

}  // namespace lv::runtime
