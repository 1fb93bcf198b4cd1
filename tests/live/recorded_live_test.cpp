// Answers the game really gave, served on the game's port over TLS and read through the live-data
// commands: what the web interface and the HUD are told of each recorded match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/json.h"
#include "fakes/live/fake_live_endpoint.h"
#include "live/game_process.h"
#include "live/live_commands.h"
#include "live/snapshot_json.h"
#include "live_test_support.h"
#include "support/dispatch_call.h"
#include "support/patient_client_limits.h"

namespace lv::live {
namespace {

using fakes::FakeLiveEndpoint;

struct Sample {
  const char* name;
  const char* local_champion;  // empty: no local player
  const char* local_team;
  std::vector<std::string> champions;  // the roster, in document order
  std::vector<std::string> keys;       // their champion keys
  std::size_t objectives;
  std::size_t ally_objectives;
  std::size_t enemy_objectives;
};

const std::vector<Sample>& samples() {
  static const std::vector<Sample> table = {
      {"mws_practice_00", "Kha'Zix", "ORDER", {"Kha'Zix"}, {"Khazix"}, 0, 0, 0},
      {"mws_practice_01", "Zyra", "ORDER", {"Zyra", "Karthus"}, {"Zyra", "Karthus"}, 22, 12, 0},
      {"mws_practice_02", "Kha'Zix", "ORDER", {"Kha'Zix"}, {"Khazix"}, 3, 3, 0},
      {"mws_practice_03", "Akali", "ORDER", {"Akali", "Ryze"}, {"Akali", "Ryze"}, 12, 0, 0},
      {"mws_ranked_00",
       "Zyra",
       "ORDER",
       {"Jax", "Talon", "Kassadin", "Caitlyn", "Zyra", "Renekton", "Viego", "Graves", "Miss Fortune", "Lux"},
       {"Jax", "Talon", "Kassadin", "Caitlyn", "Zyra", "Renekton", "Viego", "Graves", "MissFortune", "Lux"},
       20,
       12,
       7},
      {"c4ldas_allgamedata",
       "Wukong",
       "ORDER",
       {"Wukong", "Vladimir", "Renekton", "Ezreal", "Morgana", "Zilean", "Darius", "Warwick", "Lucian", "Cassiopeia"},
       {"MonkeyKing", "Vladimir", "Renekton", "Ezreal", "Morgana", "Zilean", "Darius", "Warwick", "Lucian",
        "Cassiopeia"},
       29,
       14,
       4},
  };
  return table;
}

Json answer(const std::string& command) {
  auto answered = testing_support::dispatch_and_wait(command, Json::object(), {});
  EXPECT_TRUE(answered.ok()) << command;
  return answered.ok() ? *answered : Json();
}

class RecordedLive : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(register_commands().ok()); }
  void SetUp() override {
    testing::set_game_process_check([] { return true; });
    clock.install();
    game = FakeLiveEndpoint::start(2999);
    ASSERT_NE(game, nullptr) << "port 2999 is taken";
  }
  void TearDown() override {
    testing::set_monotonic_clock({});
    testing::set_game_process_check({});
    testing::reset_snapshot_cache();
  }
  // The command answers for a document newly on the endpoint, past the cache of the last one.
  Json hud_for(const std::string& sample) {
    testing::reset_snapshot_cache();
    game->serve_recorded(sample);
    return answer("get_live_hud_data");
  }

  test_support::PatientClientLimits limits;
  test::FakeClock clock;
  std::unique_ptr<FakeLiveEndpoint> game;
};

std::size_t count_side(const Json& objectives, const char* side) {
  std::size_t count = 0;
  for (const Json& event : objectives) count += event["team"] == side ? 1 : 0;
  return count;
}

TEST_F(RecordedLive, EverySampleNamesTheLocalPlayerTheRosterAndTheObjectives) {
  for (const Sample& sample : samples()) {
    SCOPED_TRACE(sample.name);
    const Json hud = hud_for(sample.name);
    const Json& overlay = hud["overlay"];
    EXPECT_TRUE(overlay["in_game"].get<bool>());
    EXPECT_TRUE(overlay["local_known"].get<bool>());
    EXPECT_EQ(overlay["champion"], sample.local_champion);
    EXPECT_EQ(answer("get_live_overlay_data"), overlay);
    EXPECT_EQ(answer("get_live_game_roster"), hud["roster"]);

    std::vector<std::string> champions;
    std::vector<std::string> keys;
    std::vector<std::string> local;
    for (const Json& player : hud["roster"]["players"]) {
      champions.push_back(player["champion"]);
      keys.push_back(player["champion_key"]);
      if (!player["is_local"].get<bool>()) continue;
      EXPECT_EQ(overlay["champion_key"], player["champion_key"]);
      local.push_back(player["champion"].get<std::string>() + "/" + player["team"].get<std::string>());
    }
    EXPECT_EQ(champions, sample.champions);
    EXPECT_EQ(keys, sample.keys);
    EXPECT_EQ(local, std::vector<std::string>{std::string(sample.local_champion) + "/" + sample.local_team});

    const Json& objectives = hud["objectives"];
    EXPECT_EQ(objectives.size(), sample.objectives);
    EXPECT_EQ(count_side(objectives, "ally"), sample.ally_objectives);
    EXPECT_EQ(count_side(objectives, "enemy"), sample.enemy_objectives);
  }
}

// The recorded ranked game as clients in other languages write it: `championName` in the client's
// language, `rawChampionName` as recorded. The names stay what the player reads; the keys do not
// change.
TEST_F(RecordedLive, ChampionsInAnyLanguageKeepTheirKeys) {
  const std::vector<std::pair<std::string, std::string>> names = {
      {"Jax", "武器大师"},       {"Talon", "刀锋之影"},   {"Kassadin", "虚空行者"},
      {"Caitlyn", "皮城女警"},   {"Zyra", "荆棘之兴"},    {"Renekton", "レネクトン"},
      {"Viego", "비에고"},       {"Graves", "Γκρέιβς"},   {"Miss Fortune", "Мисс Фортуна"},
      {"Lux", "ลักซ์"},
  };
  Json document = Json::parse(FakeLiveEndpoint::recorded_text("mws_ranked_00"));
  for (Json& player : document["allPlayers"]) {
    for (const auto& [english, translated] : names) {
      if (player["championName"] == english) player["championName"] = translated;
    }
  }
  testing::reset_snapshot_cache();
  game->serve_document(document.dump());
  const Json hud = answer("get_live_hud_data");

  EXPECT_EQ(hud["overlay"]["champion"], "荆棘之兴");
  EXPECT_EQ(hud["overlay"]["champion_key"], "Zyra");
  std::vector<std::string> champions;
  std::vector<std::string> keys;
  for (const Json& player : hud["roster"]["players"]) {
    champions.push_back(player["champion"]);
    keys.push_back(player["champion_key"]);
  }
  std::vector<std::string> translated;
  for (const auto& [english, name] : names) translated.push_back(name);
  EXPECT_EQ(champions, translated);
  EXPECT_EQ(keys, samples()[4].keys);
}

// A watched game: the game answers the active player with an error object. Nothing of it reaches
// the HUD or any view as the player's match.
TEST_F(RecordedLive, AWatchedGameAnswersNotInGame) {
  const Json hud = hud_for("mws_spectate_ranked_00");
  EXPECT_EQ(hud, to_json(not_in_game_snapshot()));
  EXPECT_EQ(answer("get_live_overlay_data"), to_json(LiveOverlayState{}));
  EXPECT_EQ(answer("get_live_game_roster"), to_json(LiveRoster{}));
  EXPECT_EQ(game->requests(), 1u);
}

}  // namespace
}  // namespace lv::live
