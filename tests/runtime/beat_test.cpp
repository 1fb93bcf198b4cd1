// The shared beat: a waiting task resumes when the beat rings, on the ringing thread and before
// the ring returns, and a task that waits again waits for the next ring.
#include "runtime/beat.h"

#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <thread>

namespace lv::runtime {
namespace {

asio::awaitable<void> count_rings(Beat& beat, int& heard, std::thread::id& resumed_on) {
  for (;;) {
    co_await beat.next();
    ++heard;
    resumed_on = std::this_thread::get_id();
  }
}

// A beat and a private I/O context run on the test's thread; `listen` starts a task that counts rings.
class BeatCase : public ::testing::Test {
 protected:
  void listen() {
    asio::co_spawn(io, count_rings(beat, heard, resumed_on), asio::detached);
    io.poll();
  }
  asio::io_context io;
  Beat beat;
  int heard = 0;
  std::thread::id resumed_on;
};

TEST_F(BeatCase, AWaiterResumesOnTheRingingThreadBeforeTheRingReturns) {
  listen();
  ASSERT_EQ(beat.waiting(), 1u);
  EXPECT_EQ(heard, 0);

  int heard_when_ring_returned = -1;
  asio::post(io, [&] {
    beat.ring();
    heard_when_ring_returned = heard;
  });
  io.poll();
  EXPECT_EQ(heard_when_ring_returned, 1) << "resumed inside the ring, not in a handler of its own";
  EXPECT_EQ(resumed_on, std::this_thread::get_id());
  EXPECT_EQ(beat.waiting(), 1u) << "waits again, for the next ring";

  asio::post(io, [&] { beat.ring(); });
  io.poll();
  EXPECT_EQ(heard, 2);
}

TEST_F(BeatCase, ARingWithNobodyWaitingIsNotKeptForALaterWaiter) {
  beat.ring();
  listen();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(beat.waiting(), 1u);
}

TEST_F(BeatCase, ARingFromOutsideTheWaitersExecutorResumesItThroughIt) {
  listen();
  beat.ring();
  EXPECT_EQ(heard, 0) << "not run on a thread that does not run its executor";
  io.poll();
  EXPECT_EQ(heard, 1);
}

TEST_F(BeatCase, AWaiterWithNothingToWaitForGoesOnAtOnce) {
  bool ready = true;
  int passed = 0;
  const auto wait_unless_ready = [&]() -> asio::awaitable<void> {
    co_await beat.next_unless([&ready] { return ready; });
    ++passed;
  };
  asio::co_spawn(io, wait_unless_ready(), asio::detached);
  io.poll();
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(beat.waiting(), 0u);

  ready = false;
  io.restart();  // it ran out of work when the first waiter ended
  asio::co_spawn(io, wait_unless_ready(), asio::detached);
  io.poll();
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(beat.waiting(), 1u);
  asio::post(io, [&] { beat.ring(); });
  io.poll();
  EXPECT_EQ(passed, 2);
}

TEST(Beat, RingingIsSaidByItsRinger) {
  Beat beat;
  EXPECT_FALSE(beat.ringing());
  beat.set_ringing(true);
  EXPECT_TRUE(beat.ringing());
}

}  // namespace
}  // namespace lv::runtime
