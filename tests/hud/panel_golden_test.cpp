// One golden image per panel, painted at the size and scale the render pass gives it with the pinned
// font and the sample icons, and compared pixel for pixel with the PNG beside the tests
// (LV_UPDATE_GOLDEN=1 writes them anew). The skill panel comes from the model's own force-mode
// preview over a 1920 x 1080 screen; the others from the sample frame of a 1920 x 1080 game.
#include <gtest/gtest.h>

#include <string>

#include "fakes/game/fake_desktop.h"
#include "golden_image.h"
#include "hud/draw/text.h"
#include "hud/icons/icon_cache.h"
#include "hud/model/hud_model.h"
#include "hud/panels/panel_content.h"
#include "hud/panels/panel_layout.h"
#include "hud/state/hud_state.h"
#include "hud_state_reset.h"
#include "hud_test_support.h"
#include "platform/screen_size.h"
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

  static void expect_golden(PanelSlot slot, const HudFrame& frame) {
    const PanelInfo& panel = PANEL_TABLE[slot];
    SCOPED_TRACE(std::string(panel.key));
    const HudLayout layout;
    const auto size = panel_size(slot, frame, layout);
    ASSERT_TRUE(size);
    PanelBuffer buffer = PanelBuffer::make(size->width, size->height);
    paint_panel(slot, buffer, frame, all_modules(), panel_scale(slot, frame, layout));
    EXPECT_EQ(testing::compare_with_golden(buffer, "panel_" + std::string(panel.key)), "");
  }
};

TEST_F(PanelGolden, EachPanelOfTheSampleFrameMatchesItsImage) {
  const HudFrame frame = samples::sample_frame(1920, 1080);
  for (std::size_t slot = 0; slot < PANEL_TABLE.size(); ++slot) {
    if (slot != SLOT_SKILL) expect_golden(static_cast<PanelSlot>(slot), frame);
  }
}

// What force mode shows before a game: the sample ranks Q 5, W 3, E 1, R 1 in the cells and the
// arrow on the point they leave due.
TEST_F(PanelGolden, TheSkillPanelOfTheForcePreviewMatchesItsImage) {
  const testing::TempDataFolder folder;  // the model logs its visible state
  fakes::FakeDesktop no_game;
  platform::testing::set_desktop(&no_game);
  platform::testing::set_primary_screen_size(platform::ScreenSize{1920, 1080});
  set_data_version_reader([] { return std::optional<std::string>(samples::VERSION); });
  HUD_FORCE.store(true);
  HudFrame frame;
  HudModelState state;
  update_native_hud(frame, live::LiveGameSnapshot{}, lcu::GameHudSettings{}, state, std::nullopt);
  HUD_FORCE.store(false);
  set_data_version_reader(nullptr);
  platform::testing::set_primary_screen_size(std::nullopt);
  platform::testing::set_desktop(nullptr);
  ASSERT_TRUE(frame.visible);
  expect_golden(SLOT_SKILL, frame);
}

}  // namespace
}  // namespace lv::hud
