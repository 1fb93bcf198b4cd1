#pragma once
// A count of work that a command started and did not wait for (a worker thread, a detached task).
// The process never waits for it; a one-shot tool (lv-invoke) does, bounded, before it exits so
// that the work's effects on a peer can be observed.
#include <chrono>

namespace lv::runtime {

// Held by the background work for as long as it runs; movable, counted once.
class BackgroundWork {
 public:
  BackgroundWork();
  ~BackgroundWork();
  BackgroundWork(BackgroundWork&& other) noexcept;
  BackgroundWork& operator=(BackgroundWork&& other) noexcept;
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

 private:
  bool counted_ = true;
};

// Call before handing the token to the worker, so the work counts from the moment it is started.
BackgroundWork begin_background_work();
int pending_background_work();
// True when no background work is left within `limit`.
bool wait_for_background_work(std::chrono::milliseconds limit);

}  // namespace lv::runtime
