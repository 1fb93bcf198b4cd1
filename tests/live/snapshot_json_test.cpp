/*
 * Turns live-data structs into JSON and compares the result with exact text, so a renamed,
 * reordered or dropped key fails as surely as a wrong value. Default-constructed structs stand for
 * "not in game"; the other cases set a few fields and leave the rest at their defaults.
 */
#include "live/snapshot_json.h"

#include <gtest/gtest.h>

#include <limits>

#include "not_in_game_forms.h"

namespace lv::live {
namespace {

using test::NOT_IN_GAME_OVERLAY;
using test::NOT_IN_GAME_ROSTER;

TEST(SnapshotJson, NotInGameForms) {
  EXPECT_EQ(to_json(LiveOverlayState{}).dump(), NOT_IN_GAME_OVERLAY);
  EXPECT_EQ(to_json(LiveRoster{}).dump(), NOT_IN_GAME_ROSTER);
  EXPECT_EQ(to_json(not_in_game_snapshot()).dump(), test::not_in_game_hud());
}

TEST(SnapshotJson, NumbersThatAreNotFiniteAreNullEvenInRequiredFields) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  LivePlayer player;
  player.champion = "Lux";
  player.respawn_timer = nan;
  player.ward_score = -inf;
  // JSON has no NaN or infinity, so both become null while their keys stay in place.
  EXPECT_EQ(to_json(player).dump(),
            R"({"champion":"Lux","champion_key":"","team":"","position":"","is_bot":false,"is_local":false,"cs":0,"level":1,)"
            R"("kills":0,"deaths":0,"assists":0,"item_ids":[],"inventory_known":false,"skin_id":0,"is_dead":false,)"
            R"("respawn_timer":null,"ward_score":null})");
  // An empty subtype is also written as null, not left out.
  EXPECT_EQ(to_json(ObjectiveEvent{"baron", std::nullopt, "ally", inf}).dump(),
            R"({"kind":"baron","subtype":null,"team":"ally","game_time":null})");
  LiveOverlayState overlay;
  overlay.game_time = nan;
  overlay.current_gold = 1500.0;
  // The sum is not exactly 0.3 in binary, so the expected digits show that doubles are written
  // unrounded.
  overlay.own_health = 0.1 + 0.2;
  overlay.own_items = {3340, -7};
  overlay.trinket_ready = false;
  const Json written = to_json(overlay);
  EXPECT_TRUE(written["game_time"].is_null());
  EXPECT_EQ(written["current_gold"].dump(), "1500.0");
  EXPECT_EQ(written["own_health"].dump(), "0.30000000000000004");
  EXPECT_EQ(written["own_items"].dump(), "[3340,-7]");
  EXPECT_EQ(written["trinket_ready"].dump(), "false");
}

TEST(SnapshotJson, KeysInFieldOrder) {
  const Json overlay = to_json(LiveOverlayState{});
  std::vector<std::string> keys;
  for (const auto& [key, value] : overlay.items()) keys.push_back(key);
  // Adding or removing an overlay field changes this count; the two checks below pin only the
  // ends. Keys sorted by name would put "champion" ahead of "in_game".
  EXPECT_EQ(keys.size(), 27u);
  EXPECT_EQ(keys.front(), "in_game");
  EXPECT_EQ(keys.back(), "map_number");
  EXPECT_EQ(to_json(LivePlayer{}).size(), 17u);
}

}  // namespace
}  // namespace lv::live
