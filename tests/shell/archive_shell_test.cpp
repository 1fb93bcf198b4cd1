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

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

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
        auto value = run_js(window, body, 5000ms);
        return value && *value == expected;
      },
      timeout);
}

class ShellArchive : public ::testing::Test {
 protected:
  void SetUp() override {
    use_fresh_profile(temp.path());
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
    auto loaded = run_js(*window, "window.archive = await import('/assets/archive.js'); return archive.archiveBackend().kind;");
    EXPECT_TRUE(loaded && *loaded == Json("native")) << (loaded ? loaded->dump() : loaded.error());
    return window;
  }

  std::filesystem::path matches_file() const { return temp.path() / "Lumenvault" / "archive" / "matches-v1.ndjson"; }

  TempFolder temp;
  std::unique_ptr<Shell> shell;
};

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
    auto record = Json::parse(line, nullptr, false);
    ASSERT_FALSE(record.is_discarded()) << "torn line of " << line.size() << " bytes";
    ids.insert(record.at("matchId").get<std::string>());
  }
  EXPECT_EQ(lines.size(), 40u);
  EXPECT_EQ(ids.size(), 40u);
  EXPECT_EQ(*run_js(*meta, "return (await archive.loadArchiveSnapshot('me')).matches.length;"), Json(40));
}

TEST_F(ShellArchive, ATornNativeTailIsFollowedByAReadableRecord) {
  const std::string torn = R"({"v":6,"matchId":"TR1_1","owner":"me","ts":1})" "\n" R"({"v":6,"matchId":"TR1_br)";
  write_file(matches_file(), torn);
  auto main = open_with_archive("main");
  ASSERT_TRUE(main);
  auto appended = run_js(*main, R"(
    await archive.appendMatchRecords([{v: 6, matchId: 'TR1_2', owner: 'me', ts: 2}]);
    return (await archive.loadArchiveSnapshot('me')).matches.map((record) => record.matchId);)");
  ASSERT_TRUE(appended) << appended.error();
  EXPECT_EQ(*appended, Json::parse(R"(["TR1_2","TR1_1"])"));
  EXPECT_EQ(read_file(matches_file()), torn + "\n" + R"({"v":6,"matchId":"TR1_2","owner":"me","ts":2})" "\n");
}

}  // namespace
}  // namespace lv::shell::testing
