// The web archive front in real windows of the shell, writing the real archive files through the
// native commands and their writer lease.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "shell_test_support.h"
#include "store/store_commands.h"

namespace lv::shell::testing {
namespace {

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, which is what
// SetUp tests the bundle for.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the file's whole content. The parent folders are made first because a case may seed the
// file before anything has written to the profile, and the temporary stream is closed when its
// statement ends, so a page can read the text at once.
void write_file(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A final newline adds no empty line, so 40 terminated records give 40 entries.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Polls `body` in the page until it answers `expected`.
bool page_reaches(Window& window, const std::string& body, const Json& expected,
                  std::chrono::milliseconds timeout = 60000ms) {
  return wait_until(
      [&] {
        // A script that fails or runs out of its own five seconds counts as "not yet", and polling
        // goes on until the outer timeout.
        auto value = run_js(window, body, 5000ms);
        return value && *value == expected;
      },
      timeout);
}

// Gives each case a fresh profile folder and a shell that serves the archive bundle to its pages.
// The profile is set before the shell is built, and the shell is dropped in TearDown while the
// folder still exists.
class ShellArchive : public ::testing::Test {
 protected:
  void SetUp() override {
    use_fresh_profile(temp.path());
    // A function-local static registers the commands once per process; later cases that run in the
    // same process only test the stored result.
    static const bool registered = static_cast<bool>(store::register_commands());
    ASSERT_TRUE(registered);
    const std::string bundle = read_file(ARCHIVE_BUNDLE);
    ASSERT_FALSE(bundle.empty()) << "no archive bundle at " << ARCHIVE_BUNDLE;
    shell = build_test_shell(test_context({{"/assets/archive.js", bundle}}));
  }
  void TearDown() override { shell.reset(); }

  std::shared_ptr<Window> open_with_archive(const std::string& label) {
    auto window = open_app_window(*shell, label, "index.html");
    if (!window) return nullptr;
    // The module is kept on the window object, so later scripts can name it simply as archive. The
    // answer "native" shows that the page chose the native commands as its storage.
    auto loaded = run_js(*window, "window.archive = await import('/assets/archive.js'); return archive.archiveBackend().kind;");
    EXPECT_TRUE(loaded && *loaded == Json("native")) << (loaded ? loaded->dump() : loaded.error());
    return window;
  }

  std::filesystem::path matches_file() const { return temp.path() / "Lumenvault" / "archive" / "matches-v1.ndjson"; }

  TempFolder temp;
  std::unique_ptr<Shell> shell;
};

// The script does not await its appends: it returns true at once and leaves the outcome in
// window.appendResult. That lets the second window start without waiting for the first one's
// writes, and the results are polled afterwards.
TEST_F(ShellArchive, TwoWindowsAppendThroughTheLeaseWithoutInterleaving) {
  auto main = open_with_archive("main");
  auto meta = open_with_archive("meta");
  ASSERT_TRUE(main && meta);
  // Both windows start their appends at once; each record is large enough that interleaved
  // writes would tear lines apart.
  const std::string start = R"(
    const label = window.__LUMENVAULT__.windowLabel;
    const pad = 'x'.repeat(40000);
    window.appendResult = null;
    Promise.all(Array.from({length: 20}, (_, i) => archive.appendMatchRecords(
        [{v: 6, matchId: label + '_' + i, owner: 'me', ts: i, pad}])))
      .then(() => { window.appendResult = 'ok'; }, (e) => { window.appendResult = 'error: ' + e; });
    return true;)";
  ASSERT_TRUE(run_js(*main, start));
  ASSERT_TRUE(run_js(*meta, start));
  EXPECT_TRUE(page_reaches(*main, "return window.appendResult;", Json("ok")));
  EXPECT_TRUE(page_reaches(*meta, "return window.appendResult;", Json("ok")));

  const auto lines = lines_of(read_file(matches_file()));
  std::set<std::string> ids;
  for (const auto& line : lines) {
    // With exceptions turned off, a broken line parses to a discarded value, so the case can fail
    // with the line's size instead of throwing.
    auto record = Json::parse(line, nullptr, false);
    ASSERT_FALSE(record.is_discarded()) << "torn line of " << line.size() << " bytes";
    ids.insert(record.at("matchId").get<std::string>());
  }
  // Two windows times 20 records make 40 lines. The ids carry the window's label (main_0, meta_0),
  // so 40 distinct ids as well rule out a record written twice in place of a lost one.
  EXPECT_EQ(lines.size(), 40u);
  EXPECT_EQ(ids.size(), 40u);
  EXPECT_EQ(*run_js(*meta, "return (await archive.loadArchiveSnapshot('me')).matches.length;"), Json(40));
}

TEST_F(ShellArchive, ATornNativeTailIsFollowedByAReadableRecord) {
  // The first record is complete; the second stops in the middle of its id and has no newline.
  const std::string torn = R"({"v":6,"matchId":"TR1_1","owner":"me","ts":1})" "\n" R"({"v":6,"matchId":"TR1_br)";
  write_file(matches_file(), torn);
  auto main = open_with_archive("main");
  ASSERT_TRUE(main);
  auto appended = run_js(*main, R"(
    await archive.appendMatchRecords([{v: 6, matchId: 'TR1_2', owner: 'me', ts: 2}]);
    return (await archive.loadArchiveSnapshot('me')).matches.map((record) => record.matchId);)");
  ASSERT_TRUE(appended) << appended.error();
  // The torn record is left out, and the record with ts 2 comes before the one with ts 1.
  EXPECT_EQ(*appended, Json::parse(R"(["TR1_2","TR1_1"])"));
  // The torn bytes stay in the file. A newline goes in front of the new record, since otherwise it
  // would be joined to the torn one and both would be unreadable.
  EXPECT_EQ(read_file(matches_file()), torn + "\n" + R"({"v":6,"matchId":"TR1_2","owner":"me","ts":2})" "\n");
}

// Lines long enough that their text travels apart from the answer's envelope, each with a two-,
// a three- and a four-byte character around where a 4,096-byte read ends (cut inside each of them
// in some line), a NUL byte and JSON escapes.
std::string long_lines() {
  std::string text;
  for (int i = 0; i < 8; ++i) {
    // The text before the padding takes 14 bytes, so the special characters start at byte 4088 + i
    // of the line. For i = 0 the four-byte one covers bytes 4093 to 4096 and is cut after its
    // third byte; for i = 4 the three-byte one is cut after its second, and for i = 7 the two-byte
    // one after its first.
    text += "{\"n\":" + std::to_string(i) + ",\"pad\":\"" + std::string(4074 + i, 'p') +
            "\xC3\xB6\xE2\x98\x85\xF0\x9F\x98\x80\",\"q\":\"a\\\"b\"}";
    // Added as a character, because a string literal holding only NUL would append nothing.
    text += '\0';
    text += "\n";
  }
  return text;
}

TEST_F(ShellArchive, APageReadsChunksByteForByteAsTheFileHoldsThem) {
  const std::string file = long_lines();
  write_file(matches_file(), file);
  auto main = open_with_archive("main");
  ASSERT_TRUE(main);
  // Walks the file as a reader would, passing each nextOffset back as the next offset. A text is
  // stored before eof is tested, so an empty last chunk would be counted too.
  const auto walk = [&](std::uint64_t piece) {
    return run_js(*main, R"(
      const texts = [];
      let offset = 0;
      for (;;) {
        const chunk = await window.__LUMENVAULT__.invoke("archive_read_chunk",
            {name: "matches-v1.ndjson", offset, maxBytes: )" + std::to_string(piece) + R"(});
        texts.push(chunk.text);
        offset = chunk.nextOffset;
        if (chunk.eof) return {texts, offset, keys: Object.keys(chunk)};
      })");
  };
  for (const std::uint64_t piece : {std::uint64_t{4096}, std::uint64_t{1'048'576}}) {
    auto read = walk(piece);
    ASSERT_TRUE(read) << read.error();
    std::string joined;
    for (const auto& text : (*read)["texts"]) joined += text.get<std::string>();
    EXPECT_EQ(joined, file) << piece;
    // The file has 32,924 bytes, more than eight times 4,096, yet eight chunks cover it: a chunk
    // may run past maxBytes to complete its line. The larger piece holds the whole file in one
    // chunk.
    EXPECT_EQ((*read)["texts"].size(), piece == 4096 ? 8u : 1u);
    EXPECT_EQ((*read)["offset"], Json(file.size()));
    EXPECT_EQ((*read)["keys"], Json::parse(R"(["text","nextOffset","eof"])"));
  }

  // The end of the file reads as the empty chunk; an offset inside a character is refused.
  const auto at_end = run_js(*main, "return await window.__LUMENVAULT__.invoke('archive_read_chunk', "
                                    "{name: 'matches-v1.ndjson', offset: " + std::to_string(file.size()) +
                                        ", maxBytes: 4096});");
  ASSERT_TRUE(at_end) << at_end.error();
  EXPECT_EQ(*at_end, Json::parse(R"({"text":"","nextOffset":)" + std::to_string(file.size()) + R"(,"eof":true})"));
  // One past the start of the first three-byte character, so the offset points at its second byte.
  const auto inside = file.find("\xE2\x98\x85") + 1;
  const auto refused = run_js(*main, "return await window.__LUMENVAULT__.invoke('archive_read_chunk', "
                                     "{name: 'matches-v1.ndjson', offset: " + std::to_string(inside) +
                                         ", maxBytes: 4096});");
  ASSERT_FALSE(refused);
  EXPECT_TRUE(refused.error().starts_with("archive chunk read failed: ")) << refused.error();
}

// A whole file read at once comes as one text apart; a short one stays inside the envelope.
TEST_F(ShellArchive, APageReadsLongAndShortFilesWhole) {
  auto main = open_with_archive("main");
  ASSERT_TRUE(main);
  for (const std::string& file : {long_lines(), std::string("{\"short\":\"\xE2\x98\x85\"}\n")}) {
    write_file(matches_file(), file);
    const auto read = run_js(*main, "return await window.__LUMENVAULT__.invoke('archive_read', {name: 'matches-v1.ndjson'});");
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, Json(file));
  }
}

}  // namespace
}  // namespace lv::shell::testing
