/*
 * Tests reading an archive file in pieces by byte offset. Every read goes through the
 * `archive_read_chunk` command, which answers the text, the offset to pass to the next read, and
 * whether the end was reached. The size limit is a point to stop after, not a hard cut: a chunk
 * runs on to the end of the line that reaches it. Most tests put raw bytes on disk first, while
 * the one about writes between reads uses the ticketed write commands.
 */
#include <gtest/gtest.h>

#include "store/archive_chunk.h"
#include "store/store_test_support.h"

namespace lv::store::testing {
namespace {

class ArchiveChunkTest : public StoreTest {
 protected:
  Result<Json> chunk(const std::string& name, std::uint64_t offset, std::uint64_t max_bytes) {
    return call("archive_read_chunk", Json{{"name", name}, {"offset", offset}, {"maxBytes", max_bytes}});
  }
};

struct ChunkCase {
  const char* label;
  std::string content;
  std::uint64_t offset;
  std::uint64_t max_bytes;
  std::string text;
  // Counted in bytes of the file, not of the answered text. In the invalid bytes case the read
  // goes from 3 to 11, eight file bytes, while the text is 12 bytes long because two bad bytes
  // each became a three-byte U+FFFD.
  std::uint64_t next_offset;
  bool eof;
};

TEST_F(ArchiveChunkTest, BoundaryTable) {
  const std::string hundred = std::string(99, 'h') + "\n";
  // With lines ending at 2, 5 and 9, limit 2 is met exactly at the first line end, while limit 3
  // falls inside the second line and gives 5. The split character case puts a three-byte character
  // at bytes 8,191 to 8,193, so it crosses the 8,192 mark.
  const std::vector<ChunkCase> cases = {
      {"limit 0 gives exactly one line", "a\nbb\nccc\n", 0, 0, "a\n", 2, false},
      {"limit reached inside a line completes it", "a\nbb\nccc\n", 0, 3, "a\nbb\n", 5, false},
      {"limit equal to a line end stops there", "a\nbb\nccc\n", 0, 2, "a\n", 2, false},
      {"long first line comes whole", hundred + "x\n", 0, 10, hundred, 100, false},
      {"long line from a later offset", "a\n" + hundred, 2, 10, hundred, 102, true},
      {"last line without line end", "a\nlast", 2, 100, "last", 6, true},
      {"whole file in one chunk", "a\nbb\n", 0, 1'000, "a\nbb\n", 5, true},
      {"CRLF kept", "one\r\ntwo\r\n", 0, 1, "one\r\n", 5, false},
      {"offset in the middle of a line", "abcdef\nxyz\n", 3, 1, "def\n", 7, false},
      {"offset at the end", "abc\n", 4, 10, "", 4, true},
      {"empty file", "", 0, 10, "", 0, true},
      {"huge limit is capped but a small file fits", "a\n", 0, UINT64_MAX, "a\n", 2, true},
      {"multi-byte characters kept", "\xC3\xA9t\xC3\xA9\n\xE2\x82\xAC\n", 0, 1, "\xC3\xA9t\xC3\xA9\n", 6, false},
      {"invalid bytes in a line read as U+FFFD, offset counts file bytes", "ok\nb\xC3(d\n\xFFz\n", 3, 100,
       "b\xEF\xBF\xBD(d\n\xEF\xBF\xBDz\n", 11, true},
      {"character split across two reads", std::string(8'191, 'a') + "\xE2\x82\xAC\nb\n", 0, 1,
       std::string(8'191, 'a') + "\xE2\x82\xAC\n", 8'195, false},
      {"a line that starts with a stray continuation byte", "ok\n\x80z\n", 3, 100, "\xEF\xBF\xBDz\n", 6, true},
      {"torn character at the end", "ok\n{\"a\":\"\xE2\x82", 3, 100, "{\"a\":\"\xEF\xBF\xBD", 11, true},
  };
  for (const auto& c : cases) {
    write_bytes(archive_folder() / "matches-v1.ndjson", c.content);
    auto answer = chunk("matches-v1.ndjson", c.offset, c.max_bytes);
    ASSERT_TRUE(answer) << c.label << ": " << answer.error();
    EXPECT_EQ(answer->dump(), Json({{"text", c.text}, {"nextOffset", c.next_offset}, {"eof", c.eof}}).dump())
        << c.label;
  }
}

TEST_F(ArchiveChunkTest, ChunksAreCappedAtOneMebibytePlusALine) {
  std::string content;
  const std::string line = std::string(999, 'r') + "\n";
  while (content.size() < 3 * 1'048'576) content += line;
  write_bytes(archive_folder() / "matches-v1.ndjson", content);
  std::uint64_t offset = 0;
  std::string joined;
  for (;;) {
    // The asked limit is far above one mebibyte, so the size of the answer comes from the
    // command's own cap.
    auto answer = chunk("matches-v1.ndjson", offset, 1ULL << 40);
    ASSERT_TRUE(answer);
    const auto text = (*answer)["text"].get<std::string>();
    EXPECT_LE(text.size(), 1'048'576u + line.size());
    joined += text;
    offset = (*answer)["nextOffset"].get<std::uint64_t>();
    // Leaves before the exact size check, because the last chunk is shorter: 3,146 lines make
    // 3,146,000 bytes, and two chunks of 1,049,000 leave 1,048,000.
    if ((*answer)["eof"].get<bool>()) break;
    EXPECT_EQ(text.size(), 1'049'000u);  // 1,049 whole lines: the first that reaches the limit
  }
  EXPECT_EQ(joined, content);
}

// Each read answers what the file holds when it runs: an append or a replacement between two
// reads of one walk shows in the next read, never a copy read before the write.
TEST_F(ArchiveChunkTest, AWriteBetweenReadsShowsInTheNextRead) {
  const Json ticket = begin_ticket().to_json();
  const auto write = [&](const char* command, const std::string& text) {
    return call(command, Json{{"name", "matches-v1.ndjson"}, {"text", text}, {"ticket", ticket}});
  };
  ASSERT_TRUE(write("archive_write", "{\"n\":1,\"who\":\"J\xC3\xB6rd\"}\n{\"n\":2}\n"));
  auto first = chunk("matches-v1.ndjson", 0, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)["text"], "{\"n\":1,\"who\":\"J\xC3\xB6rd\"}\n");
  // The first line is 22 bytes, since the ö takes two, so the walk goes on from 22.
  const auto second_line = (*first)["nextOffset"].get<std::uint64_t>();
  EXPECT_EQ((*first)["eof"], false);

  auto rest = chunk("matches-v1.ndjson", second_line, 1'048'576);
  ASSERT_TRUE(rest);
  EXPECT_EQ((*rest)["text"], "{\"n\":2}\n");
  EXPECT_EQ((*rest)["eof"], true);

  ASSERT_TRUE(write("archive_append", "{\"n\":3,\"star\":\"\xE2\x98\x85\"}\n"));
  // The walk had already reached the end; its last offset stays usable and now gives just the
  // appended line.
  auto appended = chunk("matches-v1.ndjson", (*rest)["nextOffset"].get<std::uint64_t>(), 1'048'576);
  ASSERT_TRUE(appended);
  EXPECT_EQ((*appended)["text"], "{\"n\":3,\"star\":\"\xE2\x98\x85\"}\n");
  EXPECT_EQ((*appended)["eof"], true);

  // Replaced by a file of the same length up to the second line: the second line is the new one.
  ASSERT_TRUE(write("archive_write", "{\"n\":1,\"who\":\"J\xC3\xB6rd\"}\n{\"n\":9}\n"));
  auto replaced = chunk("matches-v1.ndjson", second_line, 1'048'576);
  ASSERT_TRUE(replaced);
  EXPECT_EQ((*replaced)["text"], "{\"n\":9}\n");
  EXPECT_EQ((*replaced)["eof"], true);
  EXPECT_EQ((*replaced)["nextOffset"], second_line + 8);
}

TEST_F(ArchiveChunkTest, OffsetPastTheEndNamesOffsetAndLength) {
  write_bytes(archive_folder() / "matches-v1.ndjson", "abc\n");
  // One past the end is an error, whereas an offset equal to the length is the normal end of a
  // walk and gives an empty chunk, as in the boundary table.
  auto answer = chunk("matches-v1.ndjson", 5, 10);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "archive read offset 5 is past file length 4");
}

TEST_F(ArchiveChunkTest, OffsetInsideACharacterIsAnError) {
  write_bytes(archive_folder() / "matches-v1.ndjson", "\xE2\x82\xAC\n");
  // Offset 1 falls on the second byte of a three-byte character. The stray byte case in the table
  // differs: there the byte before the offset is a line end, so no character is cut and the bad
  // byte is replaced.
  auto answer = chunk("matches-v1.ndjson", 1, 10);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error().rfind("archive chunk read failed: ", 0), 0u) << answer.error();
}

TEST_F(ArchiveChunkTest, AMissingFileIsTheEmptyChunkAtAnyOffset) {
  // With no file there is no length to be past, so even a huge offset succeeds, and the next
  // offset goes back to 0 instead of echoing the one asked for.
  for (const std::uint64_t offset : {0ULL, 7ULL, 1ULL << 50}) {
    auto answer = chunk("lp-v1.ndjson", offset, 10);
    ASSERT_TRUE(answer);
    // The literal text also fixes the order of the fields.
    EXPECT_EQ(answer->dump(), R"({"text":"","nextOffset":0,"eof":true})");
  }
}

TEST_F(ArchiveChunkTest, NamesFollowTheReadersRule) {
  write_bytes(archive_folder() / "other-file.txt", "x\n");
  // Reading takes a safe name even if it is not one of the archive's own files; the write commands
  // are stricter.
  EXPECT_TRUE(chunk("other-file.txt", 0, 10));
  auto answer = chunk("../x", 0, 10);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "unsafe archive file name: ../x");
}

TEST_F(ArchiveChunkTest, ArgumentsAreCheckedBeforeAnyFileWork) {
  auto answer = call("archive_read_chunk", Json{{"name", "matches-v1.ndjson"}, {"offset", -1}, {"maxBytes", 1}});
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error().rfind("invalid args `offset` for command `archive_read_chunk`: ", 0), 0u);
  // A missing limit is refused and does not fall back to a default.
  answer = call("archive_read_chunk", Json{{"name", "matches-v1.ndjson"}, {"offset", 0}});
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error().rfind("invalid args `maxBytes` for command `archive_read_chunk`: ", 0), 0u);
}

}  // namespace
}  // namespace lv::store::testing
