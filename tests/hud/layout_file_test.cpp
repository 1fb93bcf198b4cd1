/*
 * Checks the HUD layout file from both ends: a layout turned into text and back, and files of
 * several versions loaded at start-up into the process-wide layout. Direct writes return their
 * result at once, while changes to the live layout are saved separately, so cases call
 * wait_for_layout_saves before they compare the file with memory. Each case gets its own data
 * folder and a reset HUD state. The later cases run writers against each other and against a
 * reader, and make a write fail.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "hud/state/layout_file.h"
#include "hud/state/layout_file_record.h"
#include "hud_state_reset.h"
#include "hud_test_support.h"
#include "small_file_limit.h"
#include "util/atomic_file.h"

namespace lv::hud {
namespace {

using namespace std::chrono_literals;

// The values sit on the edges that loading clamps to, offsets of -800 and 800 and scales of 60 and
// 140, so the sample comes back unchanged.
HudLayout sample_layout() {
  HudLayout layout;
  layout[LAYOUT_CS] = {-800, 12, 60};
  layout[LAYOUT_SKILL] = {3, -4, 105};
  layout[LAYOUT_TAB] = {0, 0, 100};
  layout[LAYOUT_TIMERS] = {800, 0, 140};
  return layout;
}

class LayoutFileTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::reset_hud_state(); }
  // The folder member is destroyed after TearDown, so a save still under way must finish first or
  // it would write into a folder that is being removed.
  void TearDown() override { EXPECT_TRUE(wait_for_layout_saves(5s)); }

  // Places any text, including what the writer would never produce. The folder has to be created
  // first because a stream does not create directories, and the temporary stream closes at the end
  // of its statement, so the text is complete before a load.
  void put(const std::string& text) {
    std::filesystem::create_directories(folder.data_folder());
    std::ofstream(folder.file("hud-layout.json"), std::ios::binary) << text;
  }

  testing::TempDataFolder folder;
};

TEST_F(LayoutFileTest, WrittenTextReadsBackToTheSameRecord) {
  const HudLayout layout = sample_layout();
  ASSERT_TRUE(write_layout_file(layout));
  const std::string text = folder.text("hud-layout.json");
  EXPECT_EQ(text, layout_file_text(layout));
  // The text ends without a line break, so 22 lines hold 21 of them.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 21) << "22 lines";
  EXPECT_NE(text.back(), '\n');
  EXPECT_TRUE(text.starts_with("{\n  \"version\": 4,\n  \"cs\": [\n    -800,\n    12\n  ],\n"));
  const auto read = parse_layout_file(text);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(*read, layout_file_of(layout));
  EXPECT_EQ(layout_from_file(*read), layout);
}

TEST_F(LayoutFileTest, ReaderRefusesWhatALenientReaderWouldPass) {
  const std::string pairs = R"("version":4,"cs":[1,2],"skill":[3,4],"tab":[5,6])";
  struct Case {
    std::string text;
    bool accepted;
  };
  // Whitespace may follow the value, but other text, a byte order mark or a repeated key may not.
  // Integers must be written as integers and fit 32 bits: -2147483648 passes and 2147483648 does
  // not. A cs_scale of 250 passes because the 60 to 140 range is applied later, on loading. An
  // optional key may be absent but not null, and an unknown one like "note" is ignored. The array
  // form needs its first four elements, and nine are too many.
  const std::vector<Case> cases = {
      {"\xEF\xBB\xBF{" + pairs + "}", false},
      {"{" + pairs + "} x", false},
      {"{" + pairs + "}\n\t ", true},
      {"{" + pairs + R"(,"version":4})", false},
      {R"({"version":4,"cs":[1.0,2],"skill":[3,4],"tab":[5,6]})", false},
      {R"({"version":4,"cs":[1,2,3],"skill":[3,4],"tab":[5,6]})", false},
      {R"({"version":4,"cs":[1],"skill":[3,4],"tab":[5,6]})", false},
      {R"({"version":4,"cs":{"dx":1,"dy":2},"skill":[3,4],"tab":[5,6]})", false},
      {R"({"version":4,"cs":[2147483648,0],"skill":[3,4],"tab":[5,6]})", false},
      {R"({"version":4,"cs":[-2147483648,0],"skill":[3,4],"tab":[5,6]})", true},
      {"{" + pairs + R"(,"cs_scale":-5})", false},
      {"{" + pairs + R"(,"cs_scale":70000})", false},
      {"{" + pairs + R"(,"cs_scale":250,"tab_scale":90,"note":{"a":[null]}})", true},
      {"{" + pairs + R"(,"timers":null})", false},
      {"{" + pairs + R"(,"timers_scale":null})", false},
      {R"({"version":4.0,"cs":[1,2],"skill":[3,4],"tab":[5,6]})", false},
      {R"({"version":4294967296,"cs":[1,2],"skill":[3,4],"tab":[5,6]})", false},
      {R"({"version":4,"cs":[1,2],"skill":[3,4]})", false},
      {R"([4,[1,2],[3,4],[5,6]])", true},
      {R"([4,[1,2],[3,4]])", false},
      {R"([4,[1,2],[3,4],[5,6],100,100,[0,0],100,1])", false},
      {"", false},
      {" \n\t", false},
      {"null", false},
      {"4", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_layout_file(c.text).ok(), c.accepted);
  }
  const auto defaults = parse_layout_file("{" + pairs + R"(,"cs_scale":250})");
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->cs_scale, 250);
  EXPECT_EQ(defaults->timers, (OffsetPair{0, 0}));
  EXPECT_EQ(defaults->timers_scale, 100);
}

TEST_F(LayoutFileTest, StartUpAppliesAnOlderFileAndRewritesItInTheCurrentForm) {
  put(R"({"version":2,"cs":[10,20],"skill":[0,0],"tab":[5,5]})");
  load_layout_file();
  // The tab pair has no part in the expected layout: [5,5] here and [0,0] in the second file lead
  // to the same tab entry.
  HudLayout expected;
  expected[LAYOUT_CS] = {10, 20, 100};
  EXPECT_EQ(read_hud_layout(), expected);
  ASSERT_TRUE(wait_for_layout_saves(5s));
  EXPECT_EQ(folder.text("hud-layout.json"), layout_file_text(expected));

  put(R"({"version":3,"cs":[2000,-2000],"skill":[0,0],"tab":[0,0],"cs_scale":300,"timers":[1,1],"timers_scale":10})");
  load_layout_file();
  // Out-of-range values are pulled to the nearest edge, not refused: 2000 becomes 800, -2000
  // becomes -800, scale 300 becomes 140 and 10 becomes 60. The rewritten file holds the clamped
  // values.
  expected[LAYOUT_CS] = {800, -800, 140};
  expected[LAYOUT_TIMERS] = {1, 1, 60};
  EXPECT_EQ(read_hud_layout(), expected);
  ASSERT_TRUE(wait_for_layout_saves(5s));
  EXPECT_EQ(folder.text("hud-layout.json"), layout_file_text(expected));
}

// Versions 1 and 5 lie on either side of the accepted 2 to 4, and the third text fails in the
// parser. The file must stay byte for byte, since a rewrite would replace the user's data with
// defaults.
TEST_F(LayoutFileTest, FilesThatTakeNoEffectAreLeftAsTheyAre) {
  for (const std::string text : {R"({"version":1,"cs":[10,20],"skill":[0,0],"tab":[0,0]})",
                                 R"({"version":5,"cs":[10,20],"skill":[0,0],"tab":[0,0]})",
                                 R"({"version":4,"cs":[10,20],"skill":[0,0],"tab":[0,0],"cs_scale":-5})"}) {
    SCOPED_TRACE(text);
    put(text);
    load_layout_file();
    ASSERT_TRUE(wait_for_layout_saves(5s));
    EXPECT_EQ(read_hud_layout(), HudLayout{});
    EXPECT_EQ(folder.text("hud-layout.json"), text);
  }
}

TEST_F(LayoutFileTest, WithoutADataFolderTheLayoutLivesInMemoryOnly) {
  // Copied into a string because the pointer from getenv may not outlive the unsetenv below.
  const std::optional<std::string> home = std::getenv("HOME") ? std::optional(std::string(std::getenv("HOME"))) : std::nullopt;
  for (const char* name : {"LOCALAPPDATA", "XDG_DATA_HOME", "HOME"}) unsetenv(name);
  const auto written = write_layout_file(sample_layout());
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), "no LOCALAPPDATA");
  load_layout_file();
  EXPECT_EQ(read_hud_layout(), HudLayout{});
  ASSERT_TRUE(apply_hud_layout(sample_layout()));
  // With nowhere to write, the wait must still report that it is done, or shutting down without a
  // data folder would run into the timeout.
  EXPECT_TRUE(wait_for_layout_saves(5s));
  EXPECT_EQ(read_hud_layout(), sample_layout());
  if (home) setenv("HOME", home->c_str(), 1);
  EXPECT_FALSE(std::filesystem::exists(folder.data_folder()));
}

TEST_F(LayoutFileTest, ConcurrentWritesNeverShowAReaderATornFile) {
  // The file has to exist before the reader starts, because the reader counts a missing file as a
  // failure.
  ASSERT_TRUE(write_layout_file(HudLayout{}));
  std::atomic<bool> writing{true};
  std::atomic<int> reads{0};
  std::atomic<int> failures{0};
  std::thread reader([&] {
    while (writing.load()) {
      const auto text = read_file(folder.file("hud-layout.json"));
      if (!text || !parse_layout_file(*text)) ++failures;
      ++reads;
    }
  });
  const auto writer = [](std::int32_t sign) {
    for (std::int32_t i = 0; i < 100; ++i) {
      HudLayout layout;
      // The two writers use opposite signs, so their texts differ: i = 50 gives {50, 350} from one
      // and {-50, -350} from the other. The largest offset is 99 * 7 = 693, inside the limit of
      // 800.
      layout[LAYOUT_CS] = {sign * i, sign * (i * 7 % 800), 100};
      (void)write_layout_file(layout);
    }
  };
  std::thread first(writer, 1);
  std::thread second(writer, -1);
  first.join();
  second.join();
  // Cleared only after both writers are joined, so the reader keeps going through every write.
  writing.store(false);
  reader.join();
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(failures.load(), 0);
}

// How the threads interleave decides the final layout, so the file is compared with memory and not
// with fixed numbers. The setter never asks for a save itself; if its change comes last,
// apply_hud_layout must have seen to the save.
TEST_F(LayoutFileTest, SavesEndWithTheNewestLayoutWhateverTheOrderOfRequests) {
  std::thread setter([] {
    for (std::int32_t i = 1; i <= 200; ++i) {
      HudLayout layout;
      layout[LAYOUT_SKILL] = {i, -i, 100};
      (void)apply_hud_layout(layout);
    }
  });
  std::thread dragger([] {
    for (int i = 0; i < 200; ++i) {
      nudge_hud_layout(0, 1, 1);
      request_layout_save();
    }
  });
  setter.join();
  dragger.join();
  ASSERT_TRUE(wait_for_layout_saves(5s));
  EXPECT_EQ(folder.text("hud-layout.json"), layout_file_text(read_hud_layout()));
}

TEST_F(LayoutFileTest, AFailingWriteKeepsTheOldFile) {
  ASSERT_TRUE(write_layout_file(sample_layout()));
  const std::string before = folder.text("hud-layout.json");
  const auto written = testing::with_small_file_limit([] { return write_layout_file(HudLayout{}); });
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), "File too large");
  EXPECT_EQ(folder.text("hud-layout.json"), before);
  // The list must match exactly, so a leftover partial file fails the case just as a lost layout
  // file would.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.data_folder()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"hud-layout.json"}) << "no temporary file is left behind";
}

}  // namespace
}  // namespace lv::hud
