// While the release self-test runs, every store file lies under the test root.
#include <gtest/gtest.h>

#include "store/store_test_support.h"
#include "util/env.h"
#include "util/paths.h"

namespace lv::store::testing {
namespace {

// Keeps two temp folders apart: root_ is where the self-test should put its files, while
// local_app_data_ from the base fixture is the normal place and must stay empty.
class SelfTestModeTest : public StoreTest {
 protected:
  void SetUp() override {
    // The base set-up unsets both release smoke variables, so it has to run before they are set
    // below.
    StoreTest::SetUp();
    // The prefix is part of the rule under test: a root without it is refused, as the second test
    // shows.
    root_ = make_temp_folder("lumenvault-release-smoke-");
    env::set("LUMENVAULT_RELEASE_SMOKE", "1");
    env::set("LUMENVAULT_RELEASE_SMOKE_ROOT", root_.string());
  }
  void TearDown() override {
    // Both variables go before the base tear-down, whose archive_clear_all would otherwise still
    // be pointed at the root removed here.
    env::unset("LUMENVAULT_RELEASE_SMOKE");
    env::unset("LUMENVAULT_RELEASE_SMOKE_ROOT");
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
    StoreTest::TearDown();
  }

  // Paths come back relative to the folder and sorted, because directory iteration has no fixed
  // order. Folders are left out, so an empty list means no files, not an untouched folder.
  std::vector<std::string> files_under(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      if (!entry.is_directory()) found.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::sort(found.begin(), found.end());
    return found;
  }

  std::filesystem::path root_;
};

TEST_F(SelfTestModeTest, EveryStoreWritesOnlyUnderTheTestRoot) {
  const auto ticket = begin_ticket();
  ASSERT_TRUE(call("archive_write", Json{{"name", "state-v1.json"}, {"text", "s"}, {"ticket", ticket.to_json()}}));
  ASSERT_TRUE(call("archive_append", Json{{"name", "matches-v1.ndjson"}, {"text", "m\n"}, {"ticket", ticket.to_json()}}));
  ASSERT_TRUE(call("archive_transaction",
                   Json{{"writes", Json::array({Json::array({"lp-v1.ndjson", "l\n"})})}, {"ticket", ticket.to_json()}}));
  ASSERT_TRUE(call("marks_write", Json{{"contents", "{}"}}));
  ASSERT_TRUE(call("ddragon_cache_write", Json{{"name", "ddragon-manifest-v1.json"}, {"text", "{}"}}));

  EXPECT_EQ(*call("archive_read", Json{{"name", "state-v1.json"}}), Json("s"));
  // maxBytes is larger than the two bytes appended, so the chunk holds the whole file.
  auto chunk = call("archive_read_chunk", Json{{"name", "matches-v1.ndjson"}, {"offset", 0}, {"maxBytes", 10}});
  EXPECT_EQ((*chunk)["text"], "m\n");
  EXPECT_EQ(*call("marks_read"), Json("{}"));
  EXPECT_EQ(*call("ddragon_cache_read", Json{{"name", "ddragon-manifest-v1.json"}}), Json("{}"));
  // marks_stat is expected to report a resolved path; where the temp folder is reached through a
  // symlink, root_ itself would not match.
  const auto canonical_root = std::filesystem::canonical(root_);
  EXPECT_EQ((*call("marks_stat"))["path"], (canonical_root / "marks" / "marks.json").string());

  // Comparing the full list also catches a stray file inside the root. The lock file lies at the
  // top, beside the store folders.
  EXPECT_EQ(files_under(root_),
            (std::vector<std::string>{"archive/lp-v1.ndjson", "archive/matches-v1.ndjson", "archive/state-v1.json",
                                      "ddragon/ddragon-manifest-v1.json", "lumenvault.lock", "marks/marks.json"}));
  EXPECT_TRUE(files_under(local_app_data_).empty()) << "a store wrote into the per-user data folder";
}

TEST_F(SelfTestModeTest, AnInvalidRootIsEveryStoresError) {
  const auto bad_root = make_temp_folder("not-a-smoke-root-");
  // Self-test mode stays on and only the root changes, so each command has to notice the new value
  // at its next call.
  env::set("LUMENVAULT_RELEASE_SMOKE_ROOT", bad_root.string());
  const std::string expected = "release smoke root must be a fresh lumenvault-release-smoke-* temp directory";
  EXPECT_EQ(call("archive_read", Json{{"name", "state-v1.json"}}).error(), expected);
  EXPECT_EQ(call("marks_write", Json{{"contents", "{}"}}).error(), expected);
  EXPECT_EQ(call("ddragon_cache_read", Json{{"name", "a.json"}}).error(), expected);
  EXPECT_EQ(call("archive_clear_all").error(), expected);
  // A missing root has its own error text, distinct from that of a root with the wrong name.
  env::unset("LUMENVAULT_RELEASE_SMOKE_ROOT");
  EXPECT_EQ(call("marks_read").error(),
            "LUMENVAULT_RELEASE_SMOKE_ROOT is required when LUMENVAULT_RELEASE_SMOKE=1");
  std::filesystem::remove_all(bad_root);
  EXPECT_TRUE(files_under(local_app_data_).empty());
}

}  // namespace
}  // namespace lv::store::testing
