#include <gtest/gtest.h>

#include <filesystem>

#include "util/atomic_file.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

TEST(AtomicFile, ReplacesWholeAndLeavesNoTemp) {
  const fs::path folder = fs::temp_directory_path() / ("lv-atomic-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const auto target = folder / "state.json";
  ASSERT_TRUE(write_file_atomic(target, "old"));
  ASSERT_TRUE(write_file_atomic(target, std::string("new\0bytes", 9)));
  EXPECT_EQ(*read_file(target), std::string("new\0bytes", 9));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

  // A target in a missing folder fails without leaving anything behind.
  auto failed = write_file_atomic(folder / "missing" / "x", "y");
  EXPECT_FALSE(failed.ok());
  EXPECT_FALSE(read_file(folder / "nothing").ok());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace lv
