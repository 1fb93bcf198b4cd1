/*
 * Checks how the HUD's shared state behaves once a holder of one of its locks has failed. A case
 * poisons a lock inside a child process, then calls the ordinary read and write functions there.
 * Reads fall back to a default or empty value, writes to the poisoned store are refused without a
 * partial change, and panel painting carries on. A failed expectation in the child reaches the
 * parent through the text the child prints.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "hud/commands/hud_settings.h"
#include "hud/render/panel_windows.h"
#include "hud/state/build_feed.h"
#include "hud/state/coaching_feeds.h"
#include "hud/state/hud_state.h"
#include "hud/state/layout_file.h"
#include "hud_test_support.h"
#include "poisoning.h"

// Each case poisons one process-wide lock for good, so each runs in a child process of its own.
namespace lv::hud {
namespace {

using testing::in_child;
using testing::poison;

TEST(PoisonedHudState, LayoutReadsAsTheStartLayoutAndRefusesChanges) {
  in_child([] {
    testing::TempDataFolder folder;
    poison(HUD_LAYOUT());
    EXPECT_EQ(read_hud_layout(), HudLayout{});
    // The nudge returns nothing, so reading the layout again is the only way to see that it had no
    // effect.
    nudge_hud_layout(0, 10, 10);
    EXPECT_EQ(read_hud_layout(), HudLayout{});
    HudLayout layout;
    layout[LAYOUT_CS] = {5, 5, 90};
    const auto applied = apply_hud_layout(layout);
    ASSERT_FALSE(applied);
    EXPECT_EQ(applied.error(), "the HUD layout is unavailable (a holder of its lock failed)");
    EXPECT_FALSE(set_native_hud_layout(NativeHudLayoutPayload{}));
    step_hud_scale(0, 5);
    // This saved layout differs from the start layout, so a load that got past the poisoned lock
    // would show in the next read.
    const std::string saved = R"({"version":4,"cs":[10,20],"skill":[0,0],"tab":[0,0]})";
    std::filesystem::create_directories(folder.data_folder());
    std::ofstream(folder.file("hud-layout.json")) << saved;
    load_layout_file();
    // Saves finish in the background. Without this wait, the file could be compared before a
    // wrongly queued save had replaced it.
    ASSERT_TRUE(wait_for_layout_saves(std::chrono::seconds(5)));
    EXPECT_EQ(read_hud_layout(), HudLayout{});
    EXPECT_EQ(folder.text("hud-layout.json"), saved) << "a refused change writes no file";
  });
}

TEST(PoisonedHudState, ModulesReadAsEverySwitchOnButTheWardReminder) {
  in_child([] {
    poison(HUD_MODULES());
    const HudModules modules = read_hud_modules();
    EXPECT_EQ(modules, HudModules{});
    // Equality with HudModules{} would still hold if the defaults themselves changed, so three of
    // them are pinned by value.
    EXPECT_FALSE(modules.ward_reminder);
    EXPECT_TRUE(modules.relics);
    EXPECT_EQ(modules.bench_corner, 1);
    NativeHudModulesPayload payload;
    payload.ward_reminder = true;
    EXPECT_FALSE(set_native_hud_modules(payload));
    EXPECT_FALSE(read_hud_modules().ward_reminder);
  });
}

TEST(PoisonedHudState, BuildStoresAnswerNothingAndRefuseAPush) {
  in_child([] {
    // The third member maps item 1001 to its upgrade 3006; the other push differs only in leaving
    // that map empty.
    const BuildPush with_upgrades{{{3031, "Infinity Edge"}}, {}, {{{1001, {3006}}}}, {}, {}, {}};
    const BuildPush without_upgrades{{{3031, "Infinity Edge"}}, {}, {}, {}, {}, {}};
    poison(HUD_UPGRADES());
    // Owning the very item needs no upgrade data. Owning 3006 would count for step 1001 only
    // through the map, which now reads as empty.
    EXPECT_TRUE(item_step_owned(1001, std::vector<std::int64_t>{1001}));
    EXPECT_FALSE(item_step_owned(1001, std::vector<std::int64_t>{3006})) << "no upgrades";
    // The push is refused as a whole: had the build been stored before the upgrades failed, the
    // next step would already be 3031.
    EXPECT_FALSE(set_native_hud_build(with_upgrades));
    EXPECT_EQ(next_build_step(std::vector<std::int64_t>{1}), std::nullopt) << "a refused push stores no build";
    EXPECT_TRUE(set_native_hud_build(without_upgrades));
    EXPECT_EQ(next_build_step(std::vector<std::int64_t>{1}).value().id, 3031);

    // Both locks are now poisoned, so even step 3031, stored a moment ago, can no longer be read.
    poison(HUD_BUILD());
    EXPECT_FALSE(set_native_hud_build(without_upgrades));
    EXPECT_EQ(next_build_step(std::vector<std::int64_t>{1}), std::nullopt);
    EXPECT_FALSE(build_step_missing(std::vector<std::int64_t>{1}));
  });
}

TEST(PoisonedHudState, FeedsAnswerTheirEmptyValueAndRefuseNewOnes) {
  in_child([] {
    poison(HUD_ROUTE());
    poison(HUD_RELICS());
    poison(HUD_CS_BASELINE());
    EXPECT_FALSE(set_native_hud_route({{"Blue", 95}}));
    EXPECT_FALSE(set_native_hud_relics({{"Cosmic", true, false}}));
    EXPECT_FALSE(set_native_hud_cs_baseline(5.0, 1.0));
    EXPECT_EQ(route_step_text(0), std::nullopt);
    EXPECT_TRUE(read_hud_relics().empty());
    EXPECT_EQ(read_cs_baseline(), std::nullopt);
  });
}

TEST(PoisonedHudState, ForceIsStoredWithoutTheFrameKey) {
  in_child([] {
    poison(HUD_RENDER_STATE());
    set_native_hud_force(true);
    EXPECT_TRUE(HUD_FORCE.load());
    // There is nothing to compare: the case passes if this returns without throwing on the
    // poisoned lock.
    clear_last_frame_key();
  });
}

TEST(PoisonedHudState, PanelKeysAlwaysAskForPainting) {
  in_child([] {
    testing::TempDataFolder folder;
    poison(HUD_PANEL_KEYS());
    EXPECT_TRUE(panel_key_changed("bench", "same"));
    // With a working lock the second ask for an unchanged key would answer false. Here the key
    // cannot be kept, so the panel is painted again instead of being left stale.
    EXPECT_TRUE(panel_key_changed("bench", "same"));
    drop_panel_key("bench");
    hide_all_panels();
    EXPECT_EQ(testing::renderer_lines(folder), std::vector<std::string>{"tüm native HUD pencereleri gizli"});
  });
}

}  // namespace
}  // namespace lv::hud
