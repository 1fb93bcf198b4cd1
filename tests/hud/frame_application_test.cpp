// What the main thread does with each frame: the ALT hot key, the render pass and the timing log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

#include "hud/render/frame_application.h"
#include "hud/render/panel_windows.h"
#include "hud/state/hud_state.h"
#include "hud_state_reset.h"
#include "hud_test_support.h"
#include "platform/key_state.h"
#include "recording_panels.h"
#include "x11_probe.h"

namespace lv::hud {
namespace {

using testing::RecordingPanels;

// The skill text is set and the tab is visible, so those panels take part. Repeated calls give
// equal frames, so a repaint after the first one points to a change the test made itself.
HudFrame shown_frame() {
  HudFrame frame;
  frame.visible = true;
  frame.hud_scale = 0.74;
  frame.ui_scale = 1.51;
  frame.game_rect = {0, 0, 1920, 1080};
  frame.show_cs = true;
  frame.bench_pos = {1726, 50};
  frame.skill_text = "W";
  frame.skill_pos = {684, 813};
  frame.tab_visible = true;
  frame.tab_rect = {0, 240, 1920, 458};
  return frame;
}

class FrameApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::reset_hud_state();
    // The environment and the frame counter outlive a test within one process, so both are put
    // back before the frame code runs.
    unsetenv("LUMENVAULT_HUD_PERF");
    unsetenv("LUMENVAULT_NATIVE_HUD_CALIBRATE");
    HUD_PERF_FRAME.store(0);
    ASSERT_TRUE(probe.ok()) << "these tests need an X display (DISPLAY)";
    platform::PanelWindowSystem* real = platform::panel_window_system();
    ASSERT_NE(real, nullptr);
    panels = std::make_unique<RecordingPanels>(*real);
    // The probe reads alt_down on each query for the Alt key, so a test presses the key by setting
    // the field. It captures this fixture, so TearDown takes it out before the fixture is
    // destroyed.
    platform::testing::set_key_state([this](std::uint32_t key) { return key == VK_MENU && alt_down; });
  }
  void TearDown() override {
    platform::testing::set_key_state(nullptr);
    unsetenv("LUMENVAULT_HUD_PERF");
    close_panel_windows();
    panels.reset();
    testing::reset_hud_state();
  }

  bool click_through(PanelSlot slot) {
    const NativeWindow window = HUD_PANEL_WINDOWS()[slot].load();
    return (panels->extended_style(window) & platform::WS_EX_TRANSPARENT) != 0;
  }
  std::filesystem::path perf_file() const {
    return folder.data_folder() / "logs" / ("hud-perf-" + std::to_string(perf_day_number()) + ".jsonl");
  }
  // A missing file gives an empty list, not an error.
  std::vector<std::string> perf_lines() const {
    std::ifstream in(perf_file());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  bool alt_down = false;
  testing::TempDataFolder folder;
  testing::X11Probe probe;
  std::unique_ptr<RecordingPanels> panels;
};

// Each change of the key restyles bench, skill and map once; a held key restyles nothing.
TEST_F(FrameApplication, AltTurnsCalibrationOnWhileHeld) {
  // This first frame, with Alt up, opens the windows, so the restyles counted in the steps below
  // come from the key alone.
  apply_hud_frame(shown_frame());
  ASSERT_TRUE(click_through(SLOT_BENCH));
  const struct {
    bool alt;
    int restyles;
    bool click_through;
  } steps[] = {{true, 3, false}, {true, 0, false}, {false, 3, true}, {false, 0, true}};
  for (const auto& step : steps) {
    alt_down = step.alt;
    panels->forget_calls();
    apply_hud_frame(shown_frame());
    EXPECT_EQ(panels->restyles, step.restyles) << step.alt;
    EXPECT_EQ(HUD_ALT_HELD.load(), step.alt);
    for (PanelSlot slot : {SLOT_BENCH, SLOT_SKILL, SLOT_MAP}) EXPECT_EQ(click_through(slot), step.click_through);
    EXPECT_TRUE(click_through(SLOT_TAB)) << "the gold board never takes the mouse";
  }
}

TEST_F(FrameApplication, AHiddenFrameClearsAHeldAlt) {
  alt_down = true;
  apply_hud_frame(shown_frame());
  ASSERT_TRUE(HUD_ALT_HELD.load());
  ASSERT_FALSE(click_through(SLOT_BENCH));
  panels->forget_calls();
  // alt_down is still true here: a frame that is not visible is enough to clear the held state and
  // to make the three panels click-through again.
  apply_hud_frame(HudFrame{});
  EXPECT_FALSE(HUD_ALT_HELD.load());
  EXPECT_EQ(panels->restyles, 3);
  for (PanelSlot slot : {SLOT_BENCH, SLOT_SKILL, SLOT_MAP}) EXPECT_TRUE(click_through(slot));
}

TEST_F(FrameApplication, OnlyTrimmedOneOnOrTrueSwitchTimingOn) {
  const struct {
    const char* value;
    bool writes;
  } cases[] = {{" on ", true}, {"1", true}, {"true", true}, {"ON", false}, {"yes", false}, {"2", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.value + "'");
    std::filesystem::remove_all(folder.data_folder() / "logs");
    // Frame 0 is one that gets logged, so the counter goes back to 0 for each value. If an earlier
    // value left it at 1, the next one would write nothing; a log folder left behind would count
    // as written.
    HUD_PERF_FRAME.store(0);
    setenv("LUMENVAULT_HUD_PERF", c.value, 1);
    apply_hud_frame(shown_frame());
    EXPECT_EQ(std::filesystem::exists(perf_file()), c.writes);
    // The counter moves only while timing is on.
    EXPECT_EQ(HUD_PERF_FRAME.load(), c.writes ? 1u : 0u);
  }
}

TEST_F(FrameApplication, EveryFiftiethTimedFrameIsLogged) {
  setenv("LUMENVAULT_HUD_PERF", "1", 1);
  HudFrame hidden_skill = shown_frame();
  hidden_skill.skill_text.reset();
  hidden_skill.tab_visible = false;
  // Frames 0, 50 and 100 of these 101 are logged. Frame 0 is the first paint and frame 50 differs
  // from the one before it, so both repaint; frame 100 equals frame 99 and does not. The counter
  // ends at 101, the number of the next frame.
  for (int frame = 0; frame <= 100; ++frame) apply_hud_frame(frame == 50 ? hidden_skill : shown_frame());
  const std::vector<std::string> lines = perf_lines();
  ASSERT_EQ(lines.size(), 3u);
  const std::regex shapes[] = {
      std::regex(R"(\{"frame":0,"paint_us":\d+,"repainted":true,"tab":true,"skill":true\})"),
      std::regex(R"(\{"frame":50,"paint_us":\d+,"repainted":true,"tab":false,"skill":false\})"),
      std::regex(R"(\{"frame":100,"paint_us":\d+,"repainted":false,"tab":true,"skill":true\})"),
  };
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(std::regex_match(lines[i], shapes[i])) << lines[i];
  EXPECT_EQ(HUD_PERF_FRAME.load(), 101u);
}

TEST_F(FrameApplication, AnUnwritableLogsFolderStillDraws) {
  setenv("LUMENVAULT_HUD_PERF", "1", 1);
  std::filesystem::create_directories(folder.data_folder());
  // A plain file named logs stands in the way of the folder. The temporary stream closes at the
  // end of the statement, so the file is complete before the frame is applied.
  std::ofstream(folder.data_folder() / "logs") << "a file where the folder should be";
  ::testing::internal::CaptureStderr();
  apply_hud_frame(shown_frame());
  // The lost log line is not reported on stderr either, and the panels are presented as usual.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(panels->presents.size(), 3u);
  EXPECT_TRUE(probe.viewable(HUD_PANEL_WINDOWS()[SLOT_BENCH].load()));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.data_folder() / "logs"));
}

}  // namespace
}  // namespace lv::hud
