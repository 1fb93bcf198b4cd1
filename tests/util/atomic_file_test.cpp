#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Saved state is the player's: readable by the player alone unless a caller asks otherwise, and
// whatever the process's file mode mask lets through.
TEST(AtomicFile, WritesPrivateFilesUnlessAModeIsGiven) {
  const fs::path folder = fs::temp_directory_path() / ("lv-atomic-mode-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const mode_t previous = ::umask(0);
  ASSERT_TRUE(write_file_atomic(folder / "state.json", "{}"));
  ASSERT_TRUE(write_file_atomic(folder / "program", "#!", 0755));
  ::umask(previous);
  struct stat status {};
  ASSERT_EQ(::stat((folder / "state.json").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((folder / "program").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0755u);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace lv
