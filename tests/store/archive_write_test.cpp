/*
 * Tests the single-file archive commands: write, append, remove, read and stat. A write goes to a
 * temp file that is synced, closed and renamed over the target, so a failure before the rename
 * leaves the old file whole, while an append works on the file itself. Planted faults check which
 * step each error message names. Further tests cover links, folders in a file's place, and file
 * permissions.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <tuple>

#include "store/faulty_file_ops.h"
#include "store/file_ops.h"
#include "store/store_test_support.h"

namespace lv::store::testing {
namespace {

class ArchiveWriteTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ticket_ = begin_ticket();
  }

  // The same payload is used for every command, so the text is also sent to those that do not
  // write one.
  Result<Json> send(const char* command, const std::string& name, const std::string& text = "") {
    return call(command, Json{{"name", name}, {"text", text}, {"ticket", ticket_.to_json()}});
  }

  std::vector<std::string> folder_names() {
    std::vector<std::string> names;
    // Throws if the archive folder is missing, so call this only after something has created it.
    for (const auto& entry : std::filesystem::directory_iterator(archive_folder()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  ArchiveTicket ticket_;
};

TEST_F(ArchiveWriteTest, WriteReplacesTheWholeFileAndReadGivesItBack) {
  ASSERT_TRUE(send("archive_write", "state-v1.json", "{\"v\":1}"));
  ASSERT_TRUE(send("archive_write", "state-v1.json", "{}"));
  // The answer is the file's text as a JSON string, not the object that the text describes.
  EXPECT_EQ(*call("archive_read", Json{{"name", "state-v1.json"}}), Json("{}"));
  EXPECT_EQ(folder_names(), std::vector<std::string>{"state-v1.json"});
}

TEST_F(ArchiveWriteTest, ReadOfAMissingFileIsEmptyAndInvalidUtf8ReadsAsReplacementCharacters) {
  // A missing file reads as empty text, not as an error.
  EXPECT_EQ(*call("archive_read", Json{{"name", "matches-v1.ndjson"}}), Json(""));
  write_bytes(archive_folder() / "lp-v1.ndjson", "ok\n\xC3(\n\xE2\x82");
  auto answer = call("archive_read", Json{{"name", "lp-v1.ndjson"}});
  ASSERT_TRUE(answer) << answer.error();
  // The bad lead byte gives one U+FFFD and keeps the bracket after it. The two bytes of the cut
  // character at the end give one together, not one each.
  EXPECT_EQ(*answer, Json("ok\n\xEF\xBF\xBD(\n\xEF\xBF\xBD"));
}

TEST_F(ArchiveWriteTest, ReadersAcceptAnySafeNameButNoOtherName) {
  write_bytes(archive_folder() / "notes.txt", "hello");
  EXPECT_EQ(*call("archive_read", Json{{"name", "notes.txt"}}), Json("hello"));
  // Refused are the empty name, a capital letter, a slash, two dots alone or inside a name, and a
  // letter outside ASCII.
  for (const char* name : {"", "Notes.txt", "a/b", "..", "a..b", "\xC3\xA9"}) {
    for (const char* command : {"archive_read", "archive_stat"}) {
      auto answer = call(command, Json{{"name", name}});
      ASSERT_FALSE(answer) << name;
      EXPECT_EQ(answer.error(), std::string("unsafe archive file name: ") + name);
    }
  }
  // 64 characters is the longest name allowed. The file does not exist, so success here is about
  // the name alone.
  EXPECT_TRUE(call("archive_read", Json{{"name", std::string(64, 'a')}}));
  EXPECT_FALSE(call("archive_read", Json{{"name", std::string(65, 'a')}}));
}

TEST_F(ArchiveWriteTest, StatReportsSizeOrTheWouldBePath) {
  auto missing = call("archive_stat", Json{{"name", "export-v1.json"}});
  ASSERT_TRUE(missing);
  // The path is answered even when there is no file, so a caller can learn where it would be.
  EXPECT_EQ(missing->dump(), Json({{"exists", false}, {"bytes", 0}, {"path", (archive_folder() / "export-v1.json").string()}}).dump());
  ASSERT_TRUE(send("archive_write", "export-v1.json", "12345"));
  auto present = call("archive_stat", Json{{"name", "export-v1.json"}});
  EXPECT_EQ((*present)["exists"], true);
  EXPECT_EQ((*present)["bytes"], 5);
}

TEST_F(ArchiveWriteTest, AppendExtendsInCallOrderAndAnEmptyAppendCreatesTheFile) {
  ASSERT_TRUE(send("archive_append", "advice-v1.ndjson", ""));
  // An append of nothing still creates the file, with zero bytes.
  EXPECT_EQ(read_bytes(archive_folder() / "advice-v1.ndjson"), "");
  ASSERT_TRUE(send("archive_append", "advice-v1.ndjson", "a"));
  ASSERT_TRUE(send("archive_append", "advice-v1.ndjson", "b"));
  EXPECT_EQ(read_bytes(archive_folder() / "advice-v1.ndjson"), "ab");
}

TEST_F(ArchiveWriteTest, RemoveDeletesAndAMissingFileIsSuccessWithoutCreatingTheFolder) {
  ASSERT_TRUE(send("archive_remove", "lp-v1.ndjson"));
  EXPECT_FALSE(std::filesystem::exists(archive_folder()));
  ASSERT_TRUE(send("archive_write", "lp-v1.ndjson", "x"));
  ASSERT_TRUE(send("archive_remove", "lp-v1.ndjson"));
  // The folder itself stays after its last file is removed.
  EXPECT_TRUE(folder_names().empty());
}

struct WriteFault {
  const char* label;
  Op op;
  std::string prefix;
};

TEST_F(ArchiveWriteTest, AFailedWriteStepLeavesTheOldTargetWholeAndNoTempFile) {
  // In the order the write performs them. Everything up to the close reports a write failure, and
  // the rename reports a commit failure, so the prefix tells whether the new bytes had been fully
  // staged.
  const std::vector<WriteFault> cases = {
      {"temp create", Op::create_truncate, "archive write failed: "},
      {"temp write", Op::write, "archive write failed: "},
      {"temp fsync", Op::sync, "archive write failed: "},
      {"temp close", Op::close, "archive write failed: "},
      {"rename", Op::rename, "archive commit failed: "},
  };
  for (const auto& c : cases) {
    write_bytes(archive_folder() / "matches-v1.ndjson", "old line\n");
    FaultyFileOps faulty;
    // The fault hits the first call of the step, and each round gets a new object so that the
    // count starts again.
    faulty.plant({c.op, 1, Action::fail, ENOSPC, 3});
    set_file_ops(&faulty);
    auto answer = send("archive_write", "matches-v1.ndjson", "new line\n");
    set_file_ops(nullptr);
    ASSERT_FALSE(answer) << c.label;
    EXPECT_EQ(answer.error(), c.prefix + std::strerror(ENOSPC)) << c.label;
    EXPECT_EQ(read_bytes(archive_folder() / "matches-v1.ndjson"), "old line\n") << c.label;
    // The temp file must be gone as well, even where creating it had worked.
    EXPECT_EQ(folder_names(), std::vector<std::string>{"matches-v1.ndjson"}) << c.label;
  }
}

// After the rename the new bytes are in place: a failed folder sync is logged, not an error.
TEST_F(ArchiveWriteTest, ACommittedWriteSucceedsWhenTheFolderSyncFails) {
  const Json ticket = ticket_.to_json();
  // These commands write to three different folders, but all keep the same rule for the sync after
  // the rename.
  const std::vector<std::tuple<std::string, Json, std::filesystem::path, std::string>> cases = {
      {"archive_write", Json{{"name", "state-v1.json"}, {"text", "w"}, {"ticket", ticket}},
       archive_folder() / "state-v1.json", "w"},
      {"archive_transaction",
       Json{{"writes", Json::array({Json{{"name", "lp-v1.ndjson"}, {"text", "t"}}})}, {"ticket", ticket}},
       archive_folder() / "lp-v1.ndjson", "t"},
      {"marks_write", Json{{"contents", "{}"}}, data_folder() / "marks.json", "{}"},
      {"ddragon_cache_write", Json{{"name", "ddragon-runes-v1.json"}, {"text", "d"}},
       data_folder() / "ddragon" / "ddragon-runes-v1.json", "d"},
  };
  for (const auto& [command, payload, path, text] : cases) {
    FaultyFileOps faulty;
    faulty.plant({Op::sync_dir, 1, Action::fail, EIO});
    set_file_ops(&faulty);
    ::testing::internal::CaptureStderr();
    auto answer = call(command, payload);
    // Capturing ends before the checks, so that their own messages are not swallowed.
    const std::string logged = ::testing::internal::GetCapturedStderr();
    set_file_ops(nullptr);
    ASSERT_TRUE(answer) << command << ": " << answer.error();
    EXPECT_EQ(read_bytes(path), text) << command;
    // The count shows that the planted fault was really reached; without it a command that skipped
    // the sync would pass as well.
    EXPECT_EQ(faulty.calls(Op::sync_dir), 1) << command;
    EXPECT_NE(logged.find(std::strerror(EIO)), std::string::npos) << command << ": " << logged;
  }
}

TEST_F(ArchiveWriteTest, AppendFailuresNameTheirStep) {
  // The sync shares the write's prefix, so the two are told apart by the system's error text
  // alone.
  const std::vector<WriteFault> cases = {
      {"open", Op::open_append, "archive open failed: "},
      {"write", Op::write, "archive append failed: "},
      {"fsync", Op::sync, "archive append failed: "},
  };
  for (const auto& c : cases) {
    FaultyFileOps faulty;
    faulty.plant({c.op, 1, Action::fail, EIO});
    set_file_ops(&faulty);
    auto answer = send("archive_append", "matches-v1.ndjson", "line\n");
    set_file_ops(nullptr);
    ASSERT_FALSE(answer) << c.label;
    EXPECT_EQ(answer.error(), c.prefix + std::strerror(EIO)) << c.label;
  }
}

// A folder made where an archive file belongs: each failure names its path, and the clear of the
// archive removes it so that writing works again.
TEST_F(ArchiveWriteTest, AFolderInAFilesPlaceIsNamedAndClearedAway) {
  const std::filesystem::path matches = archive_folder() / "matches-v1.ndjson";
  std::filesystem::create_directories(matches / "inner");
  write_bytes(matches / "inner" / "kept.txt", "x");
  // Each command meets the folder at a different step: append when opening it, write when renaming
  // its finished temp file over it, read when reading. The messages also carry the full path, so
  // the player can find the folder.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"archive_append", "archive open failed: "},
      {"archive_write", "archive commit failed: "},
      {"archive_read", "archive read failed: "},
  };
  for (const auto& [command, prefix] : cases) {
    auto answer = send(command, "matches-v1.ndjson", "line\n");
    ASSERT_FALSE(answer) << command;
    EXPECT_EQ(answer.error(), prefix + matches.string() + ": " + std::strerror(EISDIR)) << command;
  }
  auto cleared = call("archive_clear_all");
  ASSERT_TRUE(cleared) << cleared.error();
  EXPECT_FALSE(exists_no_follow(matches));
  // The clear raised the generation, so the ticket from the set-up is stale and a new one is
  // needed.
  ticket_ = begin_ticket();
  ASSERT_TRUE(send("archive_append", "matches-v1.ndjson", "line\n"));
  EXPECT_EQ(read_bytes(matches), "line\n");
}

TEST_F(ArchiveWriteTest, FolderCreateFailureIsReported) {
  FaultyFileOps faulty;
  // The archive folder does not exist yet, so the first write has to create it and runs into the
  // fault.
  faulty.plant({Op::create_dirs, 1, Action::fail, EACCES});
  set_file_ops(&faulty);
  auto answer = send("archive_write", "state-v1.json", "x");
  set_file_ops(nullptr);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), std::string("archive dir create failed: ") + std::strerror(EACCES));
}

TEST_F(ArchiveWriteTest, LinksInTheArchiveFolderAreNeverFollowed) {
  const auto outside = local_app_data_ / "outside.ndjson";
  write_bytes(outside, "outside\n");
  std::filesystem::create_directories(archive_folder());
  std::filesystem::create_symlink(outside, archive_folder() / "matches-v1.ndjson");
  // The temp file of `state-v1.json` has this name, so the later write finds a link where it wants
  // to stage its text.
  std::filesystem::create_symlink(outside, archive_folder() / "state-v1.tmp");

  auto appended = send("archive_append", "matches-v1.ndjson", "more\n");
  ASSERT_FALSE(appended);
  EXPECT_EQ(appended.error().rfind("archive open failed: ", 0), 0u);
  // The refusal matters: a missing file would read as empty text, so a link is not treated as a
  // missing one here.
  EXPECT_FALSE(call("archive_read", Json{{"name", "matches-v1.ndjson"}}));
  auto stat = call("archive_stat", Json{{"name", "matches-v1.ndjson"}});
  // Stat, unlike the readers, gives no error for a link and reports that no file exists.
  EXPECT_EQ((*stat)["exists"], false);
  auto chunk = call("archive_read_chunk", Json{{"name", "matches-v1.ndjson"}, {"offset", 0}, {"maxBytes", 100}});
  EXPECT_FALSE(chunk);
  // A planted temp link is dropped rather than written through.
  EXPECT_TRUE(send("archive_write", "state-v1.json", "x"));
  EXPECT_FALSE(std::filesystem::is_symlink(archive_folder() / "state-v1.json"));
  // Replacing the file replaces the link itself.
  ASSERT_TRUE(send("archive_write", "matches-v1.ndjson", "mine\n"));
  // Checked after the append and both writes, so it covers all the ways the bytes could have
  // passed through a link.
  EXPECT_EQ(read_bytes(outside), "outside\n");
  EXPECT_FALSE(std::filesystem::is_symlink(archive_folder() / "matches-v1.ndjson"));
}

// A file already where the temp file goes (a second name of another file) is replaced, never
// written through.
TEST_F(ArchiveWriteTest, APlantedTempFileIsNeverWrittenThrough) {
  const auto outside = local_app_data_ / "outside.json";
  write_bytes(outside, "outside");
  std::filesystem::create_directories(archive_folder());
  // A hard link is an ordinary file to the system, so refusing to follow links would not help.
  // Opening this name and truncating it would empty the outside file too.
  std::filesystem::create_hard_link(outside, archive_folder() / "state-v1.tmp");
  ASSERT_TRUE(send("archive_write", "state-v1.json", "mine"));
  EXPECT_EQ(read_bytes(outside), "outside");
  EXPECT_EQ(*call("archive_read", Json{{"name", "state-v1.json"}}), Json("mine"));
}

// The archive is the player's history: readable by the player alone, whatever the file mode mask.
TEST_F(ArchiveWriteTest, ArchiveFilesAreReadableByThePlayerAlone) {
  // With a mask of 0 the system removes no permission bits, so the mode found below is the one the
  // store asked for.
  const mode_t previous = ::umask(0);
  ASSERT_TRUE(send("archive_write", "state-v1.json", "{}"));
  ASSERT_TRUE(send("archive_append", "matches-v1.ndjson", "{}\n"));
  ::umask(previous);
  for (const char* name : {"state-v1.json", "matches-v1.ndjson"}) {
    struct stat status {};
    ASSERT_EQ(::stat((archive_folder() / name).c_str(), &status), 0) << name;
    // The mask drops the file type bits and leaves the permissions, which must be read and write
    // for the owner and nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600u) << name;
  }
}

}  // namespace
}  // namespace lv::store::testing
