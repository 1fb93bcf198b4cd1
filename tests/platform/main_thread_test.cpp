#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/main_thread.h"

namespace lv::platform {
namespace {

TEST(MainThread, WithoutAPosterWorkRunsAtOnceOnTheCaller) {
  set_main_thread_poster(nullptr);
  EXPECT_FALSE(main_thread_poster_installed());
  const auto caller = std::this_thread::get_id();
  std::thread::id ran_on;
  EXPECT_TRUE(post_to_main([&] { ran_on = std::this_thread::get_id(); }));
  EXPECT_EQ(ran_on, caller);
}

TEST(MainThread, AnInstalledPosterReceivesTheWork) {
  std::vector<MainThreadWork> queued;
  set_main_thread_poster([&](MainThreadWork work) {
    queued.push_back(std::move(work));
    return Status{};
  });
  EXPECT_TRUE(main_thread_poster_installed());
  int runs = 0;
  EXPECT_TRUE(post_to_main([&] { ++runs; }));
  EXPECT_EQ(runs, 0);
  ASSERT_EQ(queued.size(), 1u);
  queued.front()();
  EXPECT_EQ(runs, 1);
  set_main_thread_poster(nullptr);
  EXPECT_TRUE(post_to_main([&] { ++runs; }));
  EXPECT_EQ(runs, 2);
}

// The poster may post from inside posted work (the lock is not held while it runs).
TEST(MainThread, PostedWorkMayPostAgain) {
  std::vector<MainThreadWork> queued;
  set_main_thread_poster([&](MainThreadWork work) {
    queued.push_back(std::move(work));
    return Status{};
  });
  int runs = 0;
  EXPECT_TRUE(post_to_main([&] { EXPECT_TRUE(post_to_main([&] { ++runs; })); }));
  for (std::size_t i = 0; i < queued.size(); ++i) queued[i]();
  EXPECT_EQ(runs, 1);
  set_main_thread_poster(nullptr);
}

// A loop that has ended refuses the work; the caller hears why and the work never runs.
TEST(MainThread, ARefusingPosterIsReportedToTheCaller) {
  set_main_thread_poster([](MainThreadWork) -> Status { return fail("the shell is shutting down"); });
  int runs = 0;
  const Status refused = post_to_main([&] { ++runs; });
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "the shell is shutting down");
  set_main_thread_poster(nullptr);
  EXPECT_TRUE(post_to_main([&] { ++runs; }));
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace lv::platform
