// The bench and skill panels against the fake CDN: the first paint asks for the icons and draws
// placeholders; once the loader is done the icon marks change (so the pass repaints) and the
// portrait, ability and item icons are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/draw/text.h"
#include "hud/panels/panel_content.h"
#include "hud/panels/panel_icons.h"
#include "hud/state/build_feed.h"
#include "hud_state_reset.h"
#include "icon_test_support.h"

namespace lv::hud {
namespace {

class PanelIcons : public testing::IconSourcesTest {
 protected:
  void SetUp() override {
    IconSourcesTest::SetUp();
    testing::reset_hud_state();
    set_hud_text_sink([this](const TextRequest& r) { texts.push_back({std::string(r.text), r.x}); });
    frame.champion_key = "Jinx";
    frame.champion = "Jinx";
    frame.data_version = VERSION;
    frame.lane.item_ids = {1055};
    frame.skill_ranks = {1, 1, 1, 0};
  }
  void TearDown() override {
    set_hud_text_sink(nullptr);
    testing::reset_hud_state();
    IconSourcesTest::TearDown();
  }
  PanelBuffer paint(PanelSlot slot, std::int32_t width, std::int32_t height) {
    texts.clear();
    PanelBuffer buffer = PanelBuffer::make(width, height);
    paint_panel(slot, buffer, frame, HudModules{}, 1.0);
    return buffer;
  }
  std::int32_t x_of(std::string_view text) const {
    for (const auto& [shown, x] : texts)
      if (shown == text) return x;
    return -1;
  }
  bool shows(std::string_view text) const { return x_of(text) >= 0; }

  HudFrame frame;
  std::vector<std::pair<std::string, std::int32_t>> texts;
};

TEST_F(PanelIcons, IconsArriveAndMoveTheText) {
  ASSERT_TRUE(store_hud_build({{1036, "Long Sword"}}, "", false, BuildSource::Lumenvault).ok());
  paint(SLOT_BENCH, 246, 296);
  EXPECT_EQ(x_of("Jinx"), 16);
  EXPECT_EQ(x_of("Long Sword"), 54);
  paint(SLOT_SKILL, 213, 62);
  EXPECT_TRUE(shows("Q"));
  ASSERT_TRUE(loader_idle());
  // The item was asked while the champion's load ran: a later frame asks again.
  paint(SLOT_BENCH, 246, 296);
  ASSERT_TRUE(loader_idle());

  EXPECT_EQ(champion_icon_marks(frame), "11111");
  EXPECT_NE(item_icon(frame, 1036), nullptr);
  paint(SLOT_BENCH, 246, 296);
  EXPECT_EQ(x_of("Jinx"), 16 + 32 + 10);
  EXPECT_EQ(x_of("Long Sword"), 54 + 26 + 9);
  const PanelBuffer skill = paint(SLOT_SKILL, 213, 62);
  for (const char* letter : {"Q", "W", "E", "R"}) EXPECT_FALSE(shows(letter)) << letter;
  // The middle of the first cell is the ability icon, fully opaque (rank 1).
  const std::size_t at = (static_cast<std::size_t>(16 + 19) * 213 + 8 + 19) * 4;
  EXPECT_EQ(skill.bytes[at + 3], 255);
}

}  // namespace
}  // namespace lv::hud
