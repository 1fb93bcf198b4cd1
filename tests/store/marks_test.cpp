/*
 * Runs the marks commands through `call` and checks both their answers and what is left on disk:
 * the empty start, replacement, the size limit, malformed text, failing write steps and a missing
 * data folder. The last two tests change what the commands depend on, the installed file
 * operations and the environment, before making the call.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "store/faulty_file_ops.h"
#include "store/store_test_support.h"
#include "util/env.h"

namespace lv::store::testing {
namespace {

class MarksTest : public StoreTest {
 protected:
  std::filesystem::path marks_file() const { return data_folder() / "marks.json"; }
};

TEST_F(MarksTest, ReadAndStatBeforeAnyWrite) {
  // With no file yet, a read answers an empty string, not an error.
  EXPECT_EQ(*call("marks_read"), Json(""));
  auto stat = call("marks_stat");
  ASSERT_TRUE(stat);
  EXPECT_EQ(stat->dump(), Json({{"exists", false}, {"bytes", 0}, {"path", marks_file().string()}}).dump());
}

TEST_F(MarksTest, WriteReplacesTheFileBesideTheOtherPerUserFiles) {
  ASSERT_TRUE(call("marks_write", Json{{"contents", "{\"a\":1}"}}));
  ASSERT_TRUE(call("marks_write", Json{{"contents", "{}"}}));
  EXPECT_EQ(*call("marks_read"), Json("{}"));
  EXPECT_EQ(read_bytes(marks_file()), "{}");
  EXPECT_FALSE(std::filesystem::exists(data_folder() / "marks.json.tmp"));
  auto stat = call("marks_stat");
  EXPECT_EQ((*stat)["exists"], true);
  EXPECT_EQ((*stat)["bytes"], 2);
}

TEST_F(MarksTest, SizeLimitIsTwoMillionBytes) {
  ASSERT_TRUE(call("marks_write", Json{{"contents", "old"}}));
  const std::string exact(2'000'000, 'm');
  ASSERT_TRUE(call("marks_write", Json{{"contents", exact}}));
  EXPECT_EQ(read_bytes(marks_file()), exact);
  // One byte over, 2,000,001, is refused, and the file keeps the earlier text.
  auto refused = call("marks_write", Json{{"contents", exact + "m"}});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "marks payload too large");
  EXPECT_EQ(read_bytes(marks_file()), exact);
}

TEST_F(MarksTest, InvalidUtf8IsAReadError) {
  // 0xC3 opens a two-byte UTF-8 sequence, but the brace after it is no continuation byte.
  write_bytes(marks_file(), "{\xC3}");
  auto answer = call("marks_read");
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error().rfind("marks read failed: ", 0), 0u);
}

TEST_F(MarksTest, FailedStepsKeepTheOldFileAndNameTheStep) {
  const std::vector<std::pair<Op, std::string>> cases = {
      {Op::create_dirs, "marks dir create failed: "},
      {Op::write, "marks write tmp failed: "},
      {Op::sync, "marks write tmp failed: "},
      {Op::rename, "marks rename failed: "},
  };
  ASSERT_TRUE(call("marks_write", Json{{"contents", "old"}}));
  for (const auto& [op, prefix] : cases) {
    // A fresh counter in each pass, so that nth = 1 means the first such call of this write.
    FaultyFileOps faulty;
    // The final 1 matters only to the write case: the "n" of "new" gets through before ENOSPC, so
    // a partial temp file has to be cleaned up.
    faulty.plant({op, 1, Action::fail, ENOSPC, 1});
    set_file_ops(&faulty);
    auto answer = call("marks_write", Json{{"contents", "new"}});
    // Uninstalled before the ASSERT, which may leave the test and destroy `faulty`.
    set_file_ops(nullptr);
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), prefix + std::strerror(ENOSPC));
    EXPECT_EQ(read_bytes(marks_file()), "old");
    EXPECT_FALSE(std::filesystem::exists(data_folder() / "marks.json.tmp"));
  }
}

TEST_F(MarksTest, NoLocalDataFolderIsReported) {
  const auto xdg = env::get("XDG_DATA_HOME");
  const auto home = env::get("HOME");
  env::unset("LOCALAPPDATA");
  env::unset("XDG_DATA_HOME");
  env::unset("HOME");
  auto answer = call("marks_read");
  // Put back before the assertions, since a failing ASSERT returns at once.
  if (home) env::set("HOME", *home);
  if (xdg) env::set("XDG_DATA_HOME", *xdg);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "no local data directory");
}

}  // namespace
}  // namespace lv::store::testing
