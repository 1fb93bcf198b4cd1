// The realistic documents the fake game serves, read whole.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fakes/live/fake_live_endpoint.h"
#include "live/building_name.h"
#include "live/parse_live_game.h"
#include "live/snapshot_json.h"

namespace lv::live {
namespace {

LiveGameSnapshot fixture(const std::string& name) {
  return parse_live_game_text(fakes::FakeLiveEndpoint::fixture_text(name));
}

// The reference points into the snapshot, so the caller must keep that snapshot in a variable; one
// made in the call itself would be gone before the result is used.
const LivePlayer& player(const LiveGameSnapshot& snapshot, const std::string& champion) {
  for (const LivePlayer& entry : snapshot.roster.players) {
    if (entry.champion == champion) return entry;
  }
  // A fatal ASSERT needs a function returning void, so a missing champion is recorded as a failure
  // here and the test goes on with an empty player.
  ADD_FAILURE() << champion << " not in the roster";
  // Static, so that the returned reference outlives the call.
  static const LivePlayer none;
  return none;
}

// The golden file is parsed and dumped again before the comparison, so its spacing and line breaks
// do not matter, only its content.
TEST(Fixtures, BaronBuffMatchesItsGoldenAnswer) {
  std::ifstream file(std::string(LV_LIVE_FIXTURES_DIR) + "/golden/baron_buff.hud.json", std::ios::binary);
  std::ostringstream golden;
  golden << file.rdbuf();
  EXPECT_EQ(to_json(fixture("baron_buff")).dump(), Json::parse(golden.str()).dump());
}

TEST(Fixtures, EarlyGame) {
  const LiveGameSnapshot snapshot = fixture("early_game");
  const LiveOverlayState& overlay = snapshot.overlay;
  EXPECT_TRUE(overlay.in_game);
  EXPECT_TRUE(overlay.local_known);
  EXPECT_EQ(overlay.champion, "Ahri");
  EXPECT_EQ(overlay.level, 4);
  EXPECT_EQ(overlay.cs, 31);
  // Exact equality holds only while the parsed number is passed on as a double without arithmetic
  // or narrowing.
  EXPECT_EQ(overlay.current_gold, 312.8164);
  // Item 2003 appears once here but twice in the same player's item_ids below: the overlay's list
  // drops the repeat and the roster's keeps it.
  EXPECT_EQ(overlay.own_items, (std::vector<std::int64_t>{1056, 2003, 3340}));
  EXPECT_EQ(overlay.trinket_item_id, 3340);
  EXPECT_EQ(overlay.trinket_ready, true);
  EXPECT_EQ(overlay.q_level, 2);
  EXPECT_EQ(overlay.r_level, 0);
  EXPECT_FALSE(overlay.map_terrain.has_value());
  EXPECT_EQ(overlay.map_number, 11);
  EXPECT_EQ(snapshot.roster.players.size(), 10u);
  EXPECT_TRUE(player(snapshot, "Ahri").is_local);
  EXPECT_EQ(player(snapshot, "Ahri").item_ids, (std::vector<std::int64_t>{1056, 2003, 2003, 3340}));
  EXPECT_EQ(player(snapshot, "Ahri").skin_id, 27);
  EXPECT_TRUE(snapshot.objectives.empty());
}

TEST(Fixtures, DragonTaken) {
  const LiveGameSnapshot snapshot = fixture("dragon_taken");
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(snapshot.objectives.size(), 2u);
  EXPECT_EQ(snapshot.objectives[0], (ObjectiveEvent{"tower", "Turret_TChaos_L0_P3_1785214417_0", "ally", 531.2254}));
  EXPECT_EQ(snapshot.objectives[1], (ObjectiveEvent{"dragon", "Fire", "ally", 612.4371}));
  // The objective keeps the raw name as its subtype; reading it afterwards gives the lane, here L0
  // for bottom.
  EXPECT_EQ(read_building_name(*snapshot.objectives[0].subtype),
            (BuildingName{BuildingKind::tower, BuildingTeam::chaos, Lane::bottom}));
  const LivePlayer& lulu = player(snapshot, "Lulu");
  EXPECT_TRUE(lulu.is_dead);
  EXPECT_EQ(lulu.respawn_timer, 12.83);
  EXPECT_EQ(snapshot.overlay.trinket_count, 2);
  EXPECT_FALSE(snapshot.overlay.own_has_smite);
  EXPECT_EQ(player(snapshot, "Lee Sin").item_ids.back(), 3364);
}

TEST(Fixtures, GameEnd) {
  const LiveGameSnapshot snapshot = fixture("game_end");
  ASSERT_FALSE(snapshot.objectives.empty());
  // Counted from the end, so the test does not depend on how many objectives come before the last
  // two.
  const ObjectiveEvent& inhibitor = snapshot.objectives[snapshot.objectives.size() - 2];
  EXPECT_EQ(inhibitor, (ObjectiveEvent{"inhibitor", "Barracks_T2_R1", "ally", 1702.3311}));
  EXPECT_EQ(read_building_name(*inhibitor.subtype),
            (BuildingName{BuildingKind::inhibitor, BuildingTeam::chaos, Lane::bottom}));
  // The last two entries carry the two name forms side by side, "Barracks_T2_R1" and then a TChaos
  // name, each kept as it was written.
  EXPECT_EQ(snapshot.objectives.back().subtype, "Turret_TChaos_L1_P1_2198745542_0");
  EXPECT_EQ(snapshot.overlay.map_terrain, "Infernal");
  EXPECT_EQ(snapshot.overlay.level, 18);
  EXPECT_EQ(snapshot.overlay.r_level, 3);
}

// A watcher's game is nobody's match of the player's: the answer is the not-in-game snapshot, so
// neither the HUD nor a view takes its roster or objectives for the player's.
TEST(Fixtures, AWatchedGameIsNotThePlayersMatch) {
  // Comparing the whole snapshot makes the test fail if even one field of the watched game gets
  // through.
  EXPECT_EQ(fixture("watching"), not_in_game_snapshot());
}

}  // namespace
}  // namespace lv::live
