#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <thread>

#include "diag/debug_log.h"
#include "diag/log_line.h"
#include "smoke/scratch.h"
#include "util/atomic_file.h"

namespace lv::diag {
namespace {
namespace fs = std::filesystem;
using testing_support::EnvOverride;
using testing_support::ScratchFolder;

std::vector<std::string> lines_of(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The message part of every line, after checking the time prefix.
std::vector<std::string> messages_of(const fs::path& file) {
  static const std::regex format(R"(^(0|[1-9][0-9]*) (.*)$)");
  std::vector<std::string> messages;
  for (const auto& line : lines_of(file)) {
    std::smatch match;
    EXPECT_TRUE(std::regex_match(line, match, format)) << line;
    messages.push_back(match[2]);
  }
  return messages;
}

class DebugLog : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.set("LOCALAPPDATA", local_.path().string());
    folder_ = local_.path() / "Lumenvault";
  }
  void unset_all_data_folders() {
    env_.unset("LOCALAPPDATA");
    env_.unset("XDG_DATA_HOME");
    env_.unset("HOME");
  }
  // Each test starts its writers from a message no other test uses.
  void reset_writers(const std::string& tag) {
    append_lcu_debug_log("reset " + tag);
    append_hud_debug_log("reset " + tag);
    fs::remove_all(folder_);
  }

  ScratchFolder local_;
  EnvOverride env_;
  fs::path folder_;
};

TEST_F(DebugLog, LineFormat) {
  EXPECT_EQ(format_log_line(0, "x"), "0 x\n");
  EXPECT_EQ(format_log_line(1700000000, "a\nb"), "1700000000 a\nb\n");
  const auto before = current_unix_seconds();
  reset_writers("format");
  append_lcu_debug_log("hello");
  const auto lines = lines_of(folder_ / "lcu-debug.log");
  ASSERT_EQ(lines.size(), 1u);
  const auto stamp = std::stoull(lines[0].substr(0, lines[0].find(' ')));
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, current_unix_seconds());
  EXPECT_EQ(lines[0].substr(lines[0].find(' ')), " hello");
}

TEST_F(DebugLog, RepeatsAreDropped) {
  reset_writers("repeats");
  append_lcu_debug_log("A");
  append_lcu_debug_log("A");
  EXPECT_EQ(messages_of(folder_ / "lcu-debug.log"), (std::vector<std::string>{"A"}));
  append_lcu_debug_log("B");
  append_lcu_debug_log("A");
  EXPECT_EQ(messages_of(folder_ / "lcu-debug.log"), (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(DebugLog, UnwrittenMessageStillCountsAsTheLast) {
  reset_writers("unwritten");
  unset_all_data_folders();
  append_lcu_debug_log("while unset");
  env_.set("LOCALAPPDATA", local_.path().string());
  append_lcu_debug_log("while unset");
  EXPECT_FALSE(fs::exists(folder_ / "lcu-debug.log"));
  append_lcu_debug_log("later");
  EXPECT_EQ(messages_of(folder_ / "lcu-debug.log"), (std::vector<std::string>{"later"}));
}

TEST_F(DebugLog, WritersAreIndependent) {
  reset_writers("independent");
  append_lcu_debug_log("same");
  append_hud_debug_log("same");
  EXPECT_EQ(messages_of(folder_ / "lcu-debug.log"), (std::vector<std::string>{"same"}));
  EXPECT_EQ(messages_of(folder_ / "hud-debug.log"), (std::vector<std::string>{"same"}));
}

TEST_F(DebugLog, HudKeyDecidesRepeats) {
  reset_writers("keys");
  append_hud_debug_log("gizli: no-window", "gizli: no-window t=1");
  append_hud_debug_log("gizli: no-window", "gizli: no-window t=2");
  append_hud_debug_log("present-ok", "present-ok");
  append_hud_debug_log("gizli: no-window");
  EXPECT_EQ(messages_of(folder_ / "hud-debug.log"),
            (std::vector<std::string>{"gizli: no-window t=1", "present-ok", "gizli: no-window"}));
}

TEST_F(DebugLog, OversizedFileStartsAnew) {
  struct Case {
    std::uintmax_t size;
    bool restarted;
  };
  for (const Case c : {Case{262144, false}, Case{262145, true}}) {
    SCOPED_TRACE(c.size);
    reset_writers("size " + std::to_string(c.size));
    fs::create_directories(folder_);
    { std::ofstream(folder_ / "lcu-debug.log") << std::string(c.size - 1, 'x') << '\n'; }
    append_lcu_debug_log("after " + std::to_string(c.size));
    const auto size = fs::file_size(folder_ / "lcu-debug.log");
    if (c.restarted) {
      EXPECT_EQ(messages_of(folder_ / "lcu-debug.log"), (std::vector<std::string>{"after 262145"}));
      EXPECT_LT(size, 100u);
    } else {
      EXPECT_EQ(lines_of(folder_ / "lcu-debug.log").size(), 2u);
      EXPECT_GT(size, c.size);
    }
  }
}

TEST_F(DebugLog, UnusableFolderIsQuiet) {
  reset_writers("quiet");
  { std::ofstream(local_.path() / "Lumenvault") << "a file where the folder should be"; }
  append_lcu_debug_log("nowhere to go");
  append_hud_debug_log("nowhere to go");
  EXPECT_TRUE(fs::is_regular_file(local_.path() / "Lumenvault"));
}

TEST_F(DebugLog, ConcurrentWritersKeepLinesWhole) {
  reset_writers("concurrent");
  constexpr int kThreads = 8;
  constexpr int kEach = 150;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kEach; ++i) {
        const std::string message = "writer " + std::to_string(t) + " line " + std::to_string(i) + " " +
                                    std::string(50, static_cast<char>('a' + t));
        append_lcu_debug_log(message);
        append_hud_debug_log(message);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (const char* name : {"lcu-debug.log", "hud-debug.log"}) {
    SCOPED_TRACE(name);
    const auto messages = messages_of(folder_ / name);
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(kThreads * kEach));
    std::set<std::string> distinct(messages.begin(), messages.end());
    EXPECT_EQ(distinct.size(), messages.size());
    for (const auto& message : messages) {
      const int t = message[7] - '0';
      EXPECT_EQ(message.substr(message.size() - 50), std::string(50, static_cast<char>('a' + t))) << message;
    }
  }
}

TEST_F(DebugLog, NoSecretReachesALine) {
  reset_writers("secrets");
  register_log_secret("s3cr3t-Pa55word");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"verify failed port=52437 password s3cr3t-Pa55word", "s3cr3t-Pa55word"},
      {"GET /lol-summoner/v1 Authorization: Basic cmlvdDp4eXpwYXNzd29yZA==", "cmlvdDp4eXpwYXNzd29yZA"},
      {"header authorization=\"Bearer abcdefghijklmnop12345\"", "abcdefghijklmnop12345"},
      {"https://riot:hunter2pass@127.0.0.1:52437/lol-gameflow/v1/gameflow-phase", "hunter2pass"},
      {"LeagueClientUx.exe --remoting-auth-token=Zq9xLmN0pQ --app-port=52437", "Zq9xLmN0pQ"},
      {R"({"password":"pa\"ss-word-9","token":"tok-abcdef"})", "tok-abcdef"},
      {R"({"password":"pa\"ss-word-9"})", "ss-word-9"},
      {"stats upload token=0123456789abcdef0123", "0123456789abcdef0123"},
  };
  for (const auto& [message, secret] : cases) {
    append_lcu_debug_log(message);
    append_hud_debug_log(message);
  }
  for (const char* name : {"lcu-debug.log", "hud-debug.log"}) {
    const auto text = read_file(folder_ / name);
    ASSERT_TRUE(text.ok());
    for (const auto& [message, secret] : cases) EXPECT_EQ(text->find(secret), std::string::npos) << name << ": " << secret;
    EXPECT_NE(text->find("port=52437"), std::string::npos);
    EXPECT_NE(text->find("/lol-gameflow/v1/gameflow-phase"), std::string::npos);
  }
  EXPECT_EQ(redact_secrets("basic attacks deal 120 damage"), "basic attacks deal 120 damage");
  EXPECT_EQ(redact_secrets("gizli: oyun penceresi yok"), "gizli: oyun penceresi yok");
}

}  // namespace
}  // namespace lv::diag
