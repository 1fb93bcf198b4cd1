/*
 * Checks how the game's present mode is found: candidate log folders are listed, the latest
 * session folder and newest renderer log are picked, and the last key line in that log gives the
 * mode. The cases build log trees in a temporary Wine prefix and put a fake desktop and a fake
 * clock in place of the real ones. The answer is cached process-wide, so a case that changes files
 * must reset the cache or move the clock before it asks again.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "fakes/game/fake_desktop.h"
#include "fakes/game/game_log_tree.h"
#include "game_window/game_window.h"
#include "hud/feed/game_logs.h"
#include "hud/feed/present_mode.h"
#include "runtime/runtime.h"
#include "support/fake_monotonic_clock.h"

namespace lv::hud {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using fakes::install_game_logs;
using fakes::renderer_log_text;
using fakes::write_game_log;

using PresentModeClock = test_support::FakeMonotonicClock<&testing::set_present_mode_clock>;

// A fresh Wine prefix with no logs, an empty desktop and an empty cache for every case.
class PresentMode : public ::testing::Test {
 protected:
  // mkdtemp writes the final name over the X characters in place, so the pattern has to be a
  // modifiable string. The prefix, desktop and clock are all set before the first detection, which
  // would otherwise look at the real machine.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lv-present-mode-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    setenv("WINEPREFIX", (root_ / "wine").c_str(), 1);
    platform::testing::set_desktop(&desktop_);
    clock_.install();
    testing::reset_present_mode_cache();
  }
  // The desktop pointer refers to a member of this fixture, so it is taken back before the object
  // dies. Removal uses the error_code form, so a failed cleanup does not throw.
  void TearDown() override {
    testing::reset_present_mode_cache();
    testing::set_present_mode_clock({});
    platform::testing::set_desktop(nullptr);
    unsetenv("WINEPREFIX");
    std::error_code error;
    fs::remove_all(root_, error);
  }
  fs::path prefix() const { return root_ / "wine"; }
  // The drive letter and the program_files switch pick which of the usual install folders is
  // meant, so one case can hold several installs side by side.
  fs::path game_logs(char drive = 'c', bool program_files = false) const {
    return install_game_logs(prefix(), drive, program_files);
  }
  // Every call scans afresh.
  std::optional<std::string> detect() {
    testing::reset_present_mode_cache();
    return detect_present_mode();
  }

  fs::path root_;
  fakes::FakeDesktop desktop_;
  PresentModeClock clock_;
};

TEST_F(PresentMode, LogContents) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> expected;
  };
  // An absent mode and an empty one differ: no key line gives nullopt, but a last key line with
  // only blanks after it gives an empty string and does not fall back to the earlier Windowed. A
  // stray 0xFF byte comes back as EF BF BD, the UTF-8 replacement character.
  const std::vector<Case> cases = {
      {"the last key line wins, trimmed",
       "PresentMode: Windowed\r\nother\r\nPresentMode:   FullscreenExclusive  \r\nDevice lost\r\n", "FullscreenExclusive"},
      {"a lower-case key is no match", "presentmode: FullscreenExclusive\nPresentMode: Windowed\npresentMode: Borderless\n",
       "Windowed"},
      {"the text after the first key of the line", "x PresentMode: A PresentMode: B\n", "A PresentMode: B"},
      {"an invalid byte before the last key line", "PresentMode: Windowed\n\xff\xfe garbage \xc3\n0.1| PresentMode: Flip\n",
       "Flip"},
      {"an invalid byte in the value is replaced", "PresentMode: Flip\xff\n", "Flip\xEF\xBF\xBD"},
      {"Unicode white space trimmed", "PresentMode:\xC2\xA0Windowed\xE3\x80\x80\n", "Windowed"},
      {"the last line without a line feed", "a\nPresentMode: Borderless", "Borderless"},
      {"a key with nothing after it", "PresentMode: Windowed\nPresentMode:   \n", ""},
      {"no key line", "Logging started\nDevice created\n", std::nullopt},
      {"an empty file", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder and file name are the same for each case, so a new log takes the place of the
    // previous one.
    write_game_log(game_logs(), "2024-05-02T09-00-00", c.bytes);
    EXPECT_EQ(detect(), c.expected);
    // The file reader and the in-memory parser must agree on the same bytes.
    EXPECT_EQ(present_mode_in_text(c.bytes), c.expected);
  }
}

// Long logs are read from their end: the answer must not depend on where the chunks end.
TEST_F(PresentMode, LongLogs) {
  const std::string filler_line = "001234.567| ALWAYS| frame stats\r\n";
  // Adds whole 33-byte lines until the size is reached, so the result may run slightly over:
  // 200,000 asks for 6061 lines, or 200,013 bytes. Ending on a line feed lets the key line that
  // follows start on a line of its own.
  const auto filler = [&](std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += filler_line;
    return text;
  };
  const std::string key_line = "0.1| PresentMode: Borderless\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> expected;
  };
  // The tails are sized against a 64 KiB chunk read from the end. In the second case the chunk
  // begins 10 bytes before the tail, at "rderless" and its line end, so the key itself lies in the
  // chunk before. In the third it begins 22 bytes before, exactly at the P of PresentMode, with
  // the preceding line feed left outside.
  const std::vector<Case> cases = {
      {"the key at the very start", key_line + filler(300'000), "Borderless"},
      {"the key line across the first chunk's start",
       filler(200'000) + key_line + std::string(64 * 1024 - 10, 'x'), "Borderless"},
      {"the key at the first chunk's start",
       filler(200'000) + "\nPresentMode: Windowed\n" + std::string(64 * 1024 - 22, 'y'), "Windowed"},
      {"an earlier key line far before", "PresentMode: Windowed\n" + filler(500'000) + key_line, "Borderless"},
      {"no key in a long log", filler(700'000), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto log = write_game_log(game_logs(), "2024-05-02T09-00-00", c.bytes);
    EXPECT_EQ(present_mode_in_log(log), c.expected);
    EXPECT_EQ(present_mode_in_text(c.bytes), c.expected);
  }
  // A log that cannot be opened counts as no mode and does not throw.
  EXPECT_EQ(present_mode_in_log(root_ / "missing_r3dlog.txt"), std::nullopt);
}

TEST_F(PresentMode, WhichLogIsRead) {
  // Only the latest session folder is searched, even when an older one holds a newer file.
  write_game_log(game_logs(), "2024-05-01T20-00-00", renderer_log_text("FullscreenExclusive"), "a_r3dlog.txt", 0);
  // The last argument is the file's age, so a larger number means an older file: 600 here against
  // 0 in the earlier session folder.
  write_game_log(game_logs(), "2024-05-02T09-00-00", renderer_log_text("Windowed"), "a_r3dlog.txt", 600);
  EXPECT_EQ(detect(), "Windowed");

  // Within the folder the newest log; names ending in upper case or not UTF-8 do not count.
  write_game_log(game_logs(), "2024-05-02T09-00-00", renderer_log_text("Borderless"), "b_r3dlog.txt", 60);
  // This file and the next two have age 0 against 60 for b_r3dlog.txt, so any of them would win if
  // its name were accepted.
  write_game_log(game_logs(), "2024-05-02T09-00-00", renderer_log_text("Upper"), "c_R3DLOG.TXT", 0);
  write_game_log(game_logs(), "2024-05-02T09-00-00", renderer_log_text("Bytes"), "\xff_r3dlog.txt", 0);
  write_game_log(game_logs(), "2024-05-02T09-00-00", renderer_log_text("Other"), "c_r3dlog.txt.old", 0);
  EXPECT_EQ(detect(), "Borderless");

  // Across install folders the newest wins; a symbolic link is no session folder.
  write_game_log(game_logs('d', true), "2024-05-03T10-00-00", renderer_log_text("FlipDiscard"), "a_r3dlog.txt", 30);
  const fs::path elsewhere = root_ / "elsewhere";
  write_game_log(elsewhere, "9999", renderer_log_text("Linked"), "z_r3dlog.txt", 0);
  // The name 9999-linked sorts after every dated folder, so following the link would make it the
  // latest session.
  fs::create_directory_symlink(elsewhere / "9999", game_logs('d', true) / "9999-linked");
  EXPECT_EQ(latest_game_log_folder(game_logs('d', true)), game_logs('d', true) / "2024-05-03T10-00-00");
  // Its age of 30 beats the 60 of the best log on drive C, so the comparison runs over installs
  // and not just within one.
  EXPECT_EQ(detect(), "FlipDiscard");
}

TEST_F(PresentMode, FoldersSearched) {
  EXPECT_EQ(latest_game_log_folder(root_ / "missing"), std::nullopt);
  fs::create_directories(game_logs());
  // The folder now exists but holds no session, which gives the same answer as a missing folder.
  EXPECT_EQ(latest_game_log_folder(game_logs()), std::nullopt);

  const auto fixed = game_log_folder_candidates(std::nullopt);
  // 48 matches 24 drive letters, c to z, times the two folders that game_logs can name on each.
  ASSERT_EQ(fixed.size(), 48u);
  EXPECT_TRUE(std::is_sorted(fixed.begin(), fixed.end()));
  EXPECT_NE(std::find(fixed.begin(), fixed.end(), game_logs('z', true)), fixed.end());
  // The game in its usual place adds nothing new; elsewhere its install's folder joins the list.
  EXPECT_EQ(game_log_folder_candidates("C:\\Riot Games\\League of Legends\\Game\\League of Legends.exe").size(), 48u);
  const auto with_game = game_log_folder_candidates("E:\\Games\\LoL\\Game\\League of Legends.exe");
  ASSERT_EQ(with_game.size(), 49u);
  // The install folder is two levels above the executable, E:\Games\LoL, and drive E becomes
  // drive_e inside the prefix.
  EXPECT_NE(std::find(with_game.begin(), with_game.end(), prefix() / "drive_e" / "Games" / "LoL" / "Logs" / "GameLogs"),
            with_game.end());
  // A path that is already a Unix one is used without going through the prefix. It comes first
  // because the list is sorted and /opt sorts before a prefix under /tmp.
  EXPECT_EQ(game_log_folder_candidates("/opt/lol/Game/League of Legends.exe").front(), "/opt/lol/Logs/GameLogs");
  // No parent folder for the executable's folder, or not the game's executable: nothing added.
  EXPECT_EQ(game_log_folder_candidates("E:\\League of Legends.exe").size(), 48u);
  EXPECT_EQ(game_log_folder_candidates("E:\\Games\\LoL\\Game\\Launcher.exe").size(), 48u);
}

TEST_F(PresentMode, GameOutsideTheUsualFolders) {
  fakes::FakeWindow game = fakes::fake_game_window(7);
  // This install is in none of the usual folders, so the log can be found only through the image
  // path of the game's window.
  game.image = "E:\\Games\\LoL\\Game\\League of Legends.exe";
  desktop_.add(game);
  const fs::path logs = prefix() / "drive_e" / "Games" / "LoL" / "Logs" / "GameLogs";
  write_game_log(logs, "2024-05-02T09-00-00", renderer_log_text("FullscreenExclusive"));
  EXPECT_EQ(detect(), "FullscreenExclusive");
}

TEST_F(PresentMode, Compatibility) {
  struct Case {
    const char* name;
    bool game_window;
    std::optional<std::string> mode;
    std::string expected;
  };
  // Detection counts as failed only when a game window is open and no mode was found; without a
  // game there is nothing to detect. The full-screen test ignores case, but the mode is reported
  // as it was written in the log.
  const std::vector<Case> cases = {
      {"nothing at all", false, std::nullopt,
       R"({"presentMode":null,"exclusiveFullscreen":false,"modeDetectionFailed":false})"},
      {"a game window without a log", true, std::nullopt,
       R"({"presentMode":null,"exclusiveFullscreen":false,"modeDetectionFailed":true})"},
      {"exclusive full screen, any case", true, "fullscreenEXCLUSIVE",
       R"({"presentMode":"fullscreenEXCLUSIVE","exclusiveFullscreen":true,"modeDetectionFailed":false})"},
      {"windowed, installed on drive D", false, "Windowed",
       R"({"presentMode":"Windowed","exclusiveFullscreen":false,"modeDetectionFailed":false})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fakes::FakeDesktop desktop;
    if (c.game_window) desktop.add(fakes::fake_game_window(7));
    platform::testing::set_desktop(&desktop);
    std::error_code error;
    // Logs left by the previous case would otherwise answer for a case that has none.
    fs::remove_all(prefix(), error);
    if (c.mode) write_game_log(game_logs('d'), "2024-05-02T09-00-00", renderer_log_text(*c.mode));
    testing::reset_present_mode_cache();
    EXPECT_EQ(present_mode_info_json(native_hud_compatibility()).dump(), c.expected);
    // The local desktop dies at the end of this pass, so the fixture's own is put back before the
    // pointer would dangle.
    platform::testing::set_desktop(&desktop_);
  }
}

TEST_F(PresentMode, AnswersAreReusedForFourWholeSeconds) {
  const fs::path log = write_game_log(game_logs(), "2024-05-02T09-00-00", renderer_log_text("Windowed"));
  // Calls the function directly, because the fixture's detect() drops the cache that this case is
  // about.
  EXPECT_EQ(detect_present_mode(), "Windowed");
  write_game_log(game_logs(), "2024-05-02T09-00-00", renderer_log_text("FullscreenExclusive"));
  // Age is counted in whole seconds: 4999 ms is still 4 and the old answer stands, while one more
  // millisecond makes 5 and the log is read again.
  clock_.advance(4999ms);
  EXPECT_EQ(detect_present_mode(), "Windowed");
  clock_.advance(1ms);
  EXPECT_EQ(detect_present_mode(), "FullscreenExclusive");

  // An absent mode is cached the same way.
  fs::remove(log);
  // The last scan happened at the previous step, so a full 5 seconds are needed before the missing
  // log is noticed.
  clock_.advance(5s);
  EXPECT_EQ(detect_present_mode(), std::nullopt);
  write_game_log(game_logs(), "2024-05-02T09-00-00", renderer_log_text("Borderless"));
  clock_.advance(4s);
  // The new log already exists, but the cached "no mode" is only 4 seconds old and is still
  // returned.
  EXPECT_EQ(detect_present_mode(), std::nullopt);
  clock_.advance(1s);
  EXPECT_EQ(detect_present_mode(), "Borderless");
}

TEST_F(PresentMode, AwaitableRunsOnTheBlockingPool) {
  write_game_log(game_logs(), "2024-05-02T09-00-00", renderer_log_text("Windowed"));
  // run_sync hands back the coroutine's value, so the awaitable form can be checked against the
  // same log as the plain call.
  const auto mode = runtime::run_sync([]() -> asio::awaitable<std::optional<std::string>> {
    co_return co_await detect_present_mode_async();
  }());
  EXPECT_EQ(mode, "Windowed");
}

}  // namespace
}  // namespace lv::hud
