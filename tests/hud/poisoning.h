#pragma once
// A poisoned process-wide lock stays poisoned for good, so each case that poisons one runs in a
// child process of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "util/locked.h"

namespace lv::hud::testing {

template <class Body>
void in_child(Body body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        body();
        std::fprintf(stderr, "%s\n", ::testing::Test::HasFailure() ? "failed" : "passed");
        std::fflush(stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "passed");
}

template <class T>
void poison(Locked<T>& lock) {
  try {
    auto guard = lock.lock();
    throw std::runtime_error("holder failed");
  } catch (const std::runtime_error&) {
  }
  ASSERT_TRUE(lock.poisoned());
}

}  // namespace lv::hud::testing
