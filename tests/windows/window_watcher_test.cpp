// The window watcher's pace: while none of its windows is open it waits for one to be created
// instead of waking every period, and a watched window created later gets its passes. The shell
// is a stand-in that only keeps labels: the watcher asks it nothing else until a pass finds one.
#include "windows/window_watcher.h"

#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>

#include "config/application_context.h"
#include "runtime/runtime.h"
#include "windows/overlay_switches.h"

namespace lv::windows {
namespace {

using namespace std::chrono_literals;

class LabelShell final : public shell::Shell {
 public:
  const config::ApplicationContext& context() const override { std::abort(); }
  std::shared_ptr<shell::Window> get_window(std::string_view) override { return nullptr; }
  std::vector<std::string> window_labels() override { return {}; }
  Result<std::shared_ptr<shell::Window>> create_window(const shell::WindowOptions&) override {
    return fail("labels only");
  }
  Status add_plugin(shell::Plugin) override { return {}; }
  Status run_on_main_thread(std::function<void()> work) override {
    work();
    std::lock_guard lock(mutex_);
    ++trips_;
    changed_.notify_all();
    return {};
  }
  bool on_main_thread() const override { return true; }
  Status emit_to(std::string_view, std::string_view, const Json&) override { return {}; }
  void exit(int) override {}
  void restart() override {}
  int run(shell::RunEventHandler) override { return 0; }

  bool window_may_be_open(std::string_view label) const override {
    std::lock_guard lock(mutex_);
    ++asked_;
    changed_.notify_all();
    return open_.contains(label);
  }
  bool on_window_created(std::function<void(std::string_view)> created) override {
    std::lock_guard lock(mutex_);
    listeners_.push_back(std::move(created));
    return true;
  }

  // Opens or closes a window the way the real shell notes it, telling the listeners of an opening.
  void open(const std::string& label) {
    std::vector<std::function<void(std::string_view)>> listeners;
    {
      std::lock_guard lock(mutex_);
      open_.insert(label);
      listeners = listeners_;
    }
    for (const auto& created : listeners) created(label);
  }
  void close(const std::string& label) {
    std::lock_guard lock(mutex_);
    open_.erase(label);
  }

  int asked() const {
    std::lock_guard lock(mutex_);
    return asked_;
  }
  int trips() const {
    std::lock_guard lock(mutex_);
    return trips_;
  }
  // Waits until `done` holds; a hang guard, not a measure.
  bool wait_for(const std::function<bool(int asked, int trips)>& done) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 60s, [&] { return done(asked_, trips_); });
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  mutable int asked_ = 0;
  int trips_ = 0;
  std::set<std::string, std::less<>> open_;
  std::vector<std::function<void(std::string_view)>> listeners_;
};

// Lets the runtime's I/O threads turn a few times, as a timer of a spinning watcher would make them.
void let_the_runtime_turn() {
  for (int round = 0; round < 5; ++round) {
    runtime::run_sync([]() -> asio::awaitable<int> { co_return 0; }());
  }
}

TEST(WindowWatcher, AtRestItWaitsForAWatchedWindowAndPassesOnceOneIsOpen) {
  // The watcher task outlives the case (it never ends), so its shell does too.
  auto* shell = new LabelShell();
  asio::co_spawn(runtime::io(), window_watcher(*shell, 0ms), asio::detached);

  // One look at every watched label, then nothing: no pass, no trip to the main thread.
  const int labels = static_cast<int>(OVERLAY_WINDOW_LABELS.size()) + 1;
  ASSERT_TRUE(shell->wait_for([labels](int asked, int) { return asked >= labels; }));
  let_the_runtime_turn();
  EXPECT_EQ(shell->asked(), labels);
  EXPECT_EQ(shell->trips(), 0);

  // A window the watcher does not tidy wakes nothing.
  shell->open("main");
  let_the_runtime_turn();
  EXPECT_EQ(shell->asked(), labels);

  shell->open(std::string(OVERLAY_WINDOW_LABELS.front()));
  ASSERT_TRUE(shell->wait_for([](int, int trips) { return trips >= 2; })) << "passes go on while it is open";

  // Closed again: the watcher goes back to waiting, and the next watched window wakes it.
  shell->close(std::string(OVERLAY_WINDOW_LABELS.front()));
  let_the_runtime_turn();
  const int trips_closed = shell->trips();
  let_the_runtime_turn();
  EXPECT_EQ(shell->trips(), trips_closed);

  shell->open("loading");
  ASSERT_TRUE(shell->wait_for([trips_closed](int, int trips) { return trips > trips_closed; }));
}

}  // namespace
}  // namespace lv::windows
