/*
 * Sends HUD commands with JSON text through the dispatcher and checks the answer, the global
 * stores behind them, the saved layout file and the key of the last drawn frame. Most setters
 * answer null, and a refused one must leave the stores as they were. The stores outlive a test, so
 * the fixture resets them before each one. Layout saves may still be running when a command has
 * answered, so tests wait for them before they read the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/dispatcher.h"
#include "hud/commands/hud_commands.h"
#include "hud/state/build_feed.h"
#include "hud/state/coaching_feeds.h"
#include "hud/state/hud_state.h"
#include "hud/state/layout_file.h"
#include "hud_state_reset.h"
#include "hud_test_support.h"
#include "small_file_limit.h"
#include "support/dispatch_call.h"

namespace lv::hud {
namespace {

using namespace std::chrono_literals;

Result<Json> call(const std::string& name, const std::string& payload) {
  return testing_support::dispatch_and_wait(name, Json::parse(payload), {});
}

// ASSERT leaves only this helper, so after a failed command the calling test goes on with its own
// checks.
void expect_null_answer(const std::string& name, const std::string& payload) {
  const auto answer = call(name, payload);
  ASSERT_TRUE(answer) << name << " " << payload << ": " << answer.error();
  EXPECT_EQ(*answer, Json(nullptr)) << name;
}

// These five switches are sent every time; a test adds optional keys through extra, which has to
// begin with its own comma.
std::string modules_with(const std::string& extra) {
  return R"({"modules":{"cs":true,"skill":true,"itemValue":false,"kda":true,"wardReminder":true)" + extra + "}}";
}

// Everything the HUD setters can change, to compare before and after a refusal.
struct Everything {
  // The member initialisers read the live stores, so constructing an Everything takes a picture of
  // that moment, and the defaulted comparison covers all the members. A new HUD store needs a
  // member here, or a change to it during a refusal goes unnoticed.
  HudModules modules = read_hud_modules();
  HudLayout layout = read_hud_layout();
  bool fixed = HUD_FIXED.load();
  bool force = HUD_FORCE.load();
  bool calibrate = HUD_CALIBRATE.load();
  std::vector<NativeHudBuildStep> steps = HUD_BUILD().lock().value()->steps;
  ItemUpgrades upgrades = **HUD_UPGRADES().lock();
  std::optional<std::string> route = route_step_text(0);
  std::vector<NativeHudRelicRow> relics = read_hud_relics();
  std::optional<CsBaseline> baseline = read_cs_baseline();
  bool operator==(const Everything&) const = default;
};

class HudCommands : public ::testing::Test {
 protected:
  // Registration is done once for the whole suite, while the stores are reset for each test.
  static void SetUpTestSuite() { ASSERT_TRUE(register_commands()); }
  void SetUp() override { testing::reset_hud_state(); }
  // Waits for saves still running, so that none is left when the fixture's data folder object is
  // destroyed.
  void TearDown() override { EXPECT_TRUE(wait_for_layout_saves(5s)); }

  // Puts a known text into the frame key, so that a later look shows whether a command emptied it
  // or left it alone.
  void mark_frame() {
    if (auto frame = HUD_RENDER_STATE().lock()) (*frame)->last_frame_key = "frame";
  }
  std::string frame_key() { return HUD_RENDER_STATE().lock().value()->last_frame_key; }

  testing::TempDataFolder folder;
};

TEST_F(HudCommands, ModulesStoreTheSwitchesAndTheCornerByItsExactSpelling) {
  // A missing, null or unknown corner falls back to 1, top-right. Case and spaces count, so "
  // top-left" is unknown too.
  const std::pair<std::string, int> corners[] = {
      {"", 1},
      {R"(,"benchCorner":null)", 1},
      {R"(,"benchCorner":"top-left")", 0},
      {R"(,"benchCorner":"top-right")", 1},
      {R"(,"benchCorner":"bottom-left")", 2},
      {R"(,"benchCorner":"bottom-right")", 3},
      {R"(,"benchCorner":"Bottom-Right")", 1},
      {R"(,"benchCorner":" top-left")", 1},
  };
  for (const auto& [extra, corner] : corners) {
    SCOPED_TRACE(extra);
    expect_null_answer("set_native_hud_modules", modules_with(extra));
    EXPECT_EQ(read_hud_modules().bench_corner, corner);
  }
  expect_null_answer("set_native_hud_modules", modules_with(R"(,"relics":null,"winProb":false)"));
  // Starts from the default switches and changes those that matter here, so a switch left out of
  // the payload is expected to keep its default.
  HudModules expected;
  expected.item_value = false;
  expected.win_prob = false;
  expected.ward_reminder = true;
  EXPECT_EQ(read_hud_modules(), expected) << "relics null reads as on; the ward reminder is stored as sent";
}

TEST_F(HudCommands, ARefusedModulesArgumentStoresNothing) {
  // Stores a corner other than the fallback first: if the refused call reset the modules, the
  // corner would go from 2 back to 1 and the comparison would fail.
  expect_null_answer("set_native_hud_modules", modules_with(R"(,"benchCorner":"bottom-left")"));
  const HudModules before = read_hud_modules();
  mark_frame();
  const auto refused = call("set_native_hud_modules",
                            R"({"modules":{"cs":false,"skill":false,"itemValue":false,"kda":false}})");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(),
            "invalid args `modules` for command `set_native_hud_modules`: missing field `wardReminder`");
  EXPECT_EQ(read_hud_modules(), before);
  EXPECT_EQ(frame_key(), "frame");
}

TEST_F(HudCommands, LayoutIsClampedWithTheTabPinnedAndAnsweredWithoutIt) {
  expect_null_answer("set_native_hud_layout",
                     R"({"layout":{"cs":{"dx":1200,"dy":-5,"scale":20},"skill":[7,8,70000],"tab":{"dx":30,"dy":40}}})");
  const HudLayout stored = read_hud_layout();
  // Offsets are held to 800 either way and the scale to 60 to 140: 1200 becomes 800, 20 becomes 60
  // and 70000 becomes 140. An object and an array of dx, dy, scale are read alike, and a missing
  // scale is 100.
  EXPECT_EQ(stored[LAYOUT_CS], (LayoutNudge{800, -5, 60}));
  EXPECT_EQ(stored[LAYOUT_SKILL], (LayoutNudge{7, 8, 140}));
  // The tab was sent with 30 and 40 but is stored at its defaults, and the answer below leaves it
  // out.
  EXPECT_EQ(stored[LAYOUT_TAB], LayoutNudge{});
  EXPECT_EQ(stored[LAYOUT_TIMERS], LayoutNudge{}) << "no timers reads as 0, 0, 100";
  const auto answer = call("get_native_hud_layout", "{}");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->dump(), R"({"cs":{"dx":800,"dy":-5,"scale":60},"skill":{"dx":7,"dy":8,"scale":140},)"
                            R"("timers":{"dx":0,"dy":0,"scale":100}})");
  ASSERT_TRUE(wait_for_layout_saves(5s));
  EXPECT_EQ(folder.text("hud-layout.json"), layout_file_text(stored));

  expect_null_answer("set_native_hud_layout",
                     R"({"layout":{"cs":[1,2],"skill":[3,4],"tab":[5,6],"timers":{"dx":-900,"dy":9,"scale":105}}})");
  EXPECT_EQ(read_hud_layout()[LAYOUT_TIMERS], (LayoutNudge{-800, 9, 105}));
  // A null timers entry replaces the -800 stored just before with the defaults; it does not mean
  // keep.
  expect_null_answer("set_native_hud_layout", R"({"layout":{"cs":[1,2],"skill":[3,4],"tab":[5,6],"timers":null}})");
  EXPECT_EQ(read_hud_layout()[LAYOUT_TIMERS], LayoutNudge{});
}

// A layout the file cannot take (here every write past 64 bytes fails, for root as well): the
// command answers the failure, and the layout still holds while the program runs.
TEST_F(HudCommands, ALayoutThatCannotBeSavedIsAnsweredAsAFailure) {
  // Saves begun earlier finish first, outside the size limit, so the failure below belongs to this
  // command.
  ASSERT_TRUE(wait_for_layout_saves(5s));
  const auto answer = testing::with_small_file_limit(
      [] { return call("set_native_hud_layout", R"({"layout":{"cs":[1,2],"skill":[3,4],"tab":[5,6]}})"); });
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "HUD layout not saved: File too large");
  EXPECT_EQ(read_hud_layout()[LAYOUT_CS], (LayoutNudge{1, 2, 100}));
}

TEST_F(HudCommands, EverySettingEmptiesTheFrameKey) {
  const std::pair<std::string, std::string> setters[] = {
      {"set_native_hud_modules", modules_with("")},
      {"set_native_hud_layout", R"({"layout":{"cs":[1,2],"skill":[3,4],"tab":[5,6]}})"},
      {"set_native_hud_fixed", R"({"on":false})"},
      {"set_native_hud_calibrate", R"({"on":false})"},
      {"set_native_hud_force", R"({"on":false})"},
      {"set_native_hud_relics", R"({"rows":[{"label":"Cosmic"}]})"},
  };
  for (const auto& [name, payload] : setters) {
    mark_frame();
    expect_null_answer(name, payload);
    EXPECT_EQ(frame_key(), "") << name;
  }
  // The array form and the object form give the same row, and the row with a blank label is
  // dropped. What remains equals the Cosmic row stored by the last setter above, so nothing counts
  // as changed.
  mark_frame();
  expect_null_answer("set_native_hud_relics", R"({"rows":[["Cosmic",false,false],{"label":"  "}]})");
  EXPECT_EQ(frame_key(), "frame") << "the same kept rows leave the frame key alone";
}

// Calibration and force are separate flags: switching calibration on raises both, switching it off
// lowers its own, and force needs its own command to go down.
TEST_F(HudCommands, CalibrationTurnsForceOnButNotOff) {
  expect_null_answer("set_native_hud_calibrate", R"({"on":true})");
  EXPECT_TRUE(HUD_CALIBRATE.load());
  EXPECT_TRUE(HUD_FORCE.load());
  expect_null_answer("set_native_hud_calibrate", R"({"on":false})");
  EXPECT_FALSE(HUD_CALIBRATE.load());
  EXPECT_TRUE(HUD_FORCE.load());
  expect_null_answer("set_native_hud_force", R"({"on":false})");
  EXPECT_FALSE(HUD_FORCE.load());
  expect_null_answer("set_native_hud_fixed", R"({"on":false})");
  EXPECT_FALSE(HUD_FIXED.load());
}

TEST_F(HudCommands, FeedsReachTheirStores) {
  expect_null_answer("set_native_hud_build",
                     R"({"steps":[{"name":"Boots","id":1001},[0,"none"],[3031,"Infinity Edge"]],)"
                     R"("upgrades":[{"id":1001,"into":[3006]},{"id":1036,"into":[]}],)"
                     R"("pathLabel":"  Crit\tpath ","adapted":true,"source":" client "})");
  const std::vector<std::int64_t> held = {3006};
  // Step 0 is passed over, and Boots counts as done because the held 3006 is an upgrade of 1001,
  // so the next step is 3031. The tab character inside the path label is removed, not turned into
  // a space, and the source is trimmed before it is matched.
  EXPECT_EQ(next_build_step(held), (NextBuildStep{"Infinity Edge", 3031, "Critpath", true, BuildSource::Client}));
  // Item 1036 has no upgrades and is not stored.
  EXPECT_EQ(**HUD_UPGRADES().lock(), (ItemUpgrades{{1001, {3006}}}));
  expect_null_answer("set_native_hud_build", R"({"steps":[[1001,"Boots"]],"names":null,"source":"Client"})");
  // Boots is the sole step now and still counts as done through the kept upgrades. The source is
  // matched by case, so "Client" gives none.
  EXPECT_EQ(next_build_step(held), std::nullopt) << "upgrades are kept when none are sent";
  EXPECT_EQ(HUD_BUILD().lock().value()->source, std::nullopt);

  expect_null_answer("set_native_hud_route", R"({"steps":[{"label":"Blue","estFinishSec":95},{"label":" ","estFinishSec":99}]})");
  // 95 seconds is written as 1:35, and the step with the blank label is left out.
  EXPECT_EQ(route_step_text(100), "Blue \u00B7 ~1:35");
  expect_null_answer("set_native_hud_cs_baseline", R"({"mean":5.2,"noise":-1})");
  // A negative noise is stored as infinity; a null mean, as sent next, clears the baseline.
  EXPECT_EQ(read_cs_baseline(), (CsBaseline{5.2, std::numeric_limits<double>::infinity()}));
  expect_null_answer("set_native_hud_cs_baseline", R"({"mean":null})");
  EXPECT_EQ(read_cs_baseline(), std::nullopt);
}

TEST_F(HudCommands, SelfTestModeRefusesEverySetterAndChangesNothing) {
  // Layout and relics get values of their own first, so that a setter which slipped through and
  // emptied or replaced them would show in the comparison.
  expect_null_answer("set_native_hud_layout", R"({"layout":{"cs":[10,20],"skill":[0,0],"tab":[0,0]}})");
  expect_null_answer("set_native_hud_relics", R"({"rows":[["Cosmic"]]})");
  ASSERT_TRUE(wait_for_layout_saves(5s));
  const std::string file_before = folder.text("hud-layout.json");
  // Taken after the preparing commands and before the mode is switched on; the second picture is
  // built after the refusals.
  const Everything before;
  setenv("LUMENVAULT_RELEASE_SMOKE", "1", 1);
  const std::pair<std::string, std::string> setters[] = {
      {"set_native_hud_modules", modules_with("")},
      {"set_native_hud_layout", R"({"layout":{"cs":[1,2],"skill":[3,4],"tab":[5,6]}})"},
      {"set_native_hud_fixed", R"({"on":false})"},
      {"set_native_hud_calibrate", R"({"on":true})"},
      {"set_native_hud_force", R"({"on":true})"},
      {"set_native_hud_build", R"({"steps":[[1001,"Boots"]],"upgrades":[[1001,[3006]]]})"},
      {"set_native_hud_route", R"({"steps":[["Blue",95]]})"},
      {"set_native_hud_relics", R"({"rows":[]})"},
      {"set_native_hud_cs_baseline", R"({"mean":5})"},
  };
  for (const auto& [name, payload] : setters) {
    const auto refused = call(name, payload);
    ASSERT_FALSE(refused) << name;
    EXPECT_EQ(refused.error(), "blocked: release smoke is read-only") << name;
  }
  EXPECT_EQ(Everything{}, before);
  const auto layout = call("get_native_hud_layout", "{}");
  ASSERT_TRUE(layout) << "reading the layout is allowed in self-test mode";
  EXPECT_EQ((*layout)["cs"]["dx"], 10);
  // Waits once more, so that a save started by a refused command would have reached the file
  // before it is compared.
  ASSERT_TRUE(wait_for_layout_saves(5s));
  EXPECT_EQ(folder.text("hud-layout.json"), file_before);
}

}  // namespace
}  // namespace lv::hud
