#pragma once
// A shell built like the program's over a fresh profile folder, for each test case.
#include <gtest/gtest.h>

#include <memory>

#include "shell_test_support.h"

namespace lv::shell::testing {

class FreshShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    use_fresh_profile(temp.path());
    shell = build_test_shell();
  }
  void TearDown() override { shell.reset(); }

  TempFolder temp;
  std::unique_ptr<Shell> shell;
};

}  // namespace lv::shell::testing
