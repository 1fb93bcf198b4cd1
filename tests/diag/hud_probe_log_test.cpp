#include <gtest/gtest.h>

#include <fstream>

#include "commands/dispatcher.h"
#include "diag/hud_probe_log.h"
#include "smoke/scratch.h"
#include "util/atomic_file.h"
#include "support/dispatch_call.h"

namespace lv::diag {
namespace {
namespace fs = std::filesystem;
using testing_support::EnvOverride;
using testing_support::ScratchFolder;

class HudProbeLog : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.set("LOCALAPPDATA", local_.path().string());
    file_ = local_.path() / "Lumenvault" / "hud-probe.log";
  }
  std::string text() const { return read_file(file_).value_or("<missing>"); }
  static std::string message_of(const std::string& line) { return line.substr(line.find(' ') + 1); }

  ScratchFolder local_;
  EnvOverride env_;
  fs::path file_;
};

TEST(FirstCharacters, CountsScalarValues) {
  const std::string astral = "\xf0\x9f\x98\x80";  // one character, four bytes
  struct Case {
    std::string text;
    std::size_t limit;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"abc", 2, "ab"},        {"abc", 3, "abc"},           {"abc", 10, "abc"},
      {"", 5, ""},             {"\xc3\xa9x", 1, "\xc3\xa9"}, {astral + astral + "a", 2, astral + astral},
      {astral + "a", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(first_characters(c.text, c.limit), c.expected) << c.text;
}

TEST_F(HudProbeLog, KeepsTheFirstTwoThousandCharacters) {
  std::string payload;
  for (int i = 0; i < 1250; ++i) payload += "\xf0\x9f\x98\x80" "b";  // 2,500 characters
  ASSERT_TRUE(log_hud_metrics(payload).ok());
  const std::string written = text();
  ASSERT_EQ(written.back(), '\n');
  const std::string message = message_of(written.substr(0, written.size() - 1));
  EXPECT_EQ(message, payload.substr(0, 1000 * 5));
}

TEST_F(HudProbeLog, NoRepeatRule) {
  const std::string payload = R"({"zone":"overlay","screenH":1080,"screenW":1920,"dpr":1})";
  ASSERT_TRUE(log_hud_metrics(payload).ok());
  ASSERT_TRUE(log_hud_metrics(payload).ok());
  const std::string written = text();
  const auto first_end = written.find('\n');
  EXPECT_EQ(message_of(written.substr(0, first_end)), payload);
  EXPECT_EQ(message_of(written.substr(first_end + 1, written.size() - first_end - 2)), payload);
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2);
}

TEST_F(HudProbeLog, NoDataFolderIsSuccessWithoutWriting) {
  env_.unset("LOCALAPPDATA");
  env_.unset("XDG_DATA_HOME");
  env_.unset("HOME");
  EXPECT_TRUE(log_hud_metrics("x").ok());
  EXPECT_FALSE(fs::exists(local_.path() / "Lumenvault"));
}

TEST_F(HudProbeLog, OpenFailureIsReported) {
  fs::create_directories(file_);  // a folder where the log should be
  const Status result = log_hud_metrics("x");
  ASSERT_FALSE(result.ok());
  EXPECT_FALSE(result.error().empty());
}

TEST_F(HudProbeLog, CommandAnswersNullOrTheError) {
  ASSERT_TRUE(register_commands().ok());
  const auto call = [](Json payload) {
    auto result = testing_support::dispatch_and_wait("log_hud_metrics", std::move(payload), {"overlay", nullptr});
    return result ? result->dump() : "error:" + result.error();
  };
  EXPECT_EQ(call(Json{{"payload", "{\"zone\":\"tab\"}"}}), "null");
  EXPECT_EQ(message_of(text().substr(0, text().size() - 1)), "{\"zone\":\"tab\"}");
  EXPECT_EQ(call(Json{{"payload", 3}}).rfind("error:invalid args `payload` for command `log_hud_metrics`: ", 0), 0u);
  fs::remove(file_);
  fs::create_directories(file_);
  EXPECT_EQ(call(Json{{"payload", "x"}}).rfind("error:", 0), 0u);
}

}  // namespace
}  // namespace lv::diag
