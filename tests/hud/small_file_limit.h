#pragma once
// Runs a call with every file write past a few bytes failing (EFBIG): a write that fails, for
// root as well, without a full disk.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace lv::hud::testing {

template <class Body>
auto with_small_file_limit(Body body) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old_limit{};
  EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  rlimit small = old_limit;
  small.rlim_cur = 64;
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  auto result = body();
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &old_limit), 0);
  return result;
}

}  // namespace lv::hud::testing
