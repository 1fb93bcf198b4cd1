#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "commands/registry.h"
#include "desktop/external_links.h"
#include "desktop/shell_commands.h"
#include "util/atomic_file.h"
#include "util/env.h"
#include "support/dispatch_call.h"

namespace lv::desktop {
namespace {

namespace fs = std::filesystem;

const LinkPolicy policy{"https://www.leagueoflegends.com/", "https://lumenvault.app/"};
const char* refusal = "blocked: only leagueoflegends.com / lumenvault.app are allowed";

TEST(ExternalLinks, PrefixTable) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://www.leagueoflegends.com/", true},
      {"https://www.leagueoflegends.com/en-us/news/game-updates/patch-26-13-notes/", true},
      {"https://www.leagueoflegends.com", false},
      {"http://www.leagueoflegends.com/", false},
      {"https://WWW.leagueoflegends.com/", false},
      {"https://lumenvault.app/", true},
      {"https://lumenvault.app/guides/draft", true},
      {"https://lumenvault.app", false},
      {"https://lumenvault.app.evil.example/", false},
      {"https://lumenvault.application/", false},
      {"", false},
      {"javascript:alert(1)", false},
  };
  for (const auto& c : cases) {
    auto result = check_link_allowed(policy, c.url);
    EXPECT_EQ(result.ok(), c.allowed) << c.url;
    if (!result.ok()) {
      EXPECT_EQ(result.error(), refusal);
    }
  }
}

// A stand-in xdg-open on PATH records the arguments it was started with.
TEST(ExternalLinks, HandlerGetsTheUrlAsItsOneArgument) {
  char pattern[] = "/tmp/lv-links-XXXXXX";
  const fs::path folder = ::mkdtemp(pattern);
  const fs::path record = folder / "argv.txt";
  ASSERT_TRUE(write_file_atomic(folder / "xdg-open",
                                "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + record.string() + ".tmp\nmv " +
                                    record.string() + ".tmp " + record.string() + "\n",
                                0755));
  const auto old_path = env::get("PATH").value_or("");
  env::set("PATH", folder.string() + ":" + old_path);
  ASSERT_TRUE(register_commands());

  const std::string url = "https://lumenvault.app/a b;$(touch /tmp/lv-pwned)&x='1'";
  auto answer = testing_support::dispatch_and_wait("open_external_url", Json{{"url", url}}, {});
  ASSERT_TRUE(answer.ok()) << answer.error();
  for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(*read_file(record), url + "\n");
  EXPECT_FALSE(fs::exists("/tmp/lv-pwned"));

  auto blocked = testing_support::dispatch_and_wait("open_external_url", Json{{"url", "https://example.org/"}}, {});
  ASSERT_FALSE(blocked.ok());
  EXPECT_EQ(blocked.error(), refusal);
  env::set("PATH", old_path);
  fs::remove_all(folder);
}

// A stand-in xdg-open on PATH that adds each URL it is given as one line of a record.
class RecordingLinkHandler {
 public:
  RecordingLinkHandler() {
    char pattern[] = "/tmp/lv-links-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    record_ = folder_ / "opened.txt";
    EXPECT_TRUE(write_file_atomic(folder_ / "xdg-open",
                                  "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " + record_.string() + "\n", 0755));
    old_path_ = env::get("PATH").value_or("");
    env::set("PATH", folder_.string() + ":" + old_path_);
  }
  ~RecordingLinkHandler() {
    env::set("PATH", old_path_);
    fs::remove_all(folder_);
  }
  // The URLs opened, sorted, once `count` of them have arrived: each handler runs in the
  // background, so they may arrive in any order.
  std::vector<std::string> opened(std::size_t count) const {
    std::vector<std::string> lines;
    for (int i = 0; i < 500; ++i) {
      lines.clear();
      std::ifstream in(record_);
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      if (lines.size() >= count) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }

 private:
  fs::path folder_;
  fs::path record_;
  std::string old_path_;
};

TEST(ExternalLinks, OutsideWindowLinksFollowThePolicyAtMostOnceASecond) {
  RecordingLinkHandler handler;
  auto now = std::chrono::steady_clock::time_point(std::chrono::hours(1));
  OutsideLinkOpener opener([&now] { return now; });
  const struct {
    int after_ms;
    const char* url;
    bool opened;
  } steps[] = {
      {0, "https://www.youtube.com/watch", false},          // not the publisher's or the maker's site
      {0, "https://lumenvault.app/guides/draft", true},     // a refused link does not count
      {999, "https://lumenvault.app/guides/runes", false},  // within the second
      {1, "https://www.leagueoflegends.com/en-us/", true},  // a second after the last one opened
      {1000, "https://www.youtube.com/watch", false},       // refused, and not counted
      {1, "https://lumenvault.app/guides/items", true},
  };
  std::vector<std::string> expected;
  for (const auto& step : steps) {
    now += std::chrono::milliseconds(step.after_ms);
    EXPECT_EQ(opener.open(step.url).ok(), step.opened) << step.url;
    if (step.opened) expected.push_back(step.url);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(handler.opened(expected.size()), expected);
}

}  // namespace
}  // namespace lv::desktop
