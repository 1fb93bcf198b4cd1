/*
 * Checks the state the HUD keeps between frames: its switches, the last content of each panel, the
 * layout with its file, and the renderer's log, and then the commands that read or set a switch.
 * The tests share process-wide stores and environment variables, so the fixture puts these back
 * before each test and gives each one its own data folder. Layout changes go to the store at once
 * but reach the file through a background save, so a test must wait for the saves before it looks
 * at the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "commands/dispatcher.h"
#include "hud/commands/hud_commands.h"
#include "hud/hud_names.h"
#include "hud/render/panel_windows.h"
#include "hud/render/render_log.h"
#include "hud/state/hud_state.h"
#include "hud/state/layout_file.h"
#include "hud_test_support.h"
#include "support/dispatch_call.h"

namespace lv::hud {
namespace {

using testing::renderer_lines;
using testing::TempDataFolder;

// The folder is a member, so it exists before SetUp runs and is removed after TearDown. Waiting in
// TearDown therefore keeps a late save from writing into a folder that is being deleted.
class HudState : public ::testing::Test {
 protected:
  void SetUp() override {
    // The variables may come from the shell that starts the tests or from an earlier test that set
    // them.
    for (const char* name : {"LUMENVAULT_NATIVE_HUD", "LUMENVAULT_NATIVE_HUD_FORCE", "LUMENVAULT_NATIVE_HUD_CALIBRATE",
                             "LUMENVAULT_RELEASE_SMOKE"})
      unsetenv(name);
    HUD_FORCE.store(false);
    HUD_CALIBRATE.store(false);
    HUD_ALT_HELD.store(false);
    if (auto layout = HUD_LAYOUT().lock()) **layout = HudLayout{};
    if (auto keys = HUD_PANEL_KEYS().lock()) (*keys)->clear();
  }
  void TearDown() override { EXPECT_TRUE(wait_for_layout_saves(std::chrono::seconds(5))); }
  TempDataFolder folder;
};

// A null value removes the variable, which is a different case from setting it to an empty string;
// setenv itself takes no null value.
void set_variable(const char* name, const char* value) {
  if (value == nullptr) unsetenv(name);
  else setenv(name, value, 1);
}

// Blanks around the word and its case do not matter, so " OFF " and "\toff\n" both switch the HUD
// off. Any other text leaves it on, even "disabled".
TEST_F(HudState, NativeHudSwitchIsOffOnlyForItsFourWords) {
  const std::pair<const char*, bool> cases[] = {
      {nullptr, true}, {"", true},     {"1", true},    {"yes", true},   {"disabled", true},
      {" OFF ", false}, {"No", false}, {"0", false},   {"False", false}, {"\toff\n", false},
  };
  for (auto [value, enabled] : cases) {
    set_variable("LUMENVAULT_NATIVE_HUD", value);
    EXPECT_EQ(native_hud_enabled(), enabled) << (value ? value : "(unset)");
  }
}

// The reverse default of the switch above: unset means off, and just yes, on, true and 1 turn it
// on, so "2" does not.
TEST_F(HudState, ForceAndCalibrateFollowTheirSwitchOrVariable) {
  const std::pair<const char*, bool> cases[] = {
      {nullptr, false}, {" YES ", true}, {"on", true}, {"TRUE", true}, {"1", true}, {"2", false}, {"off", false},
  };
  for (auto [value, on] : cases) {
    set_variable("LUMENVAULT_NATIVE_HUD_FORCE", value);
    set_variable("LUMENVAULT_NATIVE_HUD_CALIBRATE", value);
    EXPECT_EQ(hud_force_enabled(), on) << (value ? value : "(unset)");
    EXPECT_EQ(hud_calibrate_enabled(), on) << (value ? value : "(unset)");
  }
  // With the variables gone, the results below can come only from the stored switches.
  unsetenv("LUMENVAULT_NATIVE_HUD_FORCE");
  unsetenv("LUMENVAULT_NATIVE_HUD_CALIBRATE");
  HUD_FORCE.store(true);
  EXPECT_TRUE(hud_force_enabled());
  HUD_ALT_HELD.store(true);
  EXPECT_TRUE(hud_calibrate_enabled());
  // Released again so that the next check depends on HUD_CALIBRATE alone; either of the two is
  // enough.
  HUD_ALT_HELD.store(false);
  HUD_CALIBRATE.store(true);
  EXPECT_TRUE(hud_calibrate_enabled());
}

// panel_key_changed compares and stores in one call, so the same key gives true once and then
// false.
TEST_F(HudState, PanelKeysRememberTheLastContent) {
  EXPECT_FALSE(panel_key_changed("bench", "")) << "an empty key for a new panel counts as unchanged";
  // The length is passed because a plain literal would end at the zero byte. "a\0b" and "a\0c"
  // differ only behind it, so the whole key has to be compared.
  EXPECT_TRUE(panel_key_changed("bench", std::string("a\0b", 3)));
  EXPECT_FALSE(panel_key_changed("bench", std::string("a\0b", 3)));
  EXPECT_TRUE(panel_key_changed("bench", std::string("a\0c", 3)));
  EXPECT_TRUE(panel_key_changed("skill", "x"));
  // Once the entry is dropped, the same content counts as changed again.
  drop_panel_key("bench");
  EXPECT_TRUE(store_panel_signature("bench", std::string("a\0c", 3)));
  clear_panel_signature("skill");
  EXPECT_TRUE(panel_key_changed("skill", "x"));
}

TEST_F(HudState, BothNamesOfThePanelKeysReachOneStore) {
  EXPECT_TRUE(store_panel_signature("map", "rows"));
  // Differs from panel_key_changed, where an empty key for a new panel counts as unchanged.
  EXPECT_TRUE(store_panel_signature("buff", "")) << "a new empty signature counts as changed";
  EXPECT_FALSE(store_panel_signature("buff", ""));
  auto keys = PANEL_SIGNATURES().lock();
  ASSERT_TRUE(keys);
  EXPECT_EQ((*keys)->at("map"), "rows");
}

// The offset adds up and is limited to 800 either way: x goes 500, then 1000 cut to 800, and y
// goes -20, then -40. Panel number 2 is the timers entry, not the tab.
TEST_F(HudState, DraggingClampsTheStoredOffsetAndWritesNoFile) {
  nudge_hud_layout(1, 500, -20);
  nudge_hud_layout(1, 500, -20);
  const HudLayout layout = read_hud_layout();
  EXPECT_EQ(layout[LAYOUT_SKILL], (LayoutNudge{800, -40, 100}));
  EXPECT_EQ(layout[LAYOUT_CS], LayoutNudge{});
  nudge_hud_layout(2, -5000, 5000);
  EXPECT_EQ(read_hud_layout()[LAYOUT_TIMERS], (LayoutNudge{-800, 800, 100}));
  EXPECT_FALSE(std::filesystem::exists(folder.file("hud-layout.json")));
}

TEST_F(HudState, ScaleStepsStopAtTheirLimitsAndWriteOnlyOnChange) {
  // A value to lose: the check for an empty key further down would mean nothing if the key had
  // been empty from the start.
  if (auto frame = HUD_RENDER_STATE().lock()) (*frame)->last_frame_key = "frame";
  // Set directly in the store, which starts no save. The lock ends with the if statement, before
  // step_hud_scale needs the same layout.
  if (auto layout = HUD_LAYOUT().lock()) (**layout)[LAYOUT_CS].scale = 140;
  step_hud_scale(0, 5);
  EXPECT_EQ(read_hud_layout()[LAYOUT_CS].scale, 140);
  // A missing file proves something only after pending saves are done.
  ASSERT_TRUE(wait_for_layout_saves(std::chrono::seconds(5)));
  EXPECT_FALSE(std::filesystem::exists(folder.file("hud-layout.json")));
  if (auto layout = HUD_LAYOUT().lock()) (**layout)[LAYOUT_CS].scale = 135;
  step_hud_scale(0, 5);
  EXPECT_EQ(read_hud_layout()[LAYOUT_CS].scale, 140);
  ASSERT_TRUE(wait_for_layout_saves(std::chrono::seconds(5)));
  EXPECT_TRUE(std::filesystem::exists(folder.file("hud-layout.json")));
  EXPECT_TRUE(HUD_RENDER_STATE().lock().value()->last_frame_key.empty());
  // Removed so that a file found at the end could come only from the step at the lower limit.
  std::filesystem::remove(folder.file("hud-layout.json"));
  if (auto layout = HUD_LAYOUT().lock()) (**layout)[LAYOUT_SKILL].scale = 60;
  step_hud_scale(1, -5);
  EXPECT_EQ(read_hud_layout()[LAYOUT_SKILL].scale, 60);
  ASSERT_TRUE(wait_for_layout_saves(std::chrono::seconds(5)));
  EXPECT_FALSE(std::filesystem::exists(folder.file("hud-layout.json")));
}

// Offsets are limited to 800 and scales to 60 through 140, so {1200, -5, 20} is stored as {800,
// -5, 60}. The tab goes back to its defaults whatever was passed, and the file has no scale for
// it.
TEST_F(HudState, AppliedLayoutPinsTheTabAndIsWrittenInItsFileForm) {
  HudLayout layout;
  layout[LAYOUT_CS] = {1200, -5, 20};
  layout[LAYOUT_SKILL] = {3, 4, 105};
  layout[LAYOUT_TAB] = {30, 40, 120};
  layout[LAYOUT_TIMERS] = {-7, 0, 200};
  ASSERT_TRUE(apply_hud_layout(layout));
  ASSERT_TRUE(wait_for_layout_saves(std::chrono::seconds(5)));
  const HudLayout stored = read_hud_layout();
  EXPECT_EQ(stored[LAYOUT_CS], (LayoutNudge{800, -5, 60}));
  EXPECT_EQ(stored[LAYOUT_TAB], LayoutNudge{});
  EXPECT_EQ(stored[LAYOUT_TIMERS], (LayoutNudge{-7, 0, 140}));
  const std::string expected =
      "{\n  \"version\": 4,\n  \"cs\": [\n    800,\n    -5\n  ],\n  \"skill\": [\n    3,\n    4\n  ],\n"
      "  \"tab\": [\n    0,\n    0\n  ],\n  \"cs_scale\": 60,\n  \"skill_scale\": 105,\n"
      "  \"timers\": [\n    -7,\n    0\n  ],\n  \"timers_scale\": 140\n}";
  EXPECT_EQ(folder.text("hud-layout.json"), expected);
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 21);
}

// Only the code just before counts: the second "a" is skipped, but "a" after "b" is written again.
TEST_F(HudState, RenderLogSkipsARepeatedCodeWhateverTheMessage) {
  append_hud_render_log("a", "first");
  append_hud_render_log("a", "second");
  append_hud_render_log("b", "third");
  append_hud_render_log("a", "fourth");
  EXPECT_EQ(renderer_lines(folder), (std::vector<std::string>{"first", "third", "fourth"}));
  for (const auto& line : folder.lines("hud-debug.log")) {
    const auto blank = line.find(' ');
    // Without a blank, the iterator range below would run past the end of the line.
    ASSERT_NE(blank, std::string::npos);
    EXPECT_TRUE(std::all_of(line.begin(), line.begin() + static_cast<long>(blank), ::isdigit)) << line;
    EXPECT_EQ(line.substr(blank, 11), " renderer: ");
  }
}

TEST_F(HudState, RenderLogStartsAnOverlongFileAnew) {
  // The fixture makes only the folder above this one, and an ofstream does not create folders.
  std::filesystem::create_directories(folder.data_folder());
  {
    // The inner block closes the stream, so all 262145 bytes, one more than 256 KiB, are in the
    // file before the log call.
    std::ofstream big(folder.file("hud-debug.log"));
    big << std::string(262145, 'x');
  }
  append_hud_render_log("fresh", "first line of the new file");
  EXPECT_EQ(folder.lines("hud-debug.log").size(), 1u);
  EXPECT_EQ(renderer_lines(folder), std::vector<std::string>{"first line of the new file"});
}

Result<Json> call(const std::string& name, Json payload) {
  return testing_support::dispatch_and_wait(name, std::move(payload), {});
}

TEST_F(HudState, SwitchCommands) {
  ASSERT_TRUE(register_commands());
  auto enabled = call("native_hud_enabled", Json::object());
  ASSERT_TRUE(enabled);
  EXPECT_EQ(*enabled, Json(true));
  // The variable is read on each call, so the change shows without registering again.
  setenv("LUMENVAULT_NATIVE_HUD", "off", 1);
  EXPECT_EQ(*call("native_hud_enabled", Json::object()), Json(false));

  if (auto frame = HUD_RENDER_STATE().lock()) (*frame)->last_frame_key = "frame";
  auto forced = call("set_native_hud_force", Json{{"on", true}});
  ASSERT_TRUE(forced) << forced.error();
  EXPECT_EQ(*forced, Json(nullptr));
  EXPECT_TRUE(HUD_FORCE.load());
  EXPECT_TRUE(HUD_RENDER_STATE().lock().value()->last_frame_key.empty());

  auto missing = call("set_native_hud_force", Json::object());
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("invalid args `on` for command `set_native_hud_force`"), std::string::npos);

  // From here on the command must refuse before it touches the switch: it asks for false, and
  // HUD_FORCE is still true afterwards.
  setenv("LUMENVAULT_RELEASE_SMOKE", "1", 1);
  auto refused = call("set_native_hud_force", Json{{"on", false}});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "blocked: release smoke is read-only");
  EXPECT_TRUE(HUD_FORCE.load());
  EXPECT_TRUE(call("native_hud_enabled", Json::object())) << "reading the switch is allowed in self-test mode";
}

}  // namespace
}  // namespace lv::hud
