/*
 * Paints known buffers, presents them in real X11 windows on a private server, and compares the
 * pixels read back from that server with the buffers, value for value. Each test runs once with
 * the server's shared memory extension and once without it, so both ways of presenting must give
 * the same image. The fixture starts the server first, then the probe that reads the windows, then
 * the window system under test, which it installs for the panel functions to use. Teardown undoes
 * this in reverse.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/private_display.h"
#include "hud/draw/raster.h"
#include "hud/render/panel_windows.h"
#include "hud/state/hud_state.h"
#include "hud_test_support.h"
#include "platform/linux/x11_panel_windows.h"
#include "platform/panel_windows.h"
#include "platform/testing.h"
#include "x11_probe.h"
// After gtest: Xlib defines macros (None, Bool) that clash with its names.
#include <X11/extensions/XShm.h>

namespace lv::hud {
namespace {

using testing::TempDataFolder;
using testing::X11Probe;

// Panels on an X server of their own, with shared memory (the window's pixmap is written in
// place) and without it, as on a display of another host (every present goes through the socket).
class PanelImages : public ::testing::TestWithParam<bool> {
 protected:
  static bool shared_memory() { return GetParam(); }

  void SetUp() override {
    display_ = std::make_unique<lv::testing_support::PrivateDisplay>(
        "1280x800x24", shared_memory() ? std::vector<std::string>{} : std::vector<std::string>{"-extension", "MIT-SHM"});
    ASSERT_FALSE(display_->name().empty()) << "Xvfb did not start: " << display_->failures();
    // Must be set before the probe and the window system open their connections, or they would go
    // to the display of the surrounding session.
    setenv("DISPLAY", display_->name().c_str(), 1);
    probe_ = std::make_unique<X11Probe>();
    ASSERT_TRUE(probe_->ok());
    // Proves that the server really offers or lacks the extension. Otherwise both runs could take
    // the same path and still pass.
    ASSERT_EQ(XShmQueryExtension(probe_->display()) != 0, shared_memory());
    platform::PlatformError error;
    system_ = platform::open_x11_panel_windows(error);
    ASSERT_TRUE(system_) << error.text;
    platform::testing::set_panel_window_system(system_.get());
  }
  void TearDown() override {
    // The windows are closed while their system is still installed. The pointer is cleared next,
    // before the fixture's members and the system with them are destroyed.
    close_panel_windows();
    platform::testing::set_panel_window_system(nullptr);
  }

  // Each pixel of `buffer` (premultiplied BGRA) as the server's 32-bit ARGB value.
  static std::vector<std::uint32_t> argb(const PanelBuffer& buffer) {
    std::vector<std::uint32_t> pixels(buffer.bytes.size() / 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const std::uint8_t* bgra = &buffer.bytes[i * 4];
      // Bytes 10 20 30 FF become 0xFF302010. The cast comes before the shift because a byte is
      // promoted to a signed int, which cannot hold 255 shifted by 24.
      pixels[i] = static_cast<std::uint32_t>(bgra[3]) << 24 | static_cast<std::uint32_t>(bgra[2]) << 16 |
                  static_cast<std::uint32_t>(bgra[1]) << 8 | bgra[0];
    }
    return pixels;
  }

  static PanelBuffer painted(std::int32_t width, std::int32_t height, std::uint32_t colour) {
    auto buffer = PanelBuffer::make(width, height);
    paint_panel_backdrop(buffer.span(), width, height, 8, 0x00FF8C4E);
    // The disc sits a third of the way across, not in the middle, so a mirrored or shifted image
    // differs from the buffer.
    fill_disc(buffer.span(), width, width / 3, height / 2, 5, colour, 255);
    return buffer;
  }

  // Members are destroyed from the last to the first, so the window system and the probe go before
  // the server they are connected to.
  std::unique_ptr<lv::testing_support::PrivateDisplay> display_;
  TempDataFolder folder_;
  std::unique_ptr<X11Probe> probe_;
  std::unique_ptr<platform::PanelWindowSystem> system_;
};

TEST_P(PanelImages, EachPresentShowsItsBufferExactlyAsItGrowsAndShrinks) {
  auto window = ensure_panel_window(SLOT_MAP);
  ASSERT_TRUE(window);
  struct Step {
    std::int32_t x, y, width, height;
    std::uint32_t colour;
  };
  // Larger, then smaller than the first, then the same size again: the window's pixmap and
  // memory are remade or reused each time.
  for (const Step step : {Step{37, 41, 120, 64, 0x40E0FF}, Step{0, 0, 260, 180, 0xFF4040},
                          Step{-10, 500, 50, 20, 0x40FF40}, Step{-10, 500, 50, 20, 0x4040FF}}) {
    const auto buffer = painted(step.width, step.height, step.colour);
    ASSERT_TRUE(present_panel(*window, step.x, step.y, buffer.bytes, step.width, step.height));
    const auto attributes = probe_->attributes(*window);
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->map_state, IsViewable);
    EXPECT_EQ(attributes->x, step.x);
    EXPECT_EQ(attributes->y, step.y);
    EXPECT_EQ(attributes->width, step.width);
    EXPECT_EQ(attributes->height, step.height);
    EXPECT_EQ(probe_->pixels(*window, step.width, step.height), argb(buffer)) << step.width << "x" << step.height;
  }
}

TEST_P(PanelImages, EveryPanelShowsItsOwnBuffer) {
  std::vector<std::pair<NativeWindow, PanelBuffer>> shown;
  for (std::size_t slot = 0; slot < PANEL_TABLE.size(); ++slot) {
    auto window = ensure_panel_window(static_cast<PanelSlot>(slot));
    ASSERT_TRUE(window) << PANEL_TABLE[slot].title;
    // The factor gives each slot its own grey, 0x101010 for slot 0 and 0x202020 for slot 1, so
    // swapped buffers are noticed even between panels of equal size.
    auto buffer = painted(PANEL_TABLE[slot].width, PANEL_TABLE[slot].height, 0x101010u * (slot + 1));
    ASSERT_TRUE(present_panel(*window, static_cast<std::int32_t>(slot) * 30, 10, buffer.bytes, PANEL_TABLE[slot].width,
                              PANEL_TABLE[slot].height));
    shown.emplace_back(*window, std::move(buffer));
  }
  // Reading back waits until every panel has been presented, so a later present that disturbs an
  // earlier window is caught.
  for (std::size_t slot = 0; slot < shown.size(); ++slot) {
    const auto& [window, buffer] = shown[slot];
    EXPECT_EQ(probe_->pixels(window, PANEL_TABLE[slot].width, PANEL_TABLE[slot].height), argb(buffer))
        << PANEL_TABLE[slot].title;
  }
}

INSTANTIATE_TEST_SUITE_P(SharedMemory, PanelImages, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Offered" : "Missing"; });

}  // namespace
}  // namespace lv::hud
