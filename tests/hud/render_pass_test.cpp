// The panel render pass on real X11 windows: what it repaints, hides and presents, and where.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "hud/render/panel_windows.h"
#include "hud/render/render_pass.h"
#include "hud/state/hud_state.h"
#include "hud_state_reset.h"
#include "hud_test_support.h"
#include "platform/testing.h"
#include "recording_panels.h"
#include "x11_probe.h"

namespace lv::hud {
namespace {

using testing::RecordingPanels;

// Every panel but the relics shown, as the model places them in a 1920 x 1080 game.
HudFrame shown_frame() {
  HudFrame frame;
  frame.visible = true;
  frame.hud_scale = 0.74;
  frame.ui_scale = 1.51;
  frame.game_rect = {0, 0, 1920, 1080};
  frame.show_cs = true;
  frame.show_kda = true;
  frame.cs = 42;
  // The bench is 182 pixels wide at scale 0.74, so its right edge is at 1726 + 182 = 1908, 12
  // pixels inside the game. It is therefore presented at this x unless a test moves it.
  frame.bench_pos = {1726, 50};
  frame.skill_text = "Q";
  frame.skill_pos = {684, 813};
  frame.ward_visible = true;
  frame.ward_charges = 1;
  frame.ward_max_charges = 2;
  frame.ward_pos = {1236, 886};
  frame.tab_visible = true;
  frame.tab_rect = {0, 240, 1920, 458};
  frame.map_visible = true;
  frame.timer_rows = {ObjectiveTimerRow{300.0, "", "EJDER", "0:20", false, false, true, ObjectiveKind::Dragon}};
  frame.map_pos = {1726, 190};
  frame.buff_timers = {BuffTimer{"BARON", {"Ahri"}, 120.0, 1, false}};
  frame.buff_pos = {1776, 450};
  return frame;
}

// Bench, skill, ward pill, Tab, map and buff. Adding relic rows to shown_frame() would raise the
// number.
constexpr int SHOWN_PANELS = 6;

// Gives each test an empty HUD state, a recorder in front of the real window system and a separate
// probe that asks the X server what is on screen. Checks through `panels` show what the pass asked
// for; checks through `probe` show what came of it.
class RenderPass : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::reset_hud_state();
    ASSERT_TRUE(probe.ok()) << "these tests need an X display (DISPLAY)";
    // Fetched before the recorder is installed, so the recorder wraps the real system and not
    // itself.
    platform::PanelWindowSystem* real = platform::panel_window_system();
    ASSERT_NE(real, nullptr);
    panels = std::make_unique<RecordingPanels>(*real);
  }
  void TearDown() override {
    // The windows are closed while the recorder is still installed, so the calls go through the
    // same system that made them. Only then is it removed, and the state is cleared last for the
    // next test. This also runs when SetUp stops early, where `panels` is still null and the reset
    // does nothing.
    close_panel_windows();
    panels.reset();
    testing::reset_hud_state();
  }

  // 0 means that the slot has no window yet.
  NativeWindow window(PanelSlot slot) { return HUD_PANEL_WINDOWS()[slot].load(); }
  // The check for 0 comes first, so the X server is not asked about a window that does not exist.
  bool shown(PanelSlot slot) { return window(slot) != 0 && probe.viewable(window(slot)); }
  int presents_of(PanelSlot slot) {
    int count = 0;
    // Compares with the handle the slot holds now and counts from the last forget_calls(), refused
    // attempts included.
    for (const auto& call : panels->presents) count += call.window == window(slot) ? 1 : 0;
    return count;
  }

  testing::TempDataFolder folder;
  testing::X11Probe probe;
  std::unique_ptr<RecordingPanels> panels;
};

TEST_F(RenderPass, AnUnchangedFrameTouchesNoWindow) {
  const HudFrame frame = shown_frame();
  EXPECT_TRUE(render_hud(frame));
  EXPECT_EQ(static_cast<int>(panels->presents.size()), SHOWN_PANELS);
  for (PanelSlot slot : {SLOT_BENCH, SLOT_SKILL, SLOT_WARDPILL, SLOT_TAB, SLOT_MAP, SLOT_BUFF})
    EXPECT_TRUE(shown(slot)) << PANEL_TABLE[slot].title;
  EXPECT_EQ(window(SLOT_RELIC), 0u) << "the relics window is made only for relic rows";

  panels->forget_calls();
  // False means that nothing had to be done. The empty list below also shows that the pass did not
  // present quietly and then report no change.
  EXPECT_FALSE(render_hud(frame));
  EXPECT_TRUE(panels->presents.empty());
  EXPECT_EQ(panels->hides, 0);
}

TEST_F(RenderPass, AfterAHiddenFrameTheSameFrameIsPresentedInFull) {
  const HudFrame frame = shown_frame();
  ASSERT_TRUE(render_hud(frame));
  // A hidden frame gives false even though it has just taken the panels off the screen. It must
  // also drop what was remembered of each panel, or the equal frame that follows would look
  // unchanged and leave them hidden.
  EXPECT_FALSE(render_hud(HudFrame{}));
  for (PanelSlot slot : {SLOT_BENCH, SLOT_SKILL, SLOT_TAB}) EXPECT_FALSE(shown(slot));
  panels->forget_calls();
  EXPECT_TRUE(render_hud(frame));
  EXPECT_EQ(static_cast<int>(panels->presents.size()), SHOWN_PANELS);
}

// The ward pill's own inputs count too: a pill that moves is repainted, and nothing else.
TEST_F(RenderPass, OnlyTheChangedPanelIsRepainted) {
  const struct {
    const char* name;
    // Plain function pointers are enough because the lambdas capture nothing.
    void (*change)(HudFrame&);
    PanelSlot repainted;
  } cases[] = {
      {"gold board", [](HudFrame& f) { f.tab_left_gold = 25000; }, SLOT_TAB},
      {"ward pill", [](HudFrame& f) { f.ward_pos.x += 4; }, SLOT_WARDPILL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HudFrame frame = shown_frame();
    // The second case starts with the windows the first one left. The gold board differs from
    // shown_frame() by then, so this pass has something to repaint and returns true.
    ASSERT_TRUE(render_hud(frame));
    panels->forget_calls();
    c.change(frame);
    EXPECT_TRUE(render_hud(frame));
    // Exactly one present, so the change did not spread to panels whose own inputs stayed the
    // same.
    ASSERT_EQ(panels->presents.size(), 1u);
    EXPECT_EQ(panels->presents[0].window, window(c.repainted));
  }
}

TEST_F(RenderPass, TheBenchHidesBelowXMinus999) {
  struct Case {
    std::int32_t x;
    bool shown;
  };
  // The two sides of the limit, then a far value. The first case meets a bench that was not shown
  // before, the last one a bench that is on screen and has to be hidden.
  for (const Case c : {Case{-1000, false}, Case{-999, true}, Case{-10000, false}}) {
    SCOPED_TRACE(c.x);
    HudFrame frame = shown_frame();
    frame.bench_pos.x = c.x;
    frame.game_rect = {};  // nothing keeps the bench on screen
    ASSERT_TRUE(render_hud(frame));
    // At x = -999 the bench lies wholly left of the screen, yet X still calls a mapped window
    // viewable. The check is about hiding, not about being seen.
    EXPECT_EQ(shown(SLOT_BENCH), c.shown);
  }
}

TEST_F(RenderPass, APanelWiderThanTheGameSitsAtItsLeftEdge) {
  HudFrame frame = shown_frame();
  // Makes the bench 300 pixels wide, as its width at scale 1 is 246.
  frame.hud_scale = 300.0 / 246.0;
  frame.game_rect = {100, 0, 200, 1080};
  frame.bench_pos = {150, 60};
  ASSERT_TRUE(render_hud(frame));
  const auto* call = panels->last_present_of(window(SLOT_BENCH));
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->width, 300);
  // Keeping the right edge inside would ask for 100 + 200 - 300 = 0, which is left of the game.
  // The left edge wins, so x is 100.
  EXPECT_EQ(call->x, 100);
  EXPECT_EQ(call->y, 60);
}

TEST_F(RenderPass, AFixedLayoutIgnoresTheStoredNudges) {
  HudLayout layout;
  layout[LAYOUT_CS] = {30, -20, 100};
  layout[LAYOUT_SKILL] = {-5, 7, 100};
  // Written straight into the shared layout, which is not part of the frame. The pass has to read
  // it there.
  if (auto stored = HUD_LAYOUT().lock()) **stored = layout;
  const HudFrame frame = shown_frame();

  HUD_FIXED.store(true);
  ASSERT_TRUE(render_hud(frame));
  EXPECT_EQ(panels->last_present_of(window(SLOT_BENCH))->x, 1726);
  EXPECT_EQ(panels->last_present_of(window(SLOT_SKILL))->y, 813);

  // The frame is the same as before and only this switch changes. The two presents expected below
  // mean that the final position of a panel counts as an input, not just the frame's content.
  HUD_FIXED.store(false);
  panels->forget_calls();
  ASSERT_TRUE(render_hud(frame));
  EXPECT_EQ(panels->presents.size(), 2u) << "only the nudged panels move";
  const auto* bench = panels->last_present_of(window(SLOT_BENCH));
  ASSERT_NE(bench, nullptr);
  // 1726 + 30 = 1756 would put the right edge at 1938, so x is pulled back to 1920 - 182 = 1738.
  // The skill panel has room and simply moves by its nudge, from 684 to 679 and from 813 to 820.
  EXPECT_EQ(bench->x, 1726 - (1726 + 182 - 1920)) << "moved right, then kept inside the game";
  EXPECT_EQ(bench->y, 30);
  const auto* skill = panels->last_present_of(window(SLOT_SKILL));
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->x, 679);
  EXPECT_EQ(skill->y, 820);
}

TEST_F(RenderPass, ARefusedPresentIsReportedAndRepaintedNextFrame) {
  const HudFrame frame = shown_frame();
  // Makes the windows, because a refusal needs a handle. The hidden frame after it forces every
  // panel to be presented again in the pass under test.
  ASSERT_TRUE(render_hud(HudFrame{shown_frame()}));
  ASSERT_FALSE(render_hud(HudFrame{}));
  panels->refuse_present.insert(window(SLOT_SKILL));
  panels->forget_calls();
  ::testing::internal::CaptureStderr();
  // Still true, since the other five panels were presented.
  EXPECT_TRUE(render_hud(frame));
  const std::string errors = ::testing::internal::GetCapturedStderr();
  // The first and last place found are the same, so the message is not repeated. That also holds
  // when it is missing altogether, which is why the next line is needed.
  EXPECT_EQ(errors.find("[native_hud] skill present failed\n"), errors.rfind("[native_hud] skill present failed\n"));
  EXPECT_NE(errors.find("[native_hud] skill present failed\n"), std::string::npos);
  EXPECT_EQ(errors.find("benchmark present failed"), std::string::npos);
  for (PanelSlot slot : {SLOT_BENCH, SLOT_WARDPILL, SLOT_TAB, SLOT_MAP, SLOT_BUFF}) EXPECT_TRUE(shown(slot));

  panels->refuse_present.clear();
  panels->forget_calls();
  EXPECT_TRUE(render_hud(frame)) << "the frame key was not kept";
  ASSERT_EQ(panels->presents.size(), 1u);
  EXPECT_EQ(panels->presents[0].window, window(SLOT_SKILL));
  EXPECT_TRUE(shown(SLOT_SKILL));
  // Once the retry has succeeded the panel is remembered like the rest, and the pass goes quiet
  // again.
  EXPECT_FALSE(render_hud(frame));
}

TEST_F(RenderPass, AFullPassWaitsForTheServerOnce) {
  ASSERT_TRUE(render_hud(shown_frame()));
  ASSERT_FALSE(render_hud(HudFrame{}));
  panels->forget_calls();
  // Read after the windows have been made and hidden, so the difference covers only a pass that
  // presents to existing windows. Six presents may cost one wait together; a reply awaited per
  // present would give six or more.
  const std::uint64_t before = platform::testing::x11_panel_round_trips();
  ASSERT_TRUE(render_hud(shown_frame()));
  EXPECT_EQ(panels->presents.size(), static_cast<std::size_t>(SHOWN_PANELS));
  EXPECT_EQ(platform::testing::x11_panel_round_trips() - before, 1u);
  for (PanelSlot slot : {SLOT_BENCH, SLOT_SKILL, SLOT_WARDPILL, SLOT_TAB, SLOT_MAP, SLOT_BUFF}) EXPECT_TRUE(shown(slot));
}

TEST_F(RenderPass, AFailureReportedAtThePassEndNamesItsPanel) {
  const HudFrame frame = shown_frame();
  ASSERT_TRUE(render_hud(HudFrame{shown_frame()}));
  ASSERT_FALSE(render_hud(HudFrame{}));
  // Here the present itself succeeds and the failure comes with the end of the batch, so the pass
  // must match the returned handle to its panel and forget what it had just remembered.
  panels->refuse_at_batch_end.insert(window(SLOT_MAP));
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(render_hud(frame));
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("[native_hud] map present failed\n"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("skill present failed"), std::string::npos);
  const testing::PresentCall* map = panels->last_present_of(window(SLOT_MAP));
  ASSERT_NE(map, nullptr);
  const std::vector<std::string> lines = testing::renderer_lines(folder);
  // The expected line is built from the recorded call, so the position and size in the log must be
  // those of the failed present. The 8 is the code the recorder puts into the error.
  EXPECT_NE(std::ranges::find(lines, "UpdateLayeredWindow başarısız · error=8 · pos=" + std::to_string(map->x) + "," +
                                         std::to_string(map->y) + " · size=" + std::to_string(map->width) + "x" +
                                         std::to_string(map->height)),
            lines.end());

  panels->refuse_at_batch_end.clear();
  panels->forget_calls();
  EXPECT_TRUE(render_hud(frame)) << "the frame key was not kept";
  // Only the map lost its remembered state; the five others are not presented again.
  ASSERT_EQ(panels->presents.size(), 1u);
  EXPECT_EQ(panels->presents[0].window, window(SLOT_MAP));
}

TEST_F(RenderPass, ARefusedWindowIsTriedAgainNextFrame) {
  panels->refuse_create.insert("Lumenvault Tab");
  const HudFrame frame = shown_frame();
  EXPECT_TRUE(render_hud(frame));
  // The slot stays at 0, which lets the next pass try to create the window again. The failure does
  // not stop the other panels.
  EXPECT_EQ(window(SLOT_TAB), 0u);
  EXPECT_TRUE(shown(SLOT_BENCH));
  EXPECT_EQ(testing::renderer_lines(folder).front(), "CreateWindowExW başarısız · panel=Lumenvault Tab · error=1400");

  panels->refuse_create.clear();
  panels->forget_calls();
  EXPECT_TRUE(render_hud(frame));
  ASSERT_EQ(panels->presents.size(), 1u);
  EXPECT_TRUE(shown(SLOT_TAB));
}

TEST_F(RenderPass, AWardPillWithoutChargesIsTriedEveryPass) {
  HudFrame frame = shown_frame();
  // The pill is still marked visible but has no number to show, so there is nothing to present.
  // The pass returns true each time because it cannot count the frame as finished.
  frame.ward_charges.reset();
  for (int pass = 0; pass < 3; ++pass) {
    panels->forget_calls();
    EXPECT_TRUE(render_hud(frame)) << pass;
    EXPECT_EQ(presents_of(SLOT_WARDPILL), 0);
  }
  EXPECT_FALSE(shown(SLOT_WARDPILL));
  frame.ward_charges = 2;
  EXPECT_TRUE(render_hud(frame));
  EXPECT_TRUE(shown(SLOT_WARDPILL));
  // With the charges known the pill is presented, the frame is complete, and an equal frame gives
  // false again.
  EXPECT_FALSE(render_hud(frame));
}

TEST_F(RenderPass, RelicRowsShowAndHideTheRelicPanel) {
  HudFrame frame = shown_frame();
  ASSERT_TRUE(render_hud(frame));
  frame.relic_rows = {{"Anvil", false, true}, {"Augment", true, false}};
  frame.relic_pos = {1726, 300};
  EXPECT_TRUE(render_hud(frame)) << "the relic rows are part of the frame key";
  ASSERT_NE(window(SLOT_RELIC), 0u);
  EXPECT_EQ(probe.title(window(SLOT_RELIC)), "Lumenvault Relics");
  EXPECT_TRUE(shown(SLOT_RELIC));
  const auto* call = panels->last_present_of(window(SLOT_RELIC));
  ASSERT_NE(call, nullptr);
  // Two headings and two rows at the lowest scale.
  EXPECT_EQ(call->height, std::lround(0.74 * (38 + 22 * 2 + 24 * 2)));
  // Alternating groups: a heading before each row, as drawn.
  frame.relic_rows = {{"Anvil", false, true}, {"Augment", true, false}, {"Anvil 2", false, false}};
  EXPECT_TRUE(render_hud(frame));
  EXPECT_EQ(panels->last_present_of(window(SLOT_RELIC))->height, std::lround(0.74 * (38 + 22 * 3 + 24 * 3)));
  frame.relic_rows.clear();
  EXPECT_TRUE(render_hud(frame));
  // With no rows left the panel is hidden, and that pass still returned true.
  EXPECT_FALSE(shown(SLOT_RELIC));
}

TEST_F(RenderPass, ScalesThatAreNotNumbersTakeTheirLowerBound) {
  HudFrame frame = shown_frame();
  frame.hud_scale = std::nan("");
  // Infinity takes the lower bound as well, where a plain clamp would give the upper one. NaN
  // needs its own handling because every ordering comparison with it is false, so std::clamp would
  // hand it back.
  frame.ui_scale = HUGE_VAL;
  ASSERT_TRUE(render_hud(frame));
  // 246 * 0.74 = 182.04, the same width as in shown_frame().
  EXPECT_EQ(panels->last_present_of(window(SLOT_BENCH))->width, 182);
  EXPECT_EQ(panels->last_present_of(window(SLOT_SKILL))->width, 158);
  EXPECT_EQ(panels->last_present_of(window(SLOT_WARDPILL))->width, 48);
}

TEST_F(RenderPass, AScoreboardTooLargeForAnyBufferIsSkipped) {
  HudFrame frame = shown_frame();
  frame.tab_rect = {0, 0, 100000, 400};
  // The Tab is left out whole and the other panels are still presented, so one impossible
  // rectangle does not cost the rest of the HUD.
  EXPECT_TRUE(render_hud(frame));
  EXPECT_FALSE(shown(SLOT_TAB));
  EXPECT_TRUE(shown(SLOT_BENCH));
  EXPECT_TRUE(render_hud(frame)) << "not all presented: the next pass tries again";
}

}  // namespace
}  // namespace lv::hud
