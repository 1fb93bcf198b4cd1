/*
 * Tests two groups of commands through the dispatcher: the file cache in the ddragon folder under
 * the data folder, and the lease that lets one owner at a time refresh it. The cache tests compare
 * answers with the bytes and names found on disk, and plant failures in the file operations to see
 * what a broken write leaves behind. The lease tests replace the store clock with one they move by
 * hand, so expiry is checked to the millisecond without waiting. The lease outlives a single test,
 * which is why its fixture releases it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "store/faulty_file_ops.h"
#include "store/store_test_support.h"

namespace lv::store::testing {
namespace {

using namespace std::chrono_literals;

class DdragonCacheTest : public StoreTest {
 protected:
  std::filesystem::path cache_folder() const { return data_folder() / "ddragon"; }
  // Sorted, because a directory iterator gives no fixed order. Names with a leading dot are listed
  // too, so a leftover temp file shows up in the comparisons. The iterator throws when the folder
  // does not exist.
  std::vector<std::string> folder_names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(cache_folder()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(DdragonCacheTest, NameRules) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {std::string(64, 'a'), true},     {"ddragon-items-v1.json", true}, {"a_b-c.d", true}, {"x", true},
      {std::string(65, 'a'), false},    {"", false},                     {"Items.json", false},
      {"a/b", false},                   {"a\\b", false},                 {"a b", false},
      {"c:x", false},                   {"a..b", false},                 {"..", false},
      {"\xC3\xA9.json", false},
  };
  for (const auto& [name, accepted] : cases) {
    // Reading a file that does not exist succeeds with an empty text, so accepted names need no
    // file here and an error can only come from the name check. Length is tested on both sides of
    // the limit, 64 and 65, and a..b fails although single dots pass.
    auto answer = call("ddragon_cache_read", Json{{"name", name}});
    EXPECT_EQ(answer.ok(), accepted) << name;
    if (!accepted) {
      EXPECT_EQ(answer.error(), "unsafe ddragon cache file name: " + name);
    }
    auto stat = call("ddragon_cache_stat", Json{{"name", name}});
    EXPECT_EQ(stat.ok(), accepted) << name;
  }
}

TEST_F(DdragonCacheTest, WriteReadStatRoundTripWithoutLeftoverTemp) {
  EXPECT_EQ(*call("ddragon_cache_read", Json{{"name", "ddragon-items-v1.json"}}), Json(""));
  // The read above cannot tell an absent file from an empty one; exists in the stat answer can.
  auto missing = call("ddragon_cache_stat", Json{{"name", "ddragon-items-v1.json"}});
  EXPECT_EQ(missing->dump(),
            Json({{"exists", false}, {"bytes", 0}, {"path", (cache_folder() / "ddragon-items-v1.json").string()}})
                .dump());
  ASSERT_TRUE(call("ddragon_cache_write", Json{{"name", "ddragon-items-v1.json"}, {"text", "{\"i\":1}"}}));
  // The second write goes over an existing file, and success is answered with null.
  EXPECT_EQ(*call("ddragon_cache_write", Json{{"name", "ddragon-items-v1.json"}, {"text", "{\"i\":2}"}}), Json(nullptr));
  EXPECT_EQ(*call("ddragon_cache_read", Json{{"name", "ddragon-items-v1.json"}}), Json("{\"i\":2}"));
  auto stat = call("ddragon_cache_stat", Json{{"name", "ddragon-items-v1.json"}});
  EXPECT_EQ((*stat)["exists"], true);
  // {"i":2} is seven bytes long.
  EXPECT_EQ((*stat)["bytes"], 7);
  EXPECT_EQ(folder_names(), std::vector<std::string>{"ddragon-items-v1.json"});
}

TEST_F(DdragonCacheTest, PayloadLimitIsEightMebibytes) {
  // 8 × 1024 × 1024 = 8,388,608, so this text sits exactly on the limit and must still be
  // accepted.
  const std::string exact(8'388'608, 'd');
  ASSERT_TRUE(call("ddragon_cache_write", Json{{"name", "big"}, {"text", exact}}));
  EXPECT_EQ(std::filesystem::file_size(cache_folder() / "big"), 8'388'608u);
  // With the folder gone, its absence at the end shows that an oversized text is refused before
  // anything is created.
  std::filesystem::remove_all(cache_folder());
  auto refused = call("ddragon_cache_write", Json{{"name", "big"}, {"text", exact + "d"}});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "ddragon cache payload too large: 8388609 bytes (max 8388608)");
  EXPECT_FALSE(std::filesystem::exists(cache_folder()));
}

TEST_F(DdragonCacheTest, AnUnsafeNameFailsAfterTheFolderWasCreated) {
  auto answer = call("ddragon_cache_write", Json{{"name", "../escape"}, {"text", "x"}});
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "unsafe ddragon cache file name: ../escape");
  EXPECT_TRUE(std::filesystem::is_directory(cache_folder()));
  // Seen from the cache folder, ../escape would land in the data folder, so that is the place to
  // look for a stray file.
  EXPECT_FALSE(std::filesystem::exists(data_folder() / "escape"));
}

TEST_F(DdragonCacheTest, FailedWriteKeepsTheOldFileWhole) {
  ASSERT_TRUE(call("ddragon_cache_write", Json{{"name", "ddragon-runes-v1.json"}, {"text", "old"}}));
  for (const auto& [op, prefix] : std::vector<std::pair<Op, std::string>>{
           {Op::write, "ddragon cache write failed: "}, {Op::rename, "ddragon cache commit failed: "},
           {Op::create_dirs, "ddragon cache dir create failed: "}}) {
    FaultyFileOps faulty;
    // The first call of the chosen operation fails with ENOSPC. Each of the three operations has
    // its own error prefix, so the message also shows which step stopped the write.
    faulty.plant({op, 1, Action::fail, ENOSPC, 2});
    set_file_ops(&faulty);
    auto answer = call("ddragon_cache_write", Json{{"name", "ddragon-runes-v1.json"}, {"text", "new text"}});
    // The normal operations come back before any assertion can leave the test, because faulty ends
    // with this pass of the loop.
    set_file_ops(nullptr);
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), prefix + std::strerror(ENOSPC));
    // The old text survives because each of these failures comes before the finished temp file has
    // replaced the target.
    EXPECT_EQ(read_bytes(cache_folder() / "ddragon-runes-v1.json"), "old");
  }
}

TEST_F(DdragonCacheTest, TempFilesNeverMeetValidNames) {
  // Names that the old "extension replaced by tmp" scheme staged over or truncated.
  write_bytes(cache_folder() / "a.tmp", "entry a.tmp");
  write_bytes(cache_folder() / "b.tmp", "old b");
  ASSERT_TRUE(call("ddragon_cache_write", Json{{"name", "a.json"}, {"text", "a"}}));
  // Staging a.json under the name a.tmp would have overwritten this separate entry and then
  // renamed it away.
  EXPECT_EQ(read_bytes(cache_folder() / "a.tmp"), "entry a.tmp");

  FaultyFileOps faulty;
  // For b.tmp the replaced extension gives the target's own name, so a failed write would have
  // damaged the old text directly.
  faulty.plant({Op::write, 1, Action::fail, ENOSPC, 2});
  set_file_ops(&faulty);
  auto failed = call("ddragon_cache_write", Json{{"name", "b.tmp"}, {"text", "new b"}});
  set_file_ops(nullptr);
  ASSERT_FALSE(failed);
  EXPECT_EQ(read_bytes(cache_folder() / "b.tmp"), "old b");
  // The list also shows that the failed write removed its temp file.
  EXPECT_EQ(folder_names(), (std::vector<std::string>{"a.json", "a.tmp", "b.tmp"}));
}

TEST_F(DdragonCacheTest, ALeftoverTempGoesWithTheNextWriteOfItsNameOnly) {
  FaultyFileOps faulty;
  // The failed rename leaves a finished temp file, and the failed removal after it keeps that file
  // in the folder.
  faulty.plant({Op::rename, 1, Action::fail, EIO});
  faulty.plant({Op::remove, 1, Action::fail, EIO});  // keep the temp file, as a crash would
  set_file_ops(&faulty);
  (void)call("ddragon_cache_write", Json{{"name", "ddragon-items-v1.json"}, {"text", "x"}});
  set_file_ops(nullptr);
  auto names = folder_names();
  ASSERT_EQ(names.size(), 1u);
  // rfind with start 0 returns 0 exactly when the name begins with this prefix; what follows the
  // prefix is left open.
  EXPECT_EQ(names.front().rfind(".ddragon-items-v1.json~tmp-", 0), 0u) << names.front();
  const std::string leftover = names.front();

  // A write of another name must leave the leftover alone, since it could belong to a write of
  // that first name still in progress.
  ASSERT_TRUE(call("ddragon_cache_write", Json{{"name", "ddragon-runes-v1.json"}, {"text", "r"}}));
  EXPECT_TRUE(std::filesystem::exists(cache_folder() / leftover));
  ASSERT_TRUE(call("ddragon_cache_write", Json{{"name", "ddragon-items-v1.json"}, {"text", "i"}}));
  EXPECT_EQ(folder_names(), (std::vector<std::string>{"ddragon-items-v1.json", "ddragon-runes-v1.json"}));
}

TEST_F(DdragonCacheTest, ReadOfInvalidUtf8Fails) {
  // The byte FF occurs in no valid UTF-8 text, so decoding has to fail.
  write_bytes(cache_folder() / "bad.json", "\xFF");
  auto answer = call("ddragon_cache_read", Json{{"name", "bad.json"}});
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error().rfind("ddragon cache read failed: ", 0), 0u);
}

TEST_F(DdragonCacheTest, ClearDeletesFilesAndKeepsFolders) {
  // The folder does not exist yet; clearing it counts as nothing deleted and not as an error.
  EXPECT_EQ(*call("ddragon_cache_clear"), Json(0));
  for (const char* name : {"a.json", "b.tmp", "Foreign Name"}) write_bytes(cache_folder() / name, "x");
  write_bytes(cache_folder() / "sub" / "keep", "k");
  // The count covers the three files directly in the folder, including one whose name the write
  // command would refuse. The subfolder and its content are neither counted nor removed.
  EXPECT_EQ(*call("ddragon_cache_clear"), Json(3));
  EXPECT_TRUE(std::filesystem::exists(cache_folder() / "sub" / "keep"));
  EXPECT_TRUE(std::filesystem::is_directory(cache_folder()));
}

TEST_F(DdragonCacheTest, SimultaneousWritesOfOneNameNeverMixTheirTexts) {
  std::vector<std::thread> writers;
  for (char letter : std::string("abcd")) {
    writers.emplace_back([letter] {
      // Each writer uses one letter throughout, so two mixed writes would show as a second letter
      // or a wrong length.
      const std::string text(300'000, letter);
      for (int i = 0; i < 15; ++i) {
        auto answer = call("ddragon_cache_write", Json{{"name", "ddragon-champions-v1.json"}, {"text", text}});
        ASSERT_TRUE(answer) << answer.error();
      }
    });
  }
  for (auto& writer : writers) writer.join();
  const std::string final_text = read_bytes(cache_folder() / "ddragon-champions-v1.json");
  ASSERT_EQ(final_text.size(), 300'000u);
  // Which writer comes last is left open: the first letter found decides what the whole text must
  // be.
  EXPECT_EQ(final_text, std::string(300'000, final_text.front()));
}

class RefreshLeaseTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    set_store_clock(&clock_);
  }
  // The lease is process-wide; free it for the next test when they share a process.
  void TearDown() override {
    // Releasing an owner that does not hold the lease changes nothing, so the owners can be tried
    // in turn without knowing who holds it.
    for (const char* owner : {"A", "B", "a", "webview:a", "webview:b"})
      (void)call("ddragon_refresh_release", Json{{"owner", owner}});
    StoreTest::TearDown();
  }
  // False normally means that another owner holds the lease. A call that fails also gives false,
  // but records a test failure first.
  bool acquire(const std::string& owner, std::uint64_t ttl) {
    auto answer = call("ddragon_refresh_try_acquire", Json{{"owner", owner}, {"ttlMs", ttl}});
    EXPECT_TRUE(answer) << answer.error();
    return answer && answer->get<bool>();
  }
  FakeClock clock_;
};

TEST_F(RefreshLeaseTest, TtlIsClampedBetweenFiveAndThreeHundredSeconds) {
  const std::vector<std::pair<std::uint64_t, std::chrono::milliseconds>> cases = {
      {0, 5'000ms}, {4'999, 5'000ms}, {120'000, 120'000ms}, {10'000'000, 300'000ms}};
  for (const auto& [ttl, held_for] : cases) {
    ASSERT_TRUE(acquire("webview:a", ttl));
    // For a ttl of 0 the lease is raised to 5,000 ms: b is refused at 4,999 and succeeds at 5,000.
    // For 10,000,000 it is cut to 300,000. The refused try must not lengthen the lease, or the
    // second one would fail.
    clock_.advance(held_for - 1ms);
    EXPECT_FALSE(acquire("webview:b", 120'000)) << ttl;
    clock_.advance(1ms);
    EXPECT_TRUE(acquire("webview:b", 120'000)) << ttl;
    // Frees the lease for webview:a, which opens the next case without the clock having moved.
    ASSERT_TRUE(call("ddragon_refresh_release", Json{{"owner", "webview:b"}}));
  }
}

TEST_F(RefreshLeaseTest, TheSameOwnerRenewsItsLease) {
  ASSERT_TRUE(acquire("A", 10'000));
  clock_.advance(9'000ms);
  // The renewal at 9,000 ms moves the end from 10,000 to 19,000. B is therefore refused at 18,000
  // and succeeds at 19,000.
  ASSERT_TRUE(acquire("A", 10'000));
  clock_.advance(9'000ms);
  EXPECT_FALSE(acquire("B", 10'000));
  clock_.advance(1'000ms);
  EXPECT_TRUE(acquire("B", 10'000));
}

TEST_F(RefreshLeaseTest, OnlyTheOwnersReleaseFreesTheLease) {
  ASSERT_TRUE(acquire("A", 60'000));
  // A release by another owner gets the same null answer as a real one, so only the next acquire
  // shows that A still holds the lease.
  EXPECT_EQ(*call("ddragon_refresh_release", Json{{"owner", "B"}}), Json(nullptr));
  EXPECT_FALSE(acquire("B", 60'000));
  ASSERT_TRUE(call("ddragon_refresh_release", Json{{"owner", "A"}}));
  EXPECT_TRUE(acquire("B", 60'000));
  EXPECT_FALSE(acquire("a", 60'000)) << "owner ids compare case-sensitively";
}

TEST_F(RefreshLeaseTest, OwnerIdRules) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {std::string(128, 'Z'), true}, {"webview:0f-_Ab", true}, {std::string(129, 'Z'), false},
      {"", false},                   {"web.view", false},      {"web view", false},
      {"w\xC3\xA9", false},
  };
  for (const auto& [owner, valid] : cases) {
    auto acquired = call("ddragon_refresh_try_acquire", Json{{"owner", owner}, {"ttlMs", 0}});
    // Even a ttl of 0 holds the lease for five seconds and the clock stands still here, so without
    // this release the next valid owner would be refused.
    auto released = call("ddragon_refresh_release", Json{{"owner", owner}});
    EXPECT_EQ(acquired.ok(), valid) << owner;
    EXPECT_EQ(released.ok(), valid) << owner;
    if (!valid) {
      EXPECT_EQ(acquired.error(), "invalid ddragon refresh lease owner");
      EXPECT_EQ(released.error(), "invalid ddragon refresh lease owner");
    }
  }
}

}  // namespace
}  // namespace lv::store::testing
