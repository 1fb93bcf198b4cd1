// The icon pipeline with one of its locks poisoned: the drawing pass keeps going without icons,
// and nothing is stored under the poisoned lock. Against the fake CDN and mirror.
#include <gtest/gtest.h>

#include "icon_test_support.h"
#include "poisoning.h"

namespace lv::hud {
namespace {

using fakes::FakeIconSources;
using Source = FakeIconSources::Source;
using testing::in_child;
using testing::poison;

constexpr const char* VERSION = FakeIconSources::VERSION;

struct PoisonedIconWorld {
  testing::TempDataFolder folder;
  std::unique_ptr<FakeIconSources> sources = FakeIconSources::start();
  PoisonedIconWorld() { sources->point_settings_here(); }
  std::size_t document_requests() const {
    return sources->requests(Source::cdn, FakeIconSources::champion_document_path(VERSION, "Jinx"));
  }
  static void settle() { EXPECT_TRUE(wait_for_icon_loader_idle(std::chrono::seconds(20))); }
};

TEST(PoisonedIconState, APoisonedCacheAnswersNothingAndKeepsNothing) {
  in_child([] {
    PoisonedIconWorld world;
    poison(ICON_CACHE());
    EXPECT_FALSE(cached_icon(VERSION, "item~1036"));
    EXPECT_EQ(icon_cache_bytes(), 0u);
    // Treated as absent: a missing icon is asked for again each time, and an icon is not kept.
    for (int ask = 1; ask <= 2; ++ask) {
      ensure_item_icon(VERSION, 9999);
      world.settle();
      EXPECT_EQ(world.sources->requests(Source::cdn, FakeIconSources::cdn_image_path(VERSION, "item", "9999")),
                static_cast<std::size_t>(ask));
    }
    ensure_item_icon(VERSION, 1036);
    world.settle();
    EXPECT_FALSE(cached_icon(VERSION, "item~1036"));
    EXPECT_TRUE(std::filesystem::exists(world.folder.data_folder() / "icons" / VERSION / "item_1036.png"));
    // The champion's spell list is learnt; with it known, nothing more is started.
    ensure_champion_ability_icons(VERSION, "Jinx");
    world.settle();
    EXPECT_TRUE(champion_spell_icon_keys("Jinx"));
    const std::size_t pngs = world.sources->png_requests();
    ensure_champion_ability_icons(VERSION, "Jinx");
    world.settle();
    EXPECT_EQ(world.sources->png_requests(), pngs);
    EXPECT_EQ(world.document_requests(), 1u);
  });
}

TEST(PoisonedIconState, APoisonedSpellListAsksForTheChampionEachTime) {
  in_child([] {
    PoisonedIconWorld world;
    poison(CHAMPION_SPELL_ICONS());
    for (int ask = 1; ask <= 2; ++ask) {
      ensure_champion_ability_icons(VERSION, "Jinx");
      world.settle();
      EXPECT_EQ(world.document_requests(), static_cast<std::size_t>(ask));
    }
    EXPECT_FALSE(champion_spell_icon_keys("Jinx"));
    // The icons themselves are still kept.
    EXPECT_TRUE(cached_icon(VERSION, "champ~Jinx"));
    EXPECT_TRUE(cached_icon(VERSION, "JinxQ"));
  });
}

TEST(PoisonedIconState, APoisonedCompleteChampionOnlyCostsALookAtTheCache) {
  in_child([] {
    PoisonedIconWorld world;
    poison(CHAMPION_ICONS_COMPLETE());
    ensure_champion_ability_icons(VERSION, "Jinx");
    world.settle();
    const std::size_t pngs = world.sources->png_requests();
    EXPECT_EQ(pngs, 5u);
    ensure_champion_ability_icons(VERSION, "Jinx");
    EXPECT_FALSE(ICON_LOADER_BUSY.load());
    world.settle();
    EXPECT_EQ(world.sources->png_requests(), pngs);
  });
}

TEST(PoisonedIconState, APoisonedVersionReadsAsNoneAndIsFetchedOnce) {
  in_child([] {
    PoisonedIconWorld world;
    poison(DATA_VERSION());
    EXPECT_FALSE(data_version());
    for (int i = 0; i < 1000 && data_version_fetch_running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(data_version());
    EXPECT_FALSE(data_version_fetch_running());
    EXPECT_EQ(world.sources->requests(Source::cdn, "/api/versions.json"), 1u);
  });
}

}  // namespace
}  // namespace lv::hud
