/*
 * Tests writing several archive files as one step: either all of them change or the old state is
 * put back. The command checks the entries, stages the new texts in temp files, keeps the old
 * contents, and then renames the temps over the targets one after another. Planted faults break a
 * chosen call of a chosen file operation, and the tests then look at the error text, the targets
 * and any leftovers in the folder.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "store/faulty_file_ops.h"
#include "store/file_ops.h"
#include "store/store_test_support.h"

namespace lv::store::testing {
namespace {

using namespace std::chrono_literals;

// The end of the message for a failed restore, following the restore's own cause. It is compared
// exactly, so any change to the wording must be made here too.
const std::string RESTORE_SUFFIX_TAIL =
    "). Diskte yarım içe aktarma kalmış olabilir; checkpoint İLERLEMEDİ (indirilmemiş maçlar atlanmaz).";

class ArchiveTransactionTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    set_store_clock(&clock_);
    // Taken after the fake clock is in place, so the lease runs on the time the tests control.
    ticket_ = begin_ticket();
  }

  Result<Json> transaction(const std::vector<std::pair<std::string, std::string>>& writes) {
    Json list = Json::array();
    for (const auto& [name, text] : writes) list.push_back(Json{{"name", name}, {"text", text}});
    return call("archive_transaction", Json{{"writes", list}, {"ticket", ticket_.to_json()}});
  }

  std::vector<std::string> folder_names() {
    std::vector<std::string> names;
    // A missing folder counts as empty, because directory_iterator would throw on it.
    if (!std::filesystem::exists(archive_folder())) return names;
    for (const auto& entry : std::filesystem::directory_iterator(archive_folder()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  FakeClock clock_;
  ArchiveTicket ticket_;
};

TEST_F(ArchiveTransactionTest, ReplacesEveryFileTogether) {
  write_bytes(archive_folder() / "matches-v1.ndjson", "old\n");
  ASSERT_TRUE(transaction({{"matches-v1.ndjson", "new\n"}, {"state-v1.json", "{}"}}));
  EXPECT_EQ(read_bytes(archive_folder() / "matches-v1.ndjson"), "new\n");
  EXPECT_EQ(read_bytes(archive_folder() / "state-v1.json"), "{}");
  // The exact list also shows that no temp file stayed behind.
  EXPECT_EQ(folder_names(), (std::vector<std::string>{"matches-v1.ndjson", "state-v1.json"}));
}

TEST_F(ArchiveTransactionTest, AnEmptyListSucceedsWithoutATicketAndTouchesNothing) {
  // With nothing to write there is nothing to protect, so the missing ticket is not an error here.
  ASSERT_TRUE(call("archive_transaction", Json{{"writes", Json::array()}}));
  EXPECT_FALSE(std::filesystem::exists(archive_folder()));
}

TEST_F(ArchiveTransactionTest, AnUnknownSecondEntryWritesNothingButTheFirstCheckRenewedTheLease) {
  clock_.advance(59'000ms);
  auto answer = transaction({{"state-v1.json", "a"}, {"notes.txt", "b"}});
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "archive-unknown-file");
  EXPECT_FALSE(std::filesystem::exists(archive_folder()));
  // 118 s have now passed since the ticket was issued. The next transaction can pass only because
  // the check of `state-v1.json` renewed the lease before `notes.txt` was refused.
  clock_.advance(59'000ms);
  EXPECT_TRUE(transaction({{"state-v1.json", "a"}}));
}

TEST_F(ArchiveTransactionTest, AMalformedEntryIsRefusedBeforeAnyCheck) {
  // The bad shapes are an object without text, an array with one element, a bare string, and a
  // number as the text. All fail while the arguments are parsed.
  for (const Json& entry : {Json{{"name", "state-v1.json"}}, Json::array({"state-v1.json"}), Json("state-v1.json"),
                            Json{{"name", "state-v1.json"}, {"text", 5}}}) {
    auto answer = call("archive_transaction",
                       Json{{"writes", Json::array({Json::array({"lp-v1.ndjson", "l"}), entry})}, {"ticket", ticket_.to_json()}});
    ASSERT_FALSE(answer) << entry.dump();
    EXPECT_EQ(answer.error().rfind("invalid args `writes` for command `archive_transaction`: ", 0), 0u) << answer.error();
  }
  EXPECT_FALSE(std::filesystem::exists(archive_folder()));
}

TEST_F(ArchiveTransactionTest, AFailedRenameRestoresEarlierTargetsAndLeavesNoTempFile) {
  // matches and advice exist before, state does not: restoring state means deleting it.
  const std::vector<std::pair<std::string, std::string>> writes = {
      {"matches-v1.ndjson", "M-new\n"}, {"state-v1.json", "S-new"}, {"advice-v1.ndjson", "A-new\n"}};
  // k is the rename that fails. With k = 3 the matches and state files are already replaced, so
  // the first must get its old bytes back and the second must disappear again.
  for (const int k : {1, 2, 3}) {
    // Every round starts from the same two old files, whatever the round before left.
    std::filesystem::remove_all(archive_folder());
    write_bytes(archive_folder() / "matches-v1.ndjson", "M-old\n\xE2\x82\xAC\n");
    write_bytes(archive_folder() / "advice-v1.ndjson", "A-old\n");
    FaultyFileOps faulty;
    faulty.plant({Op::rename, k, Action::fail, EIO});
    set_file_ops(&faulty);
    auto answer = transaction(writes);
    // Taken out before the checks, since an ASSERT may return and destroy the object the hook
    // points to.
    set_file_ops(nullptr);
    ASSERT_FALSE(answer) << k;
    EXPECT_EQ(answer.error(), std::string("archive transaction commit failed: ") + std::strerror(EIO)) << k;
    EXPECT_EQ(read_bytes(archive_folder() / "matches-v1.ndjson"), "M-old\n\xE2\x82\xAC\n") << k;
    EXPECT_EQ(read_bytes(archive_folder() / "advice-v1.ndjson"), "A-old\n") << k;
    EXPECT_EQ(folder_names(), (std::vector<std::string>{"advice-v1.ndjson", "matches-v1.ndjson"})) << k;
  }
}

TEST_F(ArchiveTransactionTest, AFailedRestoreAppendsTheWarningWithTheFirstRestoreCause) {
  write_bytes(archive_folder() / "matches-v1.ndjson", "M-old\n");
  write_bytes(archive_folder() / "state-v1.json", "S-old");
  FaultyFileOps faulty;
  // Renames 1 and 2 commit the first two entries. After the third fails, restoring goes through
  // the targets in the same order, so the fourth is the first target's restore and the fifth,
  // which works, is the second's.
  faulty.plant({Op::rename, 3, Action::fail, EIO});   // commit of the third entry
  faulty.plant({Op::rename, 4, Action::fail, EROFS}); // restore of the first
  set_file_ops(&faulty);
  auto answer = transaction({{"matches-v1.ndjson", "M-new\n"}, {"state-v1.json", "S-new"}, {"lp-v1.ndjson", "L"}});
  set_file_ops(nullptr);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), std::string("archive transaction commit failed: ") + std::strerror(EIO) +
                                "; geri alma da başarısız (" + std::strerror(EROFS) + RESTORE_SUFFIX_TAIL);
  // The first target could not be put back and stays new but whole; the second was restored.
  EXPECT_EQ(read_bytes(archive_folder() / "matches-v1.ndjson"), "M-new\n");
  EXPECT_EQ(read_bytes(archive_folder() / "state-v1.json"), "S-old");
  EXPECT_EQ(folder_names(), (std::vector<std::string>{"matches-v1.ndjson", "state-v1.json"}));
}

TEST_F(ArchiveTransactionTest, NamingOneFileTwiceFailsAtTheSecondRenameAndRestoresTheFirst) {
  write_bytes(archive_folder() / "state-v1.json", "old");
  auto answer = transaction({{"state-v1.json", "first"}, {"state-v1.json", "second"}});
  ASSERT_FALSE(answer);
  // Both entries share one temp file. The first rename moves it away, so the second finds nothing
  // to rename and fails with ENOENT.
  EXPECT_EQ(answer.error(), std::string("archive transaction commit failed: ") + std::strerror(ENOENT));
  EXPECT_EQ(read_bytes(archive_folder() / "state-v1.json"), "old");
  EXPECT_EQ(folder_names(), std::vector<std::string>{"state-v1.json"});
}

TEST_F(ArchiveTransactionTest, AFailedStageChangesNoTargetAndRemovesStagedTemps) {
  write_bytes(archive_folder() / "matches-v1.ndjson", "M-old\n");
  // Reading is among the steps because the old contents are fetched before any target changes, so
  // a failed read is still harmless to them.
  const std::vector<std::pair<Op, std::string>> cases = {
      {Op::write, "archive transaction stage failed: "},
      {Op::create_truncate, "archive transaction stage failed: "},
      {Op::open_read, "archive transaction read failed: "},
  };
  for (const auto& [op, prefix] : cases) {
    FaultyFileOps faulty;
    // The second call fails, so the command has work of its own to clean up by then.
    faulty.plant({op, 2, Action::fail, ENOSPC});
    set_file_ops(&faulty);
    auto answer = transaction({{"matches-v1.ndjson", "M-new\n"}, {"state-v1.json", "S"}, {"lp-v1.ndjson", "L"}});
    set_file_ops(nullptr);
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), prefix + std::strerror(ENOSPC));
    EXPECT_EQ(read_bytes(archive_folder() / "matches-v1.ndjson"), "M-old\n");
    EXPECT_EQ(folder_names(), std::vector<std::string>{"matches-v1.ndjson"});
  }
}

}  // namespace
}  // namespace lv::store::testing
