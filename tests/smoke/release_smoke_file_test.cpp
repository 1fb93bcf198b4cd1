/*
 * Exercises the release smoke files: their JSON text, the temporary names, and the write that
 * either replaces a target or refuses to. The fixture points the temp directory and the smoke root
 * at a scratch folder through environment variables, which the writer reads on its own. Most file
 * tests then read the target back and look for temporary files left beside it. The boot marker and
 * the command that reports the switch are covered on the same setup.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <future>

#include "commands/dispatcher.h"
#include "smoke/release_smoke_file.h"
#include "smoke/scratch.h"
#include "smoke/smoke_commands.h"
#include "util/atomic_file.h"
#include "support/dispatch_call.h"

namespace lv::smoke {
namespace {
namespace fs = std::filesystem;
using testing_support::EnvOverride;
using testing_support::ScratchFolder;

class SmokeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.set("TMPDIR", temp_.path().string());
    env_.set("LUMENVAULT_RELEASE_SMOKE", "1");
    // Only the path is set here. The folder itself is not created, so a first write also proves
    // that the root gets made.
    root_ = temp_.path() / "lumenvault-release-smoke-files";
    env_.set("LUMENVAULT_RELEASE_SMOKE_ROOT", root_.string());
  }
  // Lists temporary files still in the root. Call it only once the root exists, because
  // directory_iterator throws on a missing folder.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".tmp-") != std::string::npos) names.push_back(name);
    }
    return names;
  }
  // The fallback text turns a missing file into a readable mismatch.
  std::string read(const std::string& name) const { return read_file(root_ / name).value_or("<missing>"); }

  ScratchFolder temp_;
  EnvOverride env_;
  fs::path root_;
};

TEST(SmokeJson, PrettySortedAtEveryLevel) {
  const Json value = {
      {"zeta", Json::array({1, Json::object({{"b", true}, {"a", nullptr}}), Json::array()})},
      {"alpha", Json::object()},
      {"Beta", "x"},
      {"\xc3\xa9t\xc3\xa9", 1.5},
  };
  // Keys sort by byte value, so "Beta" (0x42) comes before "alpha" (0x61) and the accented key
  // (0xc3) comes last. Empty containers stay on one line, and no newline follows the closing
  // brace.
  const std::string expected =
      "{\n"
      "  \"Beta\": \"x\",\n"
      "  \"alpha\": {},\n"
      "  \"zeta\": [\n"
      "    1,\n"
      "    {\n"
      "      \"a\": null,\n"
      "      \"b\": true\n"
      "    },\n"
      "    []\n"
      "  ],\n"
      "  \"\xc3\xa9t\xc3\xa9\": 1.5\n"
      "}";
  auto encoded = encode_release_smoke_json(value);
  ASSERT_TRUE(encoded.ok()) << encoded.error();
  EXPECT_EQ(*encoded, expected);
}

TEST(SmokeJson, InvalidTextFailsToEncode) {
  // The byte 0xff can never occur in UTF-8, so the encoder has to answer with an error rather than
  // write broken text.
  auto encoded = encode_release_smoke_json(Json{{"bad", "\xff"}});
  ASSERT_FALSE(encoded.ok());
  // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
  // test. The rest of the message is left open.
  EXPECT_EQ(encoded.error().rfind("release smoke JSON encode failed: ", 0), 0u) << encoded.error();
}

TEST(SmokeJson, TemporaryNames) {
  EXPECT_EQ(release_smoke_temp_name("webview-latest.json", 4242, 3), "webview-latest.json.tmp-4242-3");
  EXPECT_EQ(release_smoke_temp_name("boot.json", 1, 0), "boot.json.tmp-1-0");
}

TEST_F(SmokeFile, OverwriteReplacesAndNoOverwriteRefuses) {
  ASSERT_TRUE(write_release_smoke_file("webview-latest.json", Json{{"n", 1}}, true).ok());
  ASSERT_TRUE(write_release_smoke_file("webview-latest.json", Json{{"n", 2}}, true).ok());
  EXPECT_EQ(read("webview-latest.json"), "{\n  \"n\": 2\n}");
  // The refusal must leave the second write in place, hence the second look at the content.
  const Status refused = write_release_smoke_file("webview-latest.json", Json{{"n", 3}}, false);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "release smoke result already exists: webview-latest.json");
  EXPECT_EQ(read("webview-latest.json"), "{\n  \"n\": 2\n}");
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(SmokeFile, FailedCommitRemovesTheTemporaryFile) {
  // A directory with something in it occupies the target name, so the temporary file can be
  // written but not renamed over it. That reaches the cleanup after a failed commit.
  fs::create_directories(root_ / "webview-result.json" / "occupied");
  const Status failed = write_release_smoke_file("webview-result.json", Json::object(), true);
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().rfind("release smoke commit failed: ", 0), 0u) << failed.error();
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(SmokeFile, RootErrorIsAnsweredUnchanged) {
  env_.unset("LUMENVAULT_RELEASE_SMOKE_ROOT");
  EXPECT_EQ(write_release_smoke_file("x.json", Json::object(), true).error(),
            "LUMENVAULT_RELEASE_SMOKE_ROOT is required when LUMENVAULT_RELEASE_SMOKE=1");
}

TEST_F(SmokeFile, ConcurrentWritersNeverTearTheTarget) {
  std::vector<std::future<Status>> writers;
  for (int i = 0; i < 8; ++i) {
    // The async policy gives each writer its own thread, so the writes can overlap on one target.
    // Whichever finishes last may win, but every writer must succeed.
    writers.push_back(std::async(std::launch::async, [i] {
      return write_release_smoke_file("webview-latest.json", Json{{"writer", i}, {"pad", std::string(4096, 'x')}}, true);
    }));
  }
  for (auto& writer : writers) EXPECT_TRUE(writer.get().ok());
  // Parsing throws on a torn file, and the 4096-byte padding shows that the content is complete.
  const Json written = Json::parse(read("webview-latest.json"));
  EXPECT_EQ(written["pad"].get<std::string>().size(), 4096u);
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(SmokeFile, BootMarkerOnceWithSortedKeys) {
  ASSERT_TRUE(write_release_smoke_boot_marker("0.1.160", {"main"}).ok());
  const std::string expected = "{\n  \"pid\": " + std::to_string(::getpid()) +
                               ",\n  \"schema\": 1,\n  \"status\": \"boot\",\n  \"version\": \"0.1.160\",\n"
                               "  \"windows\": [\n    \"main\"\n  ]\n}";
  EXPECT_EQ(read("boot.json"), expected);
  // The marker is written without overwriting, so a second call fails and the first content stays.
  const Status second = write_release_smoke_boot_marker("0.1.160", {"main"});
  ASSERT_FALSE(second.ok());
  EXPECT_EQ(second.error(), "release smoke result already exists: boot.json");
  EXPECT_EQ(read("boot.json"), expected);
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(SmokeFile, BootMarkerOutsideTheModeDoesNothing) {
  env_.set("LUMENVAULT_RELEASE_SMOKE", "0");
  // Outside the mode the call succeeds without touching the disk; not even the root folder
  // appears.
  EXPECT_TRUE(write_release_smoke_boot_marker("0.1.160", {"main"}).ok());
  EXPECT_FALSE(fs::exists(root_));
}

TEST_F(SmokeFile, EnabledCommandAnswersTheSwitch) {
  ASSERT_TRUE(register_commands().ok());
  // The trailing space in "1 " is enough to turn the mode off.
  for (const auto& [value, expected] : std::vector<std::pair<std::string, std::string>>{{"1", "true"}, {"1 ", "false"}}) {
    env_.set("LUMENVAULT_RELEASE_SMOKE", value);
    auto result = testing_support::dispatch_and_wait("release_smoke_enabled");
    EXPECT_EQ(result ? result->dump() : result.error(), expected);
  }
}

}  // namespace
}  // namespace lv::smoke
