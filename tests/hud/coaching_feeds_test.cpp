/*
 * Pushes values into the HUD's coaching feeds (build, route, relics and the cs baseline) and
 * checks what their readers then answer. The feeds are state shared by the whole process, so the
 * fixture resets them before each test, and a later push replaces an earlier one. Small helpers
 * turn answers into text, which lets a single table cover feeds of different types. Rows of that
 * table run in order, and some read what an earlier row pushed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "hud/hud_names.h"
#include "hud/state/build_feed.h"
#include "hud/state/coaching_feeds.h"
#include "hud_state_reset.h"

namespace lv::hud {
namespace {

using Held = std::vector<std::int64_t>;

// "-" stands for no next step, so that the table can compare plain text.
std::string next_name(const Held& held) {
  const auto next = next_build_step(held);
  return next ? next->name : "-";
}

void build(std::vector<NativeHudBuildStep> steps, std::vector<NativeHudUpgrade> upgrades = {}) {
  ASSERT_TRUE(set_native_hud_build(BuildPush{std::move(steps), std::nullopt, std::move(upgrades), std::nullopt,
                                             std::nullopt, std::nullopt}));
}

void route(std::vector<NativeHudRouteStep> steps) { ASSERT_TRUE(set_native_hud_route(std::move(steps))); }

// Each row adds a comma even if its label is empty, so a blank row that was kept would show up as
// two commas in a row.
std::string relic_labels() {
  std::string out;
  for (const auto& row : read_hud_relics()) out += row.label + ",";
  return out;
}

// Infinity is spelled out because JSON has no number for it. A noise that is missing or below 0
// reads back as infinite, while 0 stays 0. The setter must also accept a mean that clears the
// baseline, which then reads as "none".
std::string baseline_text(std::optional<double> mean, std::optional<double> noise) {
  EXPECT_TRUE(set_native_hud_cs_baseline(mean, noise));
  const auto baseline = read_cs_baseline();
  if (!baseline) return "none";
  return Json(baseline->mean).dump() + " " + (std::isinf(baseline->noise) ? "inf" : Json(baseline->noise).dump());
}

class CoachingFeeds : public ::testing::Test {
 protected:
  void SetUp() override { testing::reset_hud_state(); }
};

TEST_F(CoachingFeeds, EdgeCases) {
  // 60 characters, the tab included. The label comes out at 48 with "game" and "against" joined,
  // so the tab is dropped, not turned into a blank, and dropped before the cut: cutting first
  // would leave 47.
  const std::string sixty = "Crit path for the late game\tagainst squishy teams, with boot";
  const NativeHudBuildStep boots{1001, "Boots"}, sword{1036, "Long Sword"}, edge{3031, "Infinity Edge"};
  struct Case {
    std::string what;
    std::function<std::string()> actual;
    std::string expected;
  };
  // Labels are cut at 48 code points, not bytes: 47 letters, a two-byte one and an x keep the
  // two-byte letter whole. A route step stays up for a short while after its time: the step at 95
  // seconds still shows at 100, written 1:35, but at 110 the next one has taken over, and at 215
  // the one at 200 is gone too.
  const std::vector<Case> cases = {
      {"first two held, third next", [&] { build({boots, sword, edge}); return next_name({1036, 1001}); }, "Infinity Edge"},
      {"held through an upgrade", [&] { build({sword, edge}, {{1036, {6672}}}); return next_name({6672}); }, "Infinity Edge"},
      {"no items, no next step", [&] { build({boots}); return next_name({}); }, "-"},
      {"every step held", [&] { build({boots, sword}); return next_name({1001, 1036, 9999}); }, "-"},
      {"ids of 0 and below dropped", [&] { build({{0, "zero"}, {-3, "neg"}, edge}); return next_name({1}); }, "Infinity Edge"},
      {"60 characters with a tab", [&] { return std::to_string(clean_path_label(sixty).size()) + " " + clean_path_label(sixty).substr(20, 10); }, "48 te gameaga"},
      {"control characters and blanks", [] { return clean_path_label("\xC2\xA0 a\x7F""b\xC2\x85""c\x01 \n"); }, "abc"},
      {"cut by code points", [] { return std::to_string(clean_path_label(std::string(50, 'a') + "\xC3\xA9").size()); }, "48"},
      {"cut after a two-byte letter", [] { return clean_path_label(std::string(47, 'a') + "\xC3\xA9x").substr(47); }, "\xC3\xA9"},
      {"source trimmed", [] { return std::to_string(static_cast<int>(*build_source_from_text(" client "))); }, "1"},
      {"source exact", [] { return build_source_from_text("Client") ? "some" : "none"; }, "none"},
      {"source product", [] { return std::string(build_source_name(*build_source_from_text("lumenvault"))); }, "Lumenvault"},
      {"route at 100", [] { route({{"Blue", 95}, {"Gromp", 200}}); return route_step_text(100).value_or("-"); }, "Blue \u00B7 ~1:35"},
      {"route at 110", [] { return route_step_text(110).value_or("-"); }, "Gromp \u00B7 ~3:20"},
      {"route at 215", [] { return route_step_text(215).value_or("-"); }, "-"},
      {"route drops blank, 0 and NaN", [] {
         // Only the last step is usable. Its label keeps its blanks, and 65.9 seconds are cut, not
         // rounded, to 1:05.
         route({{" ", 50}, {"Wolves", 0}, {"Raptors", std::nan("")}, {" Krugs ", 65.9}});
         return route_step_text(0).value_or("-"); }, " Krugs  \u00B7 ~1:05"},
      {"route keeps three hours, drops what no match lasts", [] {
         // The limit of three hours is inclusive: 10800 seconds are kept and shown as 180:00,
         // while 10800.5 are dropped.
         route({{"Never", 1e300}, {"Past", 10800.5}, {"Infinite", HUGE_VAL}, {"Last", 10800}});
         return route_step_text(0).value_or("-"); }, "Last \u00B7 ~180:00"},
      {"twelve relic rows, the second blank", [] {
         std::vector<NativeHudRelicRow> rows;
         // The blank second row is dropped before the list is limited to ten, so r1 and r3 to r11
         // remain and r12 is cut. Limiting first would have lost r11 as well.
         for (int i = 1; i <= 12; ++i) rows.push_back({i == 2 ? "   " : "r" + std::to_string(i), i % 2 == 0, false});
         EXPECT_TRUE(set_native_hud_relics(rows));
         return relic_labels(); }, "r1,r3,r4,r5,r6,r7,r8,r9,r10,r11,"},
      {"noise below 0", [] { return baseline_text(5.2, -1); }, "5.2 inf"},
      {"noise 0 kept", [] { return baseline_text(5.2, 0); }, "5.2 0.0"},
      {"noise missing", [] { return baseline_text(6, std::nullopt); }, "6.0 inf"},
      {"mean 0 clears", [] { return baseline_text(0, 1); }, "none"},
      {"infinite mean clears", [] { EXPECT_NE(baseline_text(5, 1), "none"); return baseline_text(std::numeric_limits<double>::infinity(), 1); }, "none"},
  };
  // The table only stores the actions; they run here, one after the other. Moving the route rows
  // for 110 and 215 ahead of the one for 100 would leave them without their route.
  for (const auto& c : cases) EXPECT_EQ(c.actual(), c.expected) << c.what;
}

TEST_F(CoachingFeeds, BothNamesOfTheBuildQuestionsAgree) {
  build({{1036, "Long Sword"}, {3031, "Infinity Edge"}},
        {{1036, {1}}, {1036, {6672, 3031}}, {0, {1}}, {1001, {}}});
  EXPECT_EQ(**HUD_ITEM_UPGRADES().lock(), (ItemUpgrades{{1036, {6672, 3031}}}))
      << "a later row of the same item replaces the earlier one; ids of 0 and empty lists are dropped";
  // The one item held is both the second step itself and what the first step's item builds into,
  // so it covers both steps.
  const Held upgraded = {3031};
  EXPECT_TRUE(item_step_owned(1036, upgraded)) << "held through what it builds into";
  EXPECT_TRUE(is_build_item_owned(1036, upgraded));
  EXPECT_FALSE(item_step_owned(3031, Held{1036})) << "an item does not count as what it builds into";
  EXPECT_FALSE(build_step_missing(upgraded)) << "both steps are owned through the one item";
  EXPECT_TRUE(build_step_missing(Held{1036}));
  EXPECT_TRUE(build_has_pending_step(Held{1036}));
  EXPECT_FALSE(build_step_missing(Held{})) << "no items: nothing is missing";
  EXPECT_FALSE(build_has_pending_step(Held{}));
  // Pushing an empty list takes the earlier steps away.
  build({});
  EXPECT_FALSE(build_step_missing(Held{1036})) << "no steps: nothing is missing";
}

}  // namespace
}  // namespace lv::hud
