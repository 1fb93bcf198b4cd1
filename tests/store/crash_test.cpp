// The store under a process that dies mid-operation: a child helper SIGKILLs itself at a chosen
// file call, and the files it leaves are checked byte for byte.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "store/crash_child.h"
#include "store/store_clock.h"
#include "store/store_test_support.h"

namespace lv::store::testing {
namespace {

class CrashTest : public StoreTest {
 protected:
  std::filesystem::path file(const std::string& name) const { return archive_folder() / name; }
};

// fault has the helper's form op:nth:action, with the byte at which to stop as an optional last
// part.
struct WriteCrash {
  const char* label;
  std::string fault;
  bool new_text_landed;
};

TEST_F(CrashTest, KilledArchiveWriteLeavesTheOldOrTheNewWholeFile) {
  const std::string old_text = "{\"old\":1}\n{\"old\":2}\n";
  // The text is long and holds a three-byte character, so a partly written file could not pass for
  // either whole text.
  const std::string new_text = "{\"new\":\"\xE2\x82\xAC\"}\n" + std::string(20'000, 'n') + "\n";
  const std::vector<WriteCrash> cases = {
      {"creating the temp file", "create_truncate:1:kill", false},
      {"inside the temp write", "write:1:kill:9", false},
      {"before the temp fsync", "sync:1:kill", false},
      {"between temp write and rename", "rename:1:kill", false},
      {"after the rename, before the folder fsync", "sync_dir:1:kill", true},
  };
  for (const auto& c : cases) {
    // Each case starts from the old file alone, so temp files left by the previous kill cannot
    // affect it.
    std::filesystem::remove_all(archive_folder());
    write_bytes(file("matches-v1.ndjson"), old_text);
    const auto child = run_helper({c.fault}, "archive_write", Json{{"name", "matches-v1.ndjson"}, {"text", new_text}});
    ASSERT_TRUE(child.killed) << c.label << ": " << child.output;
    // Only the rename makes the new text visible. The four kills up to and at the rename therefore
    // leave the old text, and the kill at the folder fsync finds the new one in place.
    EXPECT_EQ(read_bytes(file("matches-v1.ndjson")), c.new_text_landed ? new_text : old_text) << c.label;
  }
}

TEST_F(CrashTest, KilledAppendKeepsEveryCompleteRecordAndTheNextRecordReadable) {
  const std::string records = "{\"n\":1}\n{\"n\":2}\n";
  // Six bytes come before é, which takes bytes 6 and 7, and € takes bytes 8 to 10. A cut at 7
  // therefore leaves one byte of é, a cut at 9 leaves one byte of €, and a cut at 10 leaves two.
  const std::string appended = "{\"n\":\"\xC3\xA9\xE2\x82\xAC\"}\n";  // é then €
  // Cut inside é, inside €, between them, and before anything was written.
  for (const std::size_t cut : {7u, 9u, 10u, 0u}) {
    std::filesystem::remove_all(archive_folder());
    write_bytes(file("matches-v1.ndjson"), records);
    const auto child = run_helper({"write:1:kill:" + std::to_string(cut)}, "archive_append",
                                  Json{{"name", "matches-v1.ndjson"}, {"text", appended}});
    ASSERT_TRUE(child.killed) << cut;
    // An append adds to the file in place, so the bytes written before the kill stay, even half a
    // character.
    EXPECT_EQ(read_bytes(file("matches-v1.ndjson")), records + appended.substr(0, cut)) << cut;

    // The web appender starts its next record on a fresh line; the native append is byte-exact.
    const auto ticket = begin_ticket();
    // The leading line end closes the torn record. Without it the new record would be glued to the
    // torn bytes and neither could be parsed.
    ASSERT_TRUE(call("archive_append",
                     Json{{"name", "matches-v1.ndjson"}, {"text", "\n{\"n\":3}\n"}, {"ticket", ticket.to_json()}}));
    ASSERT_TRUE(call("archive_release", Json{{"ticket", ticket.to_json()}}));

    std::vector<std::string> lines;
    std::uint64_t offset = 0;
    for (bool eof = false; !eof;) {
      // A limit of one byte is smaller than any record, yet a whole line is expected back per
      // call, so each chunk collected here stands for one line.
      auto chunk = call("archive_read_chunk", Json{{"name", "matches-v1.ndjson"}, {"offset", offset}, {"maxBytes", 1}});
      ASSERT_TRUE(chunk) << cut << ": " << chunk.error();
      lines.push_back((*chunk)["text"].get<std::string>());
      offset = (*chunk)["nextOffset"].get<std::uint64_t>();
      eof = (*chunk)["eof"].get<bool>();
    }
    // Two old records, the torn line and the new record make four. With cut 0 the third line is
    // just the line end that was put in front of the new record.
    ASSERT_GE(lines.size(), 4u) << cut;
    EXPECT_EQ(lines.front(), "{\"n\":1}\n");
    EXPECT_EQ(lines[1], "{\"n\":2}\n");
    EXPECT_EQ(lines.back(), "{\"n\":3}\n");
    // The offsets must count the bytes of the file, torn characters included, and not the length
    // of the decoded text; otherwise the final offset would miss the file size.
    EXPECT_EQ(offset, std::filesystem::file_size(file("matches-v1.ndjson")));
  }
}

// An empty state means that the file must not exist after the kill. matches and advice are
// dereferenced without a test, so each case has to fill them.
struct RestoreCrash {
  const char* label;
  std::string fault;
  std::optional<std::string> matches, state, advice;
};

TEST_F(CrashTest, KilledTransactionRestoreLeavesEachTargetOldOrNewNeverPartial) {
  const std::string m_old = "M-old\n", m_new = "M-new\n" + std::string(5'000, 'm') + "\n";
  const std::string s_new = "{\"state\":\"new\"}";
  const std::string a_old = "A-old\n", a_new = "A-new\n";
  // The third rename fails, so matches (existed) and state (did not) are being put back.
  const std::vector<RestoreCrash> cases = {
      {"inside the restore's temp write of matches", "write:4:kill:3", m_new, s_new, a_old},
      {"at the restore's rename of matches", "rename:4:kill", m_new, s_new, a_old},
      {"at the removal of state, which did not exist before", "remove:1:kill", m_old, s_new, a_old},
      {"while dropping the remaining temp files", "remove:2:kill", m_old, std::nullopt, a_old},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(archive_folder());
    write_bytes(file("matches-v1.ndjson"), m_old);
    write_bytes(file("advice-v1.ndjson"), a_old);
    // state-v1.json is not created beforehand, so undoing its write means removing the file, while
    // undoing matches means writing the old text back.
    Json writes = Json::array({Json{{"name", "matches-v1.ndjson"}, {"text", m_new}},
                               Json{{"name", "state-v1.json"}, {"text", s_new}},
                               Json{{"name", "advice-v1.ndjson"}, {"text", a_new}}});
    // Staging the three texts uses writes 1 to 3, and the commit uses renames 1 to 3, the last of
    // which fails. Write 4 and rename 4 thus belong to the restore of matches, remove 1 takes
    // state away, and remove 2 is the first of the temp files.
    const auto child = run_helper({"rename:3:eio", c.fault}, "archive_transaction", Json{{"writes", writes}});
    ASSERT_TRUE(child.killed) << c.label << ": " << child.output;
    EXPECT_EQ(read_bytes(file("matches-v1.ndjson")), *c.matches) << c.label;
    EXPECT_EQ(exists_no_follow(file("state-v1.json")), c.state.has_value()) << c.label;
    if (c.state) {
      EXPECT_EQ(read_bytes(file("state-v1.json")), *c.state) << c.label;
    }
    EXPECT_EQ(read_bytes(file("advice-v1.ndjson")), *c.advice) << c.label;
  }
}

TEST_F(CrashTest, UninterruptedRestoreReportsTheCommitFailure) {
  write_bytes(file("matches-v1.ndjson"), "M-old\n");
  Json writes = Json::array({Json{{"name", "matches-v1.ndjson"}, {"text", "M-new\n"}},
                             Json{{"name", "state-v1.json"}, {"text", "S"}}});
  // The first rename has already put the new matches text in place when the second fails, so the
  // checks below cover a real undo and not just a commit that never started.
  const auto child = run_helper({"rename:2:eio"}, "archive_transaction", Json{{"writes", writes}});
  ASSERT_FALSE(child.killed);
  EXPECT_EQ(child.output, std::string("error: archive transaction commit failed: ") + std::strerror(EIO) + "\n");
  EXPECT_EQ(read_bytes(file("matches-v1.ndjson")), "M-old\n");
  EXPECT_FALSE(exists_no_follow(file("state-v1.json")));
  // A restore that runs to its end also clears the staged files, the one whose rename failed
  // included.
  EXPECT_FALSE(exists_no_follow(file("matches-v1.tmp")));
  EXPECT_FALSE(exists_no_follow(file("state-v1.tmp")));
}

TEST_F(CrashTest, ATicketFromAnEarlierProcessIsStale) {
  const auto child = run_helper({}, "archive_begin", Json::object());
  ASSERT_EQ(child.exit_code, 0) << child.output;
  // The child prints its ticket as JSON, so it can be passed on here unchanged as the ticket
  // argument.
  const Json earlier = Json::parse(child.output);
  // This process's generation is taken from the wall clock at its first use of the lease; make
  // sure that use comes after the child's millisecond.
  while (system_store_clock().wall_ms() <= earlier["generation"].get<std::uint64_t>())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  auto answer = call("archive_write", Json{{"name", "state-v1.json"}, {"text", "x"}, {"ticket", earlier}});
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "archive-stale-generation");
  // The refusal must come before the target is touched, so no file may appear.
  EXPECT_FALSE(exists_no_follow(file("state-v1.json")));
}

}  // namespace
}  // namespace lv::store::testing
