#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "hud/draw/raster.h"
#include "hud/render/panel_windows.h"
#include "hud/state/hud_state.h"
#include "hud_test_support.h"
#include "platform/main_thread.h"
#include "platform/panel_windows.h"
#include "x11_probe.h"

namespace lv::hud {
namespace {

// Stands in for the shell's main loop: posted work waits here until the test thread runs it. It
// lives as long as the process, as the shell's loop does: the event watcher may post at any time.
class MainLoop {
 public:
  MainLoop() {
    platform::set_main_thread_poster([this](platform::MainThreadWork work) -> lv::Result<void> {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(std::move(work));
      ready_.notify_all();
      return {};  // Xlib's Status macro hides lv::Status here
    });
  }

  // The batch is swapped out so that work runs without the lock. Work may then post again without
  // deadlock, and what it posts waits for the next call.
  std::size_t run_pending() {
    std::deque<platform::MainThreadWork> batch;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      batch.swap(queue_);
    }
    for (auto& work : batch) work();
    return batch.size();
  }

  // Runs posted work until `done` holds or five seconds pass.
  template <class Done>
  bool run_until(Done done) {
    // The deadline is fixed once for the whole wait, so a steady stream of work cannot extend each
    // single wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      std::unique_lock<std::mutex> lock(mutex_);
      if (!ready_.wait_until(lock, deadline, [&] { return !queue_.empty(); })) return false;
      // run_pending takes the same mutex, which is not recursive, so it must be free here.
      lock.unlock();
      run_pending();
    }
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<platform::MainThreadWork> queue_;
};

class PanelMainThread : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("LUMENVAULT_NATIVE_HUD_CALIBRATE");
    HUD_CALIBRATE.store(false);
    ASSERT_TRUE(probe.ok());
  }
  void TearDown() override { destroy_all_panels(); }
  testing::TempDataFolder folder;
  testing::X11Probe probe;
  MainLoop& loop = shared_loop();

  static MainLoop& shared_loop() {
    static MainLoop& loop = *new MainLoop;  // never destroyed, see above
    return loop;
  }
};

TEST_F(PanelMainThread, WindowEventsArriveThroughPostedWork) {
  const auto window = ensure_panel_window(SLOT_WARDPILL);
  ASSERT_TRUE(window);
  const auto buffer = PanelBuffer::make(96, 30);
  ASSERT_TRUE(present_panel(*window, 200, 200, buffer.bytes, 96, 30));
  // This is the message a window manager sends when a user closes a window.
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = static_cast<Window>(*window);
  close.xclient.message_type = XInternAtom(probe.display(), "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(probe.display(), "WM_DELETE_WINDOW", False));
  XSendEvent(probe.display(), static_cast<Window>(*window), False, NoEventMask, &close);
  XSync(probe.display(), False);
  EXPECT_TRUE(loop.run_until([&] { return !probe.viewable(*window); }))
      << "the close request was never pumped on the main thread";
}

TEST_F(PanelMainThread, CalibrationRestylesOnTheMainThread) {
  const auto bench = ensure_panel_window(SLOT_BENCH);
  ASSERT_TRUE(bench);
  // Drains work left from creating the window, so the style change below can only come from
  // calibration.
  loop.run_pending();
  auto& system = *platform::panel_window_system();
  HUD_CALIBRATE.store(true);
  apply_calibration_mode();
  EXPECT_EQ(system.extended_style(*bench), PANEL_STYLE_CLICK_THROUGH) << "nothing happens off the main thread";
  EXPECT_TRUE(loop.run_until([&] { return system.extended_style(*bench) == PANEL_STYLE_MOUSE; }));
  EXPECT_EQ(probe.input_rectangles(*bench).size(), 1u);
}

}  // namespace
}  // namespace lv::hud
