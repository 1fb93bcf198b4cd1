/*
 * Drives the calibration mouse handling of the panels: dragging, wheel scaling, saving the layout
 * and letting clicks through. Some tests move the real pointer with xdotool and pump the resulting
 * X events, others hand events straight to the window procedure. Both paths end in the shared
 * layout, the current drag window and the layout file, which the tests read back. Saves run in the
 * background, so the file is looked at only after waiting for them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <string>

#include "hud/draw/raster.h"
#include "hud/render/panel_windows.h"
#include "hud/state/hud_state.h"
#include "hud/state/layout_file.h"
#include "hud_test_support.h"
#include "platform/panel_windows.h"
#include "x11_probe.h"

namespace lv::hud {
namespace {

using platform::PanelEvent;
using platform::PanelEventKind;
using testing::TempDataFolder;
using testing::X11Probe;

class PanelMouse : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("LUMENVAULT_NATIVE_HUD_CALIBRATE");
    HUD_CALIBRATE.store(true);
    // The flags are process-wide and one case turns the fixed layout on, so each case sets both
    // again.
    HUD_FIXED.store(false);
    // Each case starts from the default layout, whatever the case before it stored.
    if (auto layout = HUD_LAYOUT().lock()) **layout = HudLayout{};
    clear_last_frame_key();
    ASSERT_TRUE(probe.ok()) << "these tests need an X display (DISPLAY)";
    system = platform::panel_window_system();
    ASSERT_NE(system, nullptr);
    // Real pointer events land only on the screen, whatever its size: they are placed from its middle.
    middle = {DisplayWidth(probe.display(), DefaultScreen(probe.display())) / 2,
              DisplayHeight(probe.display(), DefaultScreen(probe.display())) / 2};
  }
  void TearDown() override {
    // A case that failed in the middle of a drag would leave the drag active for the next one. The
    // wait for saves below has to come before the temporary folder is destroyed with the fixture.
    if (drag_window() != 0) hud_window_proc({PanelEventKind::left_release, drag_window(), {}, 0});
    destroy_all_panels();
    EXPECT_TRUE(wait_for_layout_saves(std::chrono::seconds(5)));
  }

  NativeWindow shown(PanelSlot slot, std::int32_t x, std::int32_t y) {
    const auto window = ensure_panel_window(slot);
    EXPECT_TRUE(window);
    const PanelInfo& panel_info = PANEL_TABLE[slot];
    auto buffer = PanelBuffer::make(panel_info.width, panel_info.height);
    paint_panel_backdrop(buffer.span(), panel_info.width, panel_info.height, 8, 0x00FF8C4E);
    EXPECT_TRUE(present_panel(*window, x, y, buffer.bytes, panel_info.width, panel_info.height));
    // Handles the events that showing the window caused, so later pumps see only the mouse input
    // of the test.
    system->pump_events();
    return window.value_or(0);
  }

  void move_pointer(std::int32_t x, std::int32_t y) { xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y)); }

  // A busy shared X server may refuse the connection for a moment; a refused run did nothing, so
  // it is run again.
  void xdotool(const std::string& arguments) {
    int status = -1;
    for (int attempt = 0; attempt < 50 && status != 0; ++attempt) {
      if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      status = std::system(("xdotool " + arguments + " 2>/dev/null").c_str());
    }
    ASSERT_EQ(status, 0) << arguments;
    // The pointer events are waiting in the X queue after xdotool returns. Pumping here delivers
    // them before the caller checks anything.
    system->pump_events();
  }

  // Saves run on the blocking pool: each look at the file first lets them finish.
  bool layout_file_exists() const {
    EXPECT_TRUE(wait_for_layout_saves(std::chrono::seconds(5)));
    return std::filesystem::exists(folder.file("hud-layout.json"));
  }
  void remove_layout_file() const {
    EXPECT_TRUE(wait_for_layout_saves(std::chrono::seconds(5)));
    std::filesystem::remove(folder.file("hud-layout.json"));
  }
  std::string saved_layout_text() const {
    EXPECT_TRUE(wait_for_layout_saves(std::chrono::seconds(5)));
    return folder.text("hud-layout.json");
  }

  TempDataFolder folder;
  X11Probe probe;
  platform::PanelWindowSystem* system = nullptr;
  platform::ScreenPoint middle;
};

TEST_F(PanelMouse, XdotoolDragMovesTheBenchPanelAcrossTicks) {
  const auto [x, y] = middle;
  const NativeWindow bench = shown(SLOT_BENCH, x - 100, y - 100);
  move_pointer(x, y);
  xdotool("mousedown 1");
  ASSERT_EQ(drag_window(), bench);
  for (int tick = 1; tick <= 4; ++tick) {
    move_pointer(x + 30 * tick, y + 10 * tick);
    // The render pass keeps the dragged panel hidden; the drag must survive that.
    if (tick == 2) system->hide(bench);
    EXPECT_EQ(drag_window(), bench) << "tick " << tick;
    // The nudge is counted from the press and not from the previous tick: tick 3 gives 90 and 30.
    // The scale of 100 is untouched by a drag.
    EXPECT_EQ(read_hud_layout()[LAYOUT_CS], (LayoutNudge{30 * tick, 10 * tick, 100})) << "tick " << tick;
  }
  EXPECT_FALSE(layout_file_exists()) << "nothing is saved while the drag runs";
  // Plants a non-empty key, so that finding it empty after the drop proves the drop cleared it.
  if (auto frame = HUD_RENDER_STATE().lock()) (*frame)->last_frame_key = "frame";
  xdotool("mouseup 1");
  EXPECT_EQ(drag_window(), 0u);
  const auto rect = system->window_rect(bench);
  ASSERT_TRUE(rect);
  // The window began at x - 100, y - 100 and moved by 120 and 40, which gives x + 20 and y - 60.
  EXPECT_EQ(rect->left, x + 20);
  EXPECT_EQ(rect->top, y - 60);
  EXPECT_EQ(saved_layout_text(), layout_file_text(read_hud_layout()));
  EXPECT_TRUE(HUD_RENDER_STATE().lock().value()->last_frame_key.empty());
  // The drop saves once: nothing arrives later that saves again.
  remove_layout_file();
  move_pointer(x + 100, y + 100);
  EXPECT_FALSE(layout_file_exists());
  EXPECT_EQ(read_hud_layout()[LAYOUT_CS], (LayoutNudge{120, 40, 100}));
}

TEST_F(PanelMouse, WheelOverTheSkillPanelScalesItByFive) {
  const NativeWindow skill = shown(SLOT_SKILL, middle.x, middle.y);
  move_pointer(middle.x + 50, middle.y + 20);
  xdotool("click 4");
  EXPECT_EQ(read_hud_layout()[LAYOUT_SKILL].scale, 105);
  EXPECT_TRUE(layout_file_exists());
  // Ten more notches of five from 105 would reach 155, but the scale stops at 140. The file is
  // then removed so that the next notch, which changes nothing, can be seen to write nothing.
  for (int notch = 0; notch < 10; ++notch) hud_window_proc({PanelEventKind::wheel, skill, {}, 120});
  EXPECT_EQ(read_hud_layout()[LAYOUT_SKILL].scale, 140);
  remove_layout_file();
  hud_window_proc({PanelEventKind::wheel, skill, {}, 120});
  EXPECT_FALSE(layout_file_exists()) << "no change, no write";
  hud_window_proc({PanelEventKind::wheel, skill, {}, -120});
  EXPECT_EQ(read_hud_layout()[LAYOUT_SKILL].scale, 135);
  EXPECT_TRUE(layout_file_exists());
}

TEST_F(PanelMouse, WheelOverAFixedPanelChangesNothing) {
  const NativeWindow tab = shown(SLOT_TAB, 100, 100);
  hud_window_proc({PanelEventKind::wheel, tab, {}, 120});
  EXPECT_EQ(read_hud_layout(), HudLayout{});
  EXPECT_FALSE(layout_file_exists());
}

TEST_F(PanelMouse, ADragOf900PixelsMovesTheWindowFullyButStoresAtMost800) {
  // The pointer goes from 40 to 940, so the window moves from 20 to 920. Only the stored nudge is
  // limited, to 800, and the saved file must hold the limited value.
  const NativeWindow map = shown(SLOT_MAP, 20, 200);
  hud_window_proc({PanelEventKind::left_press, map, {40, 220}, 0});
  ASSERT_EQ(drag_window(), map);
  hud_window_proc({PanelEventKind::pointer_motion, map, {940, 220}, 0});
  hud_window_proc({PanelEventKind::pointer_motion, map, {940, 220}, 0});  // no movement, no change
  hud_window_proc({PanelEventKind::left_release, map, {940, 220}, 0});
  EXPECT_EQ(drag_window(), 0u);
  EXPECT_EQ(system->window_rect(map)->left, 920);
  EXPECT_EQ(read_hud_layout()[LAYOUT_TIMERS], (LayoutNudge{800, 0, 100}));
  EXPECT_EQ(saved_layout_text(), layout_file_text(read_hud_layout()));
}

TEST_F(PanelMouse, LosingTheCaptureEndsTheDragAndSavesOnce) {
  const NativeWindow skill = shown(SLOT_SKILL, 300, 300);
  hud_window_proc({PanelEventKind::left_press, skill, {310, 310}, 0});
  hud_window_proc({PanelEventKind::pointer_motion, skill, {320, 305}, 0});
  hud_window_proc({PanelEventKind::capture_lost, skill, {320, 305}, 0});
  EXPECT_EQ(drag_window(), 0u);
  EXPECT_TRUE(layout_file_exists());
  remove_layout_file();
  // The drag already ended when the capture was lost, so this late release finds none and must not
  // save again. The stored nudge is still the motion from the press, 10 and -5.
  hud_window_proc({PanelEventKind::left_release, skill, {320, 305}, 0});
  EXPECT_FALSE(layout_file_exists());
  EXPECT_EQ(read_hud_layout()[LAYOUT_SKILL], (LayoutNudge{10, -5, 100}));
  system->release_pointer();
}

TEST_F(PanelMouse, WithTheFixedLayoutThePanelsIgnoreTheMouse) {
  // Calibration is still on from SetUp, so this shows that the fixed layout takes precedence over
  // it for both drag and wheel.
  HUD_FIXED.store(true);
  const NativeWindow bench = shown(SLOT_BENCH, 500, 500);
  hud_window_proc({PanelEventKind::left_press, bench, {510, 510}, 0});
  EXPECT_EQ(drag_window(), 0u);
  hud_window_proc({PanelEventKind::pointer_motion, bench, {600, 600}, 0});
  hud_window_proc({PanelEventKind::wheel, bench, {600, 600}, 0});
  EXPECT_EQ(read_hud_layout(), HudLayout{});
  EXPECT_EQ(system->window_rect(bench)->left, 500);
  EXPECT_FALSE(layout_file_exists());
}

// A window of another client under the panel tells where a real click lands.
TEST_F(PanelMouse, ClicksFallThroughOutsideCalibrationOnly) {
  for (const bool calibrating : {false, true}) {
    Display* other = probe.display();
    XSetWindowAttributes attributes{};
    // Keeps a window manager from moving or framing the witness, so it lies exactly under the
    // point that is clicked.
    attributes.override_redirect = True;
    attributes.event_mask = ButtonPressMask;
    const Window witness =
        XCreateWindow(other, DefaultRootWindow(other), middle.x - 50, middle.y - 50, 300, 300, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
    XMapRaised(other, witness);
    XSync(other, False);
    // The mode is set before the panel is created, and the panels are destroyed at the end of each
    // round, so that each round gets a new window made under its own mode.
    HUD_CALIBRATE.store(calibrating);
    const NativeWindow bench = shown(SLOT_BENCH, middle.x, middle.y);
    move_pointer(middle.x + 50, middle.y + 50);
    xdotool("mousedown 1");
    // The drag window has to be read between press and release, since the release ends the drag.
    const bool panel_got_it = drag_window() == bench;
    xdotool("mouseup 1");
    XSync(other, False);
    XEvent event;
    // This check does not block. The XSync before it ensures that a press meant for the witness
    // has already arrived, so a missing event means the panel took the click.
    const bool witness_got_it = XCheckWindowEvent(other, witness, ButtonPressMask, &event) != 0;
    EXPECT_EQ(panel_got_it, calibrating) << "calibrating=" << calibrating;
    EXPECT_EQ(witness_got_it, !calibrating) << "calibrating=" << calibrating;
    XDestroyWindow(other, witness);
    XSync(other, False);
    destroy_all_panels();
  }
}

}  // namespace
}  // namespace lv::hud
