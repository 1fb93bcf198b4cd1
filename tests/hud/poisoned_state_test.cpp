#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "hud/hud_state.h"
#include "hud/layout_file.h"
#include "hud/panel_windows.h"
#include "hud_test_support.h"

// Each case poisons one process-wide lock for good, so each runs in a child process of its own.
namespace lv::hud {
namespace {

template <class Body>
void in_child(Body body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        body();
        std::fprintf(stderr, "%s\n", ::testing::Test::HasFailure() ? "failed" : "passed");
        std::fflush(stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "passed");
}

template <class T>
void poison(Locked<T>& lock) {
  try {
    auto guard = lock.lock();
    throw std::runtime_error("holder failed");
  } catch (const std::runtime_error&) {
  }
  ASSERT_TRUE(lock.poisoned());
}

TEST(PoisonedHudState, LayoutReadsAsTheStartLayoutAndIsNotChanged) {
  in_child([] {
    testing::TempDataFolder folder;
    poison(HUD_LAYOUT());
    EXPECT_EQ(read_hud_layout(), HudLayout{});
    nudge_hud_layout(0, 10, 10);
    EXPECT_EQ(read_hud_layout(), HudLayout{});
    if (auto frame = HUD_RENDER_STATE().lock()) (*frame)->last_frame_key = "frame";
    HudLayout layout;
    layout[LAYOUT_CS] = {5, 5, 90};
    apply_hud_layout(layout);
    EXPECT_TRUE(HUD_RENDER_STATE().lock().value()->last_frame_key.empty());
    EXPECT_TRUE(std::filesystem::exists(folder.file("hud-layout.json"))) << "the file is still written";
  });
}

TEST(PoisonedHudState, ModulesReadAsEverySwitchOnButTheWardReminder) {
  in_child([] {
    poison(HUD_MODULES());
    const HudModules modules = read_hud_modules();
    EXPECT_EQ(modules, HudModules{});
    EXPECT_FALSE(modules.ward_reminder);
    EXPECT_TRUE(modules.relics);
    EXPECT_EQ(modules.bench_corner, 1);
  });
}

TEST(PoisonedHudState, ForceIsStoredWithoutTheFrameKey) {
  in_child([] {
    poison(HUD_RENDER_STATE());
    set_native_hud_force(true);
    EXPECT_TRUE(HUD_FORCE.load());
    clear_last_frame_key();
  });
}

TEST(PoisonedHudState, PanelKeysAlwaysAskForPainting) {
  in_child([] {
    testing::TempDataFolder folder;
    poison(HUD_PANEL_KEYS());
    EXPECT_TRUE(panel_key_changed("bench", "same"));
    EXPECT_TRUE(panel_key_changed("bench", "same"));
    drop_panel_key("bench");
    hide_all_panels();
    EXPECT_EQ(testing::renderer_lines(folder), std::vector<std::string>{"tüm native HUD pencereleri gizli"});
  });
}

}  // namespace
}  // namespace lv::hud
