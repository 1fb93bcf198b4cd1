/*
 * Drives the HUD panel windows on a real X display and checks them from outside, through the
 * probe's own connection to the server. A case usually asks for a slot's window, paints a buffer,
 * presents it, and then reads back geometry, map state, pixels or input shape. Window handles,
 * content keys, the last frame key and the calibration flag are process-wide, so the fixture
 * resets the flag before each case and closes the panels after it. Log text is compared as a whole
 * list, which makes an extra line fail a case as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "hud/draw/raster.h"
#include "hud/render/panel_windows.h"
#include "hud/state/hud_state.h"
#include "hud_test_support.h"
#include "platform/panel_windows.h"
#include "platform/testing.h"
#include "x11_probe.h"

namespace lv::hud {
namespace {

using testing::renderer_lines;
using testing::TempDataFolder;
using testing::X11Probe;

class PanelWindows : public ::testing::Test {
 protected:
  // Calibration can be switched on by the environment variable or by the flag, so both are
  // cleared; otherwise panels could start out taking the mouse. A failed ASSERT here skips the
  // test body, while TearDown still runs.
  void SetUp() override {
    unsetenv("LUMENVAULT_NATIVE_HUD_CALIBRATE");
    HUD_CALIBRATE.store(false);
    HUD_FIXED.store(true);
    ASSERT_TRUE(probe.ok()) << "these tests need an X display (DISPLAY)";
    ASSERT_NE(platform::panel_window_system(), nullptr);
  }
  // The close step also forgets the content keys, so no case sees a key an earlier one stored.
  void TearDown() override { close_panel_windows(); }

  // A failed creation is recorded but does not stop the case: the caller gets 0, the value an
  // empty slot also holds, instead of reading an empty optional.
  NativeWindow ensure(PanelSlot slot) {
    auto window = ensure_panel_window(slot);
    EXPECT_TRUE(window.has_value());
    return window.value_or(0);
  }

  // The backdrop with a disc at its centre, (60, 32) for a 120x64 buffer, gives content that
  // varies from place to place, so a shifted or wrongly strided copy shows up in a pixel
  // comparison.
  static PanelBuffer painted(std::int32_t width, std::int32_t height) {
    auto buffer = PanelBuffer::make(width, height);
    paint_panel_backdrop(buffer.span(), width, height, 8, 0x00FF8C4E);
    fill_disc(buffer.span(), width, width / 2, height / 2, 6, 0x40E0FF, 255);
    return buffer;
  }

  // GoogleTest builds a new fixture object for each case, so the renderer log read from this
  // folder starts out empty every time.
  TempDataFolder folder;
  X11Probe probe;
};

TEST_F(PanelWindows, SevenWindowsAreCreatedHiddenWithTheirTitlesAndSizes) {
  for (std::size_t slot = 0; slot < PANEL_TABLE.size(); ++slot) {
    const PanelInfo& panel_info = PANEL_TABLE[slot];
    // The table index is cast straight to PanelSlot, so the order of PANEL_TABLE and the enum
    // values must stay in step.
    const NativeWindow window = ensure(static_cast<PanelSlot>(slot));
    EXPECT_EQ(HUD_PANEL_WINDOWS()[slot].load(), window);
    const auto attributes = probe.attributes(window);
    // Fatal, because the optional is dereferenced on the following lines.
    ASSERT_TRUE(attributes) << panel_info.title;
    EXPECT_EQ(attributes->map_state, IsUnmapped) << panel_info.title;
    EXPECT_EQ(attributes->width, panel_info.width) << panel_info.title;
    EXPECT_EQ(attributes->height, panel_info.height) << panel_info.title;
    // Per-pixel transparency on X needs a 32-bit visual; a 24-bit one has no room for alpha.
    // Override-redirect keeps the window manager from placing or decorating the panel.
    EXPECT_EQ(attributes->depth, 32) << panel_info.title;
    EXPECT_TRUE(attributes->override_redirect) << panel_info.title;
    EXPECT_EQ(probe.title(window), panel_info.title);
  }
}

TEST_F(PanelWindows, ALiveWindowIsAnsweredAgain) {
  const NativeWindow first = ensure(SLOT_SKILL);
  EXPECT_EQ(ensure(SLOT_SKILL), first);
  // Only a recreation is logged, so silence shows that the second call found the stored window
  // alive.
  EXPECT_TRUE(renderer_lines(folder).empty());
}

TEST_F(PanelWindows, ADeadWindowIsRecreatedAndLoggedOnce) {
  const NativeWindow first = ensure(SLOT_BENCH);
  // Destroying it from the probe's connection leaves the stored handle stale. The XSync makes the
  // server carry this out before the next ensure tests the handle.
  XDestroyWindow(probe.display(), static_cast<Window>(first));
  XSync(probe.display(), False);
  const NativeWindow second = ensure(SLOT_BENCH);
  EXPECT_NE(second, first);
  EXPECT_EQ(HUD_PANEL_WINDOWS()[SLOT_BENCH].load(), second);
  EXPECT_EQ(probe.title(second), "Lumenvault HUD");
  EXPECT_EQ(renderer_lines(folder),
            std::vector<std::string>{"geçersiz HWND yeniden yaratılıyor · panel=Lumenvault HUD"});
}

TEST_F(PanelWindows, PresentShowsTheBufferUnchangedAtItsPosition) {
  const NativeWindow window = ensure(SLOT_MAP);
  const auto buffer = painted(120, 64);
  // Presenting maps the window as well as filling it; until now it was created but hidden.
  ASSERT_TRUE(present_panel(window, 37, 41, buffer.bytes, 120, 64));
  const auto attributes = probe.attributes(window);
  ASSERT_TRUE(attributes);
  EXPECT_EQ(attributes->map_state, IsViewable);
  EXPECT_EQ(attributes->x, 37);
  EXPECT_EQ(attributes->y, 41);
  EXPECT_EQ(attributes->width, 120);
  EXPECT_EQ(attributes->height, 64);
  const auto shown = probe.pixels(window, 120, 64);
  // The loop reads four buffer bytes per returned pixel, so the count must be exactly 7680 before
  // it starts.
  ASSERT_EQ(shown.size(), 120u * 64u);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Bytes lie in the order blue, green, red, alpha and are packed as 0xAARRGGBB: 10 20 30 FF in
    // hex becomes 0xFF302010.
    const std::uint8_t* bgra = &buffer.bytes[i * 4];
    const std::uint32_t expected = static_cast<std::uint32_t>(bgra[3]) << 24 | static_cast<std::uint32_t>(bgra[2]) << 16 |
                                   static_cast<std::uint32_t>(bgra[1]) << 8 | bgra[0];
    // Mismatches are counted so that a bad copy gives one failure, not up to 7680.
    differing += shown[i] != expected;
  }
  EXPECT_EQ(differing, 0u);
  // A later present moves and resizes it.
  const auto smaller = painted(50, 20);
  // The negative x must arrive unclamped: panels may hang over the screen's edge.
  ASSERT_TRUE(present_panel(window, -10, 500, smaller.bytes, 50, 20));
  const auto moved = probe.attributes(window);
  EXPECT_EQ(moved->x, -10);
  EXPECT_EQ(moved->y, 500);
  EXPECT_EQ(moved->width, 50);
}

TEST_F(PanelWindows, PanelsAreClickThroughOutsideCalibration) {
  for (std::size_t slot = 0; slot < PANEL_TABLE.size(); ++slot) {
    const NativeWindow window = ensure(static_cast<PanelSlot>(slot));
    // An empty input region makes the server pass mouse events to whatever lies below. The style
    // kept by the window system is checked too, since the two must agree.
    EXPECT_TRUE(probe.input_rectangles(window).empty()) << PANEL_TABLE[slot].title;
    EXPECT_EQ(platform::panel_window_system()->extended_style(window), PANEL_STYLE_CLICK_THROUGH);
  }
}

TEST_F(PanelWindows, CalibrationGivesOnlyTheMovablePanelsTheMouse) {
  // Every window is made before the switch, so what is tested is a change to live windows and not
  // the style chosen at creation.
  for (std::size_t slot = 0; slot < PANEL_TABLE.size(); ++slot) ensure(static_cast<PanelSlot>(slot));
  auto& system = *platform::panel_window_system();
  HUD_CALIBRATE.store(true);
  // Setting the flag alone is not relied on to change existing windows; this call carries the new
  // mode over to them.
  apply_calibration_mode();
  for (std::size_t slot = 0; slot < PANEL_TABLE.size(); ++slot) {
    const NativeWindow window = HUD_PANEL_WINDOWS()[slot].load();
    const auto rectangles = probe.input_rectangles(window);
    if (PANEL_TABLE[slot].movable) {
      EXPECT_EQ(system.extended_style(window), PANEL_STYLE_MOUSE) << PANEL_TABLE[slot].title;
      // Fatal, because the first rectangle is read next. One rectangle covering the full panel
      // means that no part of it lets clicks through.
      ASSERT_EQ(rectangles.size(), 1u) << PANEL_TABLE[slot].title;
      EXPECT_EQ(rectangles[0].x, 0);
      EXPECT_EQ(rectangles[0].y, 0);
      EXPECT_EQ(rectangles[0].width, PANEL_TABLE[slot].width);
      EXPECT_EQ(rectangles[0].height, PANEL_TABLE[slot].height);
    } else {
      EXPECT_EQ(system.extended_style(window), PANEL_STYLE_CLICK_THROUGH) << PANEL_TABLE[slot].title;
      EXPECT_TRUE(rectangles.empty()) << PANEL_TABLE[slot].title;
    }
  }
  HUD_CALIBRATE.store(false);
  apply_calibration_mode();
  for (std::size_t slot = 0; slot < PANEL_TABLE.size(); ++slot)
    EXPECT_TRUE(probe.input_rectangles(HUD_PANEL_WINDOWS()[slot].load()).empty()) << PANEL_TABLE[slot].title;
}

TEST_F(PanelWindows, MovablePanelMadeWhileCalibratingTakesTheMouseAtOnce) {
  // The flag stays false, so the variable alone turns calibration on here. The blanks and the
  // capital letter show that its value is trimmed and compared without regard to case.
  setenv("LUMENVAULT_NATIVE_HUD_CALIBRATE", " Yes ", 1);
  const NativeWindow skill = ensure(SLOT_SKILL);
  const NativeWindow tab = ensure(SLOT_TAB);
  unsetenv("LUMENVAULT_NATIVE_HUD_CALIBRATE");
  auto& system = *platform::panel_window_system();
  EXPECT_EQ(system.extended_style(skill), PANEL_STYLE_MOUSE);
  EXPECT_EQ(probe.input_rectangles(skill).size(), 1u);
  EXPECT_EQ(system.extended_style(tab), PANEL_STYLE_CLICK_THROUGH);
  // The relics window keeps the style it was made with.
  const NativeWindow relic = ensure(SLOT_RELIC);
  system.set_extended_style(relic, PANEL_STYLE_MOUSE);
  // With the variable gone and the flag false, this call sees calibration off. The skill panel
  // returns to click-through, while the style set by hand on the relics panel survives, which
  // shows that the call passes it over.
  apply_calibration_mode();
  EXPECT_EQ(system.extended_style(relic), PANEL_STYLE_MOUSE);
  EXPECT_EQ(system.extended_style(skill), PANEL_STYLE_CLICK_THROUGH);
}

TEST_F(PanelWindows, HideAllPanelsUnmapsEveryWindowAndForgetsKeys) {
  for (std::size_t slot = 0; slot < PANEL_TABLE.size(); ++slot) {
    const NativeWindow window = ensure(static_cast<PanelSlot>(slot));
    const auto buffer = painted(PANEL_TABLE[slot].width, PANEL_TABLE[slot].height);
    ASSERT_TRUE(present_panel(window, static_cast<std::int32_t>(slot) * 40, 30, buffer.bytes,
                              PANEL_TABLE[slot].width, PANEL_TABLE[slot].height));
    EXPECT_TRUE(probe.viewable(window));
    // Asking also stores the key. The same question after hiding would answer false if the key
    // were still there, so the second true proves that it was dropped.
    EXPECT_TRUE(panel_key_changed(PANEL_TABLE[slot].key, "content"));
  }
  // The guard lives only as long as the if statement, so the lock is free again when
  // hide_all_panels clears this same key.
  if (auto state = HUD_RENDER_STATE().lock()) (*state)->last_frame_key = "frame";
  hide_all_panels();
  for (std::size_t slot = 0; slot < PANEL_TABLE.size(); ++slot) {
    const NativeWindow window = HUD_PANEL_WINDOWS()[slot].load();
    EXPECT_NE(window, 0u) << "windows stay in their slots";
    EXPECT_EQ(probe.attributes(window)->map_state, IsUnmapped) << PANEL_TABLE[slot].title;
    EXPECT_TRUE(panel_key_changed(PANEL_TABLE[slot].key, "content"));
  }
  auto state = HUD_RENDER_STATE().lock();
  ASSERT_TRUE(state);
  EXPECT_TRUE((*state)->last_frame_key.empty());
}

TEST_F(PanelWindows, PresentOkIsLoggedOncePerShownPeriod) {
  const NativeWindow window = ensure(SLOT_BUFF);
  const auto transparent = PanelBuffer::make(196, 100);
  // Ten presents in a row must give a single log line; hiding then ends the period, and the next
  // present logs again.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(present_panel(window, 5, 6, transparent.bytes, 196, 100));
  EXPECT_TRUE(probe.viewable(window)) << "a fully transparent buffer still shows its window";
  hide_all_panels();
  const auto buffer = painted(20, 10);
  ASSERT_TRUE(present_panel(window, -3, 7, buffer.bytes, 20, 10));
  ASSERT_TRUE(present_panel(window, -3, 7, buffer.bytes, 20, 10));
  // The count depends on how the backdrop and disc are drawn, so it is computed from the buffer
  // and not written down as a number.
  const std::string opaque = std::to_string(count_opaque_pixels(buffer.bytes));
  EXPECT_EQ(renderer_lines(folder),
            (std::vector<std::string>{
                "UpdateLayeredWindow OK · visible=true · alpha=0 · pos=5,6 · size=196x100",
                "tüm native HUD pencereleri gizli",
                "UpdateLayeredWindow OK · visible=true · alpha=" + opaque + " · pos=-3,7 · size=20x10",
            }));
}

TEST_F(PanelWindows, BadBuffersAndUnknownWindowsFailWithTheirCodes) {
  const NativeWindow window = ensure(SLOT_TAB);
  const auto buffer = PanelBuffer::make(10, 10);
  // A 10x10 buffer holds 400 bytes but 10x11 needs 440, so the size check has to refuse it before
  // any pixel is read.
  EXPECT_FALSE(present_panel(window, 0, 0, buffer.bytes, 10, 11));
  // An empty buffer of size zero also fails, yet adds no line: three refusals leave two lines in
  // the log.
  EXPECT_FALSE(present_panel(window, 0, 0, {}, 0, 0));
  EXPECT_FALSE(present_panel(0, 0, 0, buffer.bytes, 10, 10));
  EXPECT_FALSE(probe.viewable(window));
  EXPECT_EQ(renderer_lines(folder),
            (std::vector<std::string>{
                "CreateDIBSection failed · last_error=0 · dib_null=true · bits_null=true · size=10x11",
                "UpdateLayeredWindow başarısız · error=3 · pos=0,0 · size=10x10",
            }));
}

// X reports errors after the fact: a batch of presents waits for the server once, and an error
// still names the window whose present caused it.
TEST_F(PanelWindows, APresentBatchWaitsOnceAndNamesTheFailingWindow) {
  platform::PanelWindowSystem* system = platform::panel_window_system();
  const std::array<NativeWindow, 3> windows{ensure(SLOT_BENCH), ensure(SLOT_SKILL), ensure(SLOT_TAB)};
  const auto buffer = painted(40, 20);
  platform::PlatformError error;
  // A first present sets up each window's image memory, which needs its own round trips.
  for (const NativeWindow window : windows) ASSERT_TRUE(system->present(window, 10, 10, buffer.bytes, 40, 20, error));

  // Read after the first presents, so their setup trips are not counted and the difference covers
  // the batch alone.
  const std::uint64_t before = platform::testing::x11_panel_round_trips();
  system->begin_present_batch();
  for (const NativeWindow window : windows) ASSERT_TRUE(system->present(window, 20, 20, buffer.bytes, 40, 20, error));
  EXPECT_TRUE(system->end_present_batch().empty());
  EXPECT_EQ(platform::testing::x11_panel_round_trips() - before, 1u);
  for (const NativeWindow window : windows) EXPECT_TRUE(probe.viewable(window));

  // Another client destroys the middle window once the batch has read what had arrived.
  system->begin_present_batch();
  // The destroy must fall between the start of the batch and its presents; the window then fails
  // during the batch itself.
  XDestroyWindow(probe.display(), static_cast<Window>(windows[1]));
  XSync(probe.display(), False);
  // Results are ignored on purpose: a present to the dead window may look successful until the
  // server's error arrives, and end_present_batch is where it is collected.
  for (const NativeWindow window : windows) system->present(window, 30, 30, buffer.bytes, 40, 20, error);
  const auto failed = system->end_present_batch();
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].first, windows[1]);
  EXPECT_NE(failed[0].second.code, 0);
  // The third window was presented after the failing one and still moved to 30, so one error does
  // not stop the rest of the batch.
  EXPECT_EQ(probe.attributes(windows[2])->x, 30);
}

TEST_F(PanelWindows, ACloseRequestOnlyHides) {
  const NativeWindow window = ensure(SLOT_WARDPILL);
  const auto buffer = painted(96, 30);
  ASSERT_TRUE(present_panel(window, 300, 300, buffer.bytes, 96, 30));
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = static_cast<Window>(window);
  close.xclient.message_type = XInternAtom(probe.display(), "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(probe.display(), "WM_DELETE_WINDOW", False));
  // With NoEventMask, X delivers the event to the client that created the window, just as a window
  // manager's close request would arrive.
  XSendEvent(probe.display(), static_cast<Window>(window), False, NoEventMask, &close);
  XSync(probe.display(), False);
  // The request waits in the queue until events are pumped. The XSync before it makes sure the
  // server has already handled the send.
  platform::panel_window_system()->pump_events();
  EXPECT_EQ(probe.attributes(window)->map_state, IsUnmapped);
  EXPECT_EQ(HUD_PANEL_WINDOWS()[SLOT_WARDPILL].load(), window);
}

TEST_F(PanelWindows, ClosingHidesThenDestroysEveryPanel) {
  const NativeWindow bench = ensure(SLOT_BENCH);
  const NativeWindow relic = ensure(SLOT_RELIC);
  close_panel_windows();
  EXPECT_EQ(renderer_lines(folder), std::vector<std::string>{"tüm native HUD pencereleri gizli"});
  // Covers the slots that were never filled as well. TearDown closes once more with every slot at
  // 0, so a repeated close has to be harmless.
  for (const auto& slot : HUD_PANEL_WINDOWS()) EXPECT_EQ(slot.load(), 0u);
  EXPECT_FALSE(probe.attributes(bench));
  EXPECT_FALSE(probe.attributes(relic));
}

}  // namespace
}  // namespace lv::hud
