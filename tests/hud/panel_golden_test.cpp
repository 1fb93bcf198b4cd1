// One golden image per panel: each painted from the sample frame of a 1920 x 1080 game at the size
// and scale the render pass gives it, with the pinned font and the sample icons, and compared pixel
// for pixel with the PNG beside the tests (LV_UPDATE_GOLDEN=1 writes them anew).
#include <gtest/gtest.h>

#include <string>

#include "golden_image.h"
#include "hud/draw/text.h"
#include "hud/icons/icon_cache.h"
#include "hud/panels/panel_content.h"
#include "hud/panels/panel_layout.h"
#include "hud_state_reset.h"
#include "sample_frame.h"

namespace lv::hud {
namespace {

constexpr const char* PINNED_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class PanelGolden : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::reset_hud_state();
    pin_hud_font_file(PINNED_FONT);
    samples::fill_sample_icons();
    samples::store_sample_build();
    // Every icon is in memory: a miss must show as a placeholder, never as a download.
    ICON_LOADER_BUSY.store(true);
  }
  void TearDown() override {
    ICON_LOADER_BUSY.store(false);
    samples::clear_sample_icons();
    pin_hud_font_file(std::nullopt);
    testing::reset_hud_state();
  }

  static HudModules all_modules() {
    HudModules modules;
    modules.ward_reminder = true;
    return modules;
  }
};

TEST_F(PanelGolden, EachPanelMatchesItsImage) {
  const HudFrame frame = samples::sample_frame(1920, 1080);
  const HudLayout layout;
  for (const PanelInfo& panel : PANEL_TABLE) {
    SCOPED_TRACE(std::string(panel.key));
    const auto slot = static_cast<PanelSlot>(&panel - PANEL_TABLE.data());
    const auto size = panel_size(slot, frame, layout);
    ASSERT_TRUE(size);
    PanelBuffer buffer = PanelBuffer::make(size->width, size->height);
    paint_panel(slot, buffer, frame, all_modules(), panel_scale(slot, frame, layout));
    EXPECT_EQ(testing::compare_with_golden(buffer, "panel_" + std::string(panel.key)), "");
  }
}

}  // namespace
}  // namespace lv::hud
