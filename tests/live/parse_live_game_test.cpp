/*
 * Feeds small hand-written documents to the live game parser and checks the three parts of the
 * snapshot it returns: the overlay for the local player, the roster of all players, and the list
 * of objectives. Many expectations depend on which element of `allPlayers` is taken as the local
 * player, because the overlay's champion, items and spells come from it and the side of an
 * objective is judged by its team. Documents leave out whatever a rule does not need, so a missing
 * member is often part of the case. Wrong types and numbers out of range must lead to a fallback,
 * a default or no value.
 */
#include "live/parse_live_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lv::live {
namespace {

Document json(const char* text) { return Document::parse(text); }

// Enters the parser with a document already read, so text that is not JSON has to go through
// parse_live_game_text instead.
LiveGameSnapshot parse(const char* text) { return parse_live_game(json(text)); }

// Valid JSON of the wrong shape is treated like an empty document. The last text has the expected
// member names, each with a value of the wrong type.
TEST(ParseLiveGame, DocumentsWithoutMembersGiveTheNotInGameSnapshot) {
  for (const char* text : {"null", "{}", "[]", "42", "\"text\"", R"({"errorCode":"RPC_ERROR"})",
                           R"({"allPlayers":{},"events":[],"gameData":"x","activePlayer":null})"}) {
    EXPECT_EQ(parse(text), not_in_game_snapshot()) << text;
  }
  // Text that is not exactly one JSON document gives the same snapshot without an exception: a
  // word, nothing at all, or a second value after the first.
  EXPECT_EQ(parse_live_game_text("not json"), not_in_game_snapshot());
  EXPECT_EQ(parse_live_game_text(""), not_in_game_snapshot());
  EXPECT_EQ(parse_live_game_text("{} {}"), not_in_game_snapshot());
}

// The game time must be a number above zero, and a level, a creep score or a champion name must be
// present. Presence is enough: a score of 0 or an empty name counts, while gold alone does not. A
// time of 0, -3 or the string "12" fails even with a level. In the last case there is no active
// player, and the only human in the list supplies the name.
TEST(ParseLiveGame, InGameNeedsARunningClockAndSomethingOfThePlayer) {
  struct Case {
    const char* document;
    bool in_game;
  };
  const Case cases[] = {
      {R"({"gameData":{"gameTime":0},"activePlayer":{"championName":"Ahri","level":1}})", false},
      {R"({"gameData":{"gameTime":0.016},"activePlayer":{"level":1}})", true},
      {R"({"gameData":{"gameTime":0.016},"activePlayer":{"scores":{"creepScore":0}}})", true},
      {R"({"gameData":{"gameTime":0.016},"activePlayer":{"championName":""}})", true},
      {R"({"gameData":{"gameTime":12.5},"activePlayer":{"currentGold":500}})", false},
      {R"({"gameData":{"gameTime":-3},"activePlayer":{"level":1}})", false},
      {R"({"gameData":{"gameTime":"12"},"activePlayer":{"level":1}})", false},
      {R"({"gameData":{"gameTime":12},"allPlayers":[{"championName":"Ahri","isBot":false}]})", true},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.document).overlay.in_game, c.in_game) << c.document;
}

// Both Annie and Lux carry the active player's id. The bot stands first in the list, yet the human
// is chosen, so the order decides only among equals.
TEST(ParseLiveGame, HumanMatchBeatsBotMatchAndABotMatchStillCounts) {
  const char* both = R"({"activePlayer":{"riotId":"Me#EUW"},"allPlayers":[
      {"championName":"Annie","isBot":true,"riotId":"Me#EUW","team":"CHAOS"},
      {"championName":"Lux","isBot":false,"riotId":"Me#EUW","team":"ORDER"},
      {"championName":"Zed","isBot":false,"riotId":"Other#EUW","team":"CHAOS"}]})";
  auto snapshot = parse(both);
  EXPECT_EQ(snapshot.overlay.champion, "Lux");
  EXPECT_TRUE(snapshot.overlay.local_known);

  // Two humans rule out the choice of a lone human, so the bot can be found only through its id.
  const char* bot_only = R"({"activePlayer":{"riotId":"Me#EUW"},"allPlayers":[
      {"championName":"Annie","isBot":true,"riotId":"Me#EUW"},
      {"championName":"Lux","isBot":false,"riotId":"A#1"},
      {"championName":"Zed","isBot":false,"riotId":"B#2"}]})";
  snapshot = parse(bot_only);
  EXPECT_EQ(snapshot.overlay.champion, "Annie");
  EXPECT_TRUE(snapshot.roster.players[0].is_local);
  EXPECT_FALSE(snapshot.roster.players[1].is_local);
}

// With no active player to compare, a single element that is not a bot is taken as the local
// player. Its level and champion then also satisfy the in-game rule.
TEST(ParseLiveGame, TheOnlyHumanAmongBotsIsLocalWithoutActivePlayer) {
  auto snapshot = parse(R"({"gameData":{"gameTime":30},"allPlayers":[
      {"championName":"Annie","isBot":true,"team":"CHAOS"},
      {"championName":"Lux","isBot":false,"team":"ORDER","level":3},
      {"championName":"Zed","isBot":true,"team":"CHAOS"}]})");
  EXPECT_TRUE(snapshot.overlay.local_known);
  EXPECT_EQ(snapshot.overlay.champion, "Lux");
  EXPECT_EQ(snapshot.overlay.level, 3);
  EXPECT_TRUE(snapshot.overlay.in_game);
  ASSERT_EQ(snapshot.roster.players.size(), 3u);
  EXPECT_FALSE(snapshot.roster.players[0].is_local);
  EXPECT_TRUE(snapshot.roster.players[1].is_local);
  EXPECT_FALSE(snapshot.roster.players[2].is_local);
}

// No id matches Me#EUW, and the champion fits two humans, so the parser picks neither. The
// dragon's killer "A" is the first player, of team ORDER, but with no local team to compare
// against the objective gets no side.
TEST(ParseLiveGame, TwoHumansOnTheActiveChampionWithoutANameMatchLeaveNoLocalPlayer) {
  auto snapshot = parse(R"({"activePlayer":{"championName":"Lux","riotId":"Me#EUW"},
      "allPlayers":[{"championName":"Lux","riotId":"A#1","team":"ORDER"},
                    {"championName":"Lux","riotId":"B#2","team":"CHAOS"}],
      "events":{"Events":[{"EventName":"DragonKill","KillerName":"A","EventTime":10}]}})");
  EXPECT_FALSE(snapshot.overlay.local_known);
  for (const LivePlayer& player : snapshot.roster.players) EXPECT_FALSE(player.is_local);
  ASSERT_EQ(snapshot.objectives.size(), 1u);
  EXPECT_FALSE(snapshot.objectives[0].team.has_value());
}

// The active player has no name here, so the champion decides, which works because just one human
// plays it. An element without `isBot` counts as human.
TEST(ParseLiveGame, OneHumanOnTheActiveChampionIsFoundByChampionAndMarkedInTheRoster) {
  auto snapshot = parse(R"({"activePlayer":{"championName":"Lux"},
      "allPlayers":[{"championName":"Zed","riotId":"A#1","team":"CHAOS"},
                    {"championName":"Lux","riotId":"B#2","team":"ORDER"}]})");
  EXPECT_TRUE(snapshot.overlay.local_known);
  EXPECT_FALSE(snapshot.roster.players[0].is_local);
  EXPECT_TRUE(snapshot.roster.players[1].is_local);
}

// Neither tag is EUW, so the full ids fail and the bare name "Fox" fits both elements; the first
// in the list wins, which is Zed.
TEST(ParseLiveGame, SameGameNameWithAnotherTagIsMatchedByTheBareNameFirstInOrder) {
  auto snapshot = parse(R"({"activePlayer":{"riotIdGameName":"Fox","riotIdTagLine":"EUW"},
      "allPlayers":[{"championName":"Zed","riotIdGameName":"Fox","riotIdTagLine":"NA1"},
                    {"championName":"Lux","riotIdGameName":"Fox","riotIdTagLine":"KR"}]})");
  EXPECT_EQ(snapshot.overlay.champion, "Zed");
}

// Each row pairs an element of the player list with an active player. Names can come from the full
// id, from name and tag, or from the summoner name, and the forms match across each other. A
// bare-name match is enough, so "Fox#1" and "fox#2" agree. An empty name matches nothing, not even
// another empty one, which is why "#NA1" fails against "Fox#NA1" although the tags are the same.
TEST(MatchLocalPlayer, RulesInOrder) {
  struct Case {
    const char* player;
    const char* active;
    bool matches;
  };
  const Case cases[] = {
      {R"({"riotId":"Fox#EUW"})", R"({"riotId":" fox#euw "})", true},
      {R"({"riotIdGameName":"Fox","riotIdTagLine":"EUW"})", R"({"riotIdGameName":"FOX","riotIdTagLine":"euw"})", true},
      {R"({"riotIdGameName":"Fox","riotIdTagLine":"EUW"})", R"({"riotIdGameName":"Fox"})", true},
      {R"({"riotIdGameName":"Fox","riotIdTagLine":"EUW"})", R"({"riotId":"Fox#EUW"})", true},
      {R"({"riotIdGameName":"Fox"})", R"({"riotId":"Fox#EUW"})", true},
      {R"({"summonerName":"Fox#EUW"})", R"({"riotId":"Fox#EUW"})", true},
      {R"({"riotId":"Fox#EUW"})", R"({"riotIdGameName":"fox","riotIdTagLine":"EUW"})", true},
      {R"({"summonerName":"Fox"})", R"({"summonerName":"Fox"})", true},
      {R"({"summonerName":"Fox#1"})", R"({"summonerName":"fox#2"})", true},
      {R"({"summonerName":"Fox#EUW"})", R"({"summonerName":"Fox"})", true},
      {R"({"riotId":"Fox#NA1"})", R"({"summonerName":"Fox"})", true},
      {R"({"riotId":"Fox#NA1"})", R"({"riotId":"Fax#NA1"})", false},
      {R"({"riotId":"Fox#NA1"})", R"({"riotId":"#NA1"})", false},
      {R"({"summonerName":""})", R"({"summonerName":""})", false},
      {R"({})", R"({"error":"Spectator mode doesn't currently support this feature"})", false},
      {R"({"riotId":"Fox#EUW"})", "null", false},
      // Full Unicode lower-casing and Unicode white space.
      {R"({"riotIdGameName":"ÜNAL"})", "{\"riotIdGameName\":\"\xC2\xA0\xC3\xBCnal\xE2\x80\x83\"}", true},
      {R"({"riotIdGameName":"ΣΊΣΥΦΟΣ"})", R"({"riotIdGameName":"σίσυφος"})", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(match_local_player(json(c.player), json(c.active)), c.matches) << c.player << " / " << c.active;
  }
}

// Each field is settled by itself. Kills are 4 because the local element goes before the active
// player's 2, while gold goes the other way and gives 1234.5 instead of 1. Assists stand in
// neither place and stay without a value.
TEST(ParseLiveGame, OverlayFallsBackToActivePlayerAndPrefersItsGold) {
  auto snapshot = parse(R"({"gameData":{"gameTime":100,"gameMode":"","mapNumber":11},
      "activePlayer":{"riotId":"Me#1","level":9,"currentGold":1234.5,"scores":{"creepScore":40.5,"kills":2},
                      "championStats":{"currentHealth":500.25,"maxHealth":900,"resourceValue":10,"resourceMax":400},
                      "abilities":{"Q":{"abilityLevel":3},"W":{"abilityLevel":1.0},"E":{"abilityLevel":"2"}}},
      "allPlayers":[{"championName":"Lux","riotId":"Me#1","level":7.0,"currentGold":1,
                     "scores":{"creepScore":"x","kills":4,"deaths":1}},
                    {"championName":"Zed","riotId":"Other#1","isBot":false}]})");
  const LiveOverlayState& overlay = snapshot.overlay;
  // An empty mode is kept as an empty string and is not turned into a missing value.
  EXPECT_EQ(overlay.game_mode, "");
  EXPECT_EQ(overlay.level, 9);  // the local element's float level falls back
  EXPECT_EQ(overlay.cs, 41);    // not a number locally: the active player's, rounded
  EXPECT_EQ(overlay.kills, 4);
  EXPECT_EQ(overlay.deaths, 1);
  EXPECT_FALSE(overlay.assists.has_value());
  EXPECT_EQ(overlay.current_gold, 1234.5);
  EXPECT_EQ(overlay.own_health, 500.25);
  EXPECT_EQ(overlay.own_health_max, 900.0);
  EXPECT_EQ(overlay.own_resource, 10.0);
  EXPECT_EQ(overlay.own_resource_max, 400.0);
  EXPECT_EQ(overlay.q_level, 3);
  // Ability levels must be JSON integers: 1.0 and "2" are both refused, and R is absent.
  EXPECT_FALSE(overlay.w_level.has_value());
  EXPECT_FALSE(overlay.e_level.has_value());
  EXPECT_FALSE(overlay.r_level.has_value());
  EXPECT_EQ(overlay.map_number, 11);
}

// The text is trimmed first, then dropped if it is empty or equals "default" in any case. The
// whole word must match, so "Defaults" stays. The documents carry no game time, so the terrain is
// read even when the overlay is not in game.
TEST(ParseLiveGame, MapTerrain) {
  struct Case {
    const char* terrain;
    std::optional<std::string> expected;
  };
  const Case cases[] = {{"\" Default \"", std::nullopt}, {"\"DEFAULT\"", std::nullopt}, {"\"Ocean\"", "Ocean"},
                        {"\" Ocean\\t\"", "Ocean"},       {"\"\"", std::nullopt},        {"\"   \"", std::nullopt},
                        {"\"Defaults\"", "Defaults"},     {"5", std::nullopt}};
  for (const Case& c : cases) {
    const std::string text = std::string(R"({"gameData":{"mapTerrain":)") + c.terrain + "}}";
    EXPECT_EQ(parse(text.c_str()).overlay.map_terrain, c.expected) << c.terrain;
  }
}

// The element is the only human in the document, so it becomes the local player and its items
// reach both the overlay and the roster.
std::string with_local_items(const std::string& items) {
  return R"({"allPlayers":[{"championName":"Lux","isBot":false,"items":)" + items + "}]}";
}

// Slot 6 alone does not decide: 3340 in slot 3 goes before 2052 in slot 6, yet 3363 in slot 6 goes
// before 3340 in slot 3, and 1055 is taken when it stands alone in slot 6. Between 3330 and 3348,
// both outside that slot, the first listed wins. Ids of zero or below are skipped. A missing count
// reads as 1. A count of 0 or -2 makes the trinket not ready even with `canUse` true, and without
// `canUse` a count of 1 leaves readiness unknown.
TEST(ParseLiveGame, Trinket) {
  struct Case {
    const char* items;
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> count;
    std::optional<bool> ready;
  };
  const Case cases[] = {
      {R"([{"itemID":2052,"slot":6},{"itemID":3340,"slot":3,"count":2,"canUse":true}])", 3340, 2, true},
      {R"([{"itemID":3340,"slot":3},{"itemID":3363,"slot":6,"canUse":false}])", 3363, 1, false},
      {R"([{"itemID":1055,"slot":6}])", 1055, 1, std::nullopt},
      {R"([{"itemID":3364,"slot":6,"count":0,"canUse":true}])", 3364, 0, false},
      {R"([{"itemID":3364,"slot":6,"count":1}])", 3364, 1, std::nullopt},
      {R"([{"itemID":3364,"slot":6,"count":-2,"canUse":true}])", 3364, -2, false},
      {R"([{"itemID":3364,"slot":6,"count":1.5,"canUse":true}])", 3364, 1, true},
      {R"([{"itemID":3330,"slot":2},{"itemID":3348,"slot":4}])", 3330, 1, std::nullopt},
      {R"([{"itemID":1055,"slot":0},{"itemID":0,"slot":6},{"itemID":-3,"slot":6}])", std::nullopt, std::nullopt,
       std::nullopt},
      {R"([])", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto snapshot = parse_live_game(json(with_local_items(c.items).c_str()));
    EXPECT_EQ(snapshot.overlay.trinket_item_id, c.id) << c.items;
    EXPECT_EQ(snapshot.overlay.trinket_count, c.count) << c.items;
    EXPECT_EQ(snapshot.overlay.trinket_ready, c.ready) << c.items;
  }
}

// The same items are read in two ways. The overlay lists each usable id once and ignores the
// count, so 1001 is there despite its count of -1. The roster repeats an id by its count, held
// between 0 and 99, with 1 for a missing count.
TEST(ParseLiveGame, OwnItemsOnceButRosterItemsRepeatedByCount) {
  const auto snapshot = parse_live_game(json(with_local_items(
      R"([{"itemID":2003,"count":3},{"itemID":2055,"count":150},{"itemID":1001,"count":-1},
          {"itemID":3340,"count":1.0},{"itemID":2052},{"itemID":0},{"itemID":"1055"},{"itemID":18446744073709551615}])")
                                                  .c_str()));
  // The id 0, the string "1055" and a number too large for a signed 64-bit integer are left out.
  EXPECT_EQ(snapshot.overlay.own_items, (std::vector<std::int64_t>{2003, 2055, 1001, 3340, 2052}));
  const auto& ids = snapshot.roster.players.at(0).item_ids;
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 2003), 3);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 2055), 99);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 1001), 0);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 3340), 1);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 2052), 1);
  // 3 of 2003, 99 of 2055, none of 1001, and one each of 3340 and 2052 make 104.
  EXPECT_EQ(ids.size(), 104u);
  EXPECT_TRUE(snapshot.roster.players.at(0).inventory_known);
}

// The word is searched for in any case, inside the raw or the display name of either spell. A raw
// name of the wrong type does not end the search, so the display name next to the 5 still counts.
// Spells given as an array are not read.
TEST(ParseLiveGame, Smite) {
  struct Case {
    const char* spells;
    bool smite;
  };
  const Case cases[] = {
      {R"({"summonerSpellOne":{"rawDisplayName":"GeneratedTip_SummonerSpell_SummonerSmite_DisplayName"}})", true},
      {R"({"summonerSpellTwo":{"displayName":"Unleashed SMITE"}})", true},
      {R"({"summonerSpellOne":{"displayName":"Flash"},"summonerSpellTwo":{"displayName":"Ignite"}})", false},
      {R"({"summonerSpellOne":{"rawDisplayName":5,"displayName":"Smite"}})", true},
      {R"([{"displayName":"Smite"}])", false},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(R"({"allPlayers":[{"championName":"Lux","summonerSpells":)") + c.spells + "}]}";
    EXPECT_EQ(parse(text.c_str()).overlay.own_has_smite, c.smite) << c.spells;
  }
  // Smite belongs to the local player only.
  EXPECT_FALSE(parse(R"({"allPlayers":[{"championName":"Lux","summonerSpells":{"summonerSpellOne":{"displayName":"Smite"}}},
                                      {"championName":"Zed"}]})")
                   .overlay.own_has_smite);
}

// Elements whose champion name is empty or not a string are dropped, so five elements leave three
// players and the indexes below are those of the shortened list.
TEST(ParseLiveRoster, DefaultsAndReadings) {
  const auto snapshot = parse(R"({"allPlayers":[
      {"championName":""},
      {"championName":5},
      {"championName":"Lux"},
      {"championName":"Zed","team":"CHAOS","position":"","isBot":"true","level":2.0,"skinID":-4,
       "isDead":true,"respawnTimer":12,"scores":{"creepScore":1e30,"kills":-2.5,"deaths":18446744073709551615,
       "assists":2.5,"wardScore":3}},
      {"championName":"Ahri","skinID":18446744073709551615,"items":null}]})");
  ASSERT_EQ(snapshot.roster.players.size(), 3u);
  EXPECT_TRUE(snapshot.roster.in_game);
  const LivePlayer& plain = snapshot.roster.players[0];
  // Every field the element leaves out takes its default: the level is 1, the other numbers are 0,
  // and the inventory is unknown. The values are given by position, so a new field in the middle
  // of LivePlayer would shift the ones after it.
  EXPECT_EQ(plain, (LivePlayer{"Lux", "Lux", "", "", false, false, 0, 1, 0, 0, 0, {}, false, 0, false, 0.0, 0.0}));
  const LivePlayer& zed = snapshot.roster.players[1];
  // The string "true" is not a boolean, so the player counts as human.
  EXPECT_FALSE(zed.is_bot);
  EXPECT_EQ(zed.team, "CHAOS");
  // A level of 2.0 is not a JSON integer, so the default of 1 stands.
  EXPECT_EQ(zed.level, 1);
  EXPECT_EQ(zed.skin_id, -4);
  EXPECT_TRUE(zed.is_dead);
  EXPECT_EQ(zed.respawn_timer, 12.0);
  // Scores accept any number and are rounded and clamped: 1e30 and 18446744073709551615 both end
  // at the largest signed 64-bit value.
  EXPECT_EQ(zed.cs, std::numeric_limits<std::int64_t>::max());
  // Halves round away from zero: -2.5 becomes -3, and 2.5 assists become 3.
  EXPECT_EQ(zed.kills, -3);
  EXPECT_EQ(zed.deaths, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(zed.assists, 3);
  EXPECT_EQ(zed.ward_score, 3.0);
  // Unlike a score, a skin id beyond the signed 64-bit range is not clamped but falls back to 0.
  EXPECT_EQ(snapshot.roster.players[2].skin_id, 0);
  // `items` is null here; only a real list, even an empty one, can say what the player holds.
  EXPECT_FALSE(snapshot.roster.players[2].inventory_known);
}

// The two flags are independent: the active player's level and the clock put the overlay in game,
// while the roster needs at least one player with a champion name. The roster still carries the
// game time.
TEST(ParseLiveRoster, NoUsablePlayersMeansNoRosterEvenInGame) {
  const auto snapshot = parse(R"({"gameData":{"gameTime":50},"activePlayer":{"championName":"Lux","level":3},
                                  "allPlayers":[{"championName":""}]})");
  EXPECT_TRUE(snapshot.overlay.in_game);
  EXPECT_FALSE(snapshot.roster.in_game);
  EXPECT_TRUE(snapshot.roster.players.empty());
  EXPECT_EQ(snapshot.roster.game_time, 50.0);
}

// The side is found by looking up the killer's name among the players and comparing that player's
// team with the local one, here ORDER. "  PlayerOne " is trimmed, lower-cased and matched to the
// bare name of "playerone#euw", whose team CHAOS makes it "enemy". The lower-case team "order"
// still counts as an ally. SRU_RiftHerald is no player, so that event has no side.
TEST(ParseLiveGame, ObjectiveSidesFromKillerNames) {
  const auto snapshot = parse(R"({"activePlayer":{"riotId":"Me#EUW"},
      "allPlayers":[{"championName":"Lux","riotId":"Me#EUW","team":"ORDER"},
                    {"championName":"Zed","summonerName":"playerone#euw","team":"CHAOS"},
                    {"championName":"Ahri","riotIdGameName":"Ünal","team":"order"},
                    {"championName":"Lulu","riotId":"Σίσυφος#GR1","team":"CHAOS"}],
      "events":{"Events":[
        {"EventName":"DragonKill","KillerName":"  PlayerOne ","DragonType":"Fire","Stolen":"False","EventTime":600.5},
        {"EventName":"BaronKill","KillerName":"ÜNAL","Stolen":"True"},
        {"EventName":"HeraldKill","KillerName":"SRU_RiftHerald","EventTime":900},
        {"EventName":"TurretKilled","KillerName":"Me","TurretKilled":"Turret_TChaos_L0_P3_1_0","EventTime":700},
        {"EventName":"InhibKilled","KillerName":"ΣΊΣΥΦΟΣ","InhibKilled":"Barracks_T1_R1","EventTime":1500},
        {"EventName":"dragonkill","KillerName":"Me","EventTime":1},
        {"EventName":5},
        {"EventName":"ChampionKill","KillerName":"Me"},
        {"EventName":"HordeKill","KillerName":"me#euw","DragonType":"","InhibKilled":"","BuildingType":"x"}]}})");
  // Nine events leave six: "dragonkill" fails because event names are compared with their case,
  // the name 5 is not a string, and ChampionKill is not an objective.
  ASSERT_EQ(snapshot.objectives.size(), 6u);
  EXPECT_EQ(snapshot.objectives[0], (ObjectiveEvent{"dragon", "Fire", "enemy", 600.5}));
  // The baron goes to the killer's side whether or not it was stolen, and an event without a time
  // gets 0.
  EXPECT_EQ(snapshot.objectives[1], (ObjectiveEvent{"baron", std::nullopt, "ally", 0.0}));
  EXPECT_EQ(snapshot.objectives[2], (ObjectiveEvent{"herald", std::nullopt, std::nullopt, 900.0}));
  // The side follows the killer and not the building, whose own name is passed on as the detail.
  EXPECT_EQ(snapshot.objectives[3], (ObjectiveEvent{"tower", "Turret_TChaos_L0_P3_1_0", "ally", 700.0}));
  EXPECT_EQ(snapshot.objectives[4], (ObjectiveEvent{"inhibitor", "Barracks_T1_R1", "enemy", 1500.0}));
  // Empty details are passed over: `DragonType` and `InhibKilled` are both "", so the value of
  // `BuildingType` is used.
  EXPECT_EQ(snapshot.objectives[5], (ObjectiveEvent{"grubs", "x", "ally", 0.0}));
}

// The document has no players, so the kinds are tested alone and no event can have a side.
TEST(ParseLiveGame, EveryEventNameOfTheTable) {
  const std::pair<const char*, const char*> table[] = {
      {"DragonKill", "dragon"},       {"BaronKill", "baron"},           {"HeraldKill", "herald"},
      {"HordeKill", "grubs"},         {"AtakhanKill", "atakhan"},       {"TurretKill", "tower"},
      {"TurretKilled", "tower"},      {"InhibKill", "inhibitor"},       {"InhibKilled", "inhibitor"},
      {"InhibitorKilled", "inhibitor"}, {"RelicTaken", "relic"},        {"HealthRelicSpawn", "relic"},
      {"HealthRelicTaken", "relic"},  {"AscensionRelicCaptured", "relic"}};
  Document events = Document::array();
  // Events are added in the order of the table, so objective i can be compared with row i as long
  // as none is dropped; the size check below makes sure of that before the loop indexes the list.
  for (const auto& [name, kind] : table) events.push_back({{"EventName", name}});
  const auto snapshot = parse_live_game(Document{{"events", {{"Events", events}}}});
  ASSERT_EQ(snapshot.objectives.size(), std::size(table));
  for (std::size_t i = 0; i < std::size(table); ++i) {
    EXPECT_EQ(snapshot.objectives[i].kind, table[i].second) << table[i].first;
    EXPECT_FALSE(snapshot.objectives[i].team.has_value());
  }
  // The events list sits under events/Events; a bare list or a top-level Events is not read.
  EXPECT_TRUE(parse(R"({"events":[{"EventName":"DragonKill"}]})").objectives.empty());
  EXPECT_TRUE(parse(R"({"Events":[{"EventName":"DragonKill"}]})").objectives.empty());
}

// "Twin" and "twin" are one key once lower-cased. The later CHAOS replaces the earlier ORDER, so
// the baron is the enemy's; keeping the first entry would give "ally".
TEST(ParseLiveGame, LaterPlayersWinTheNameToTeamTable) {
  const auto snapshot = parse(R"({"activePlayer":{"riotId":"Me#1"},
      "allPlayers":[{"championName":"Lux","riotId":"Me#1","team":"ORDER"},
                    {"championName":"Zed","summonerName":"Twin","team":"ORDER"},
                    {"championName":"Ahri","summonerName":"twin","team":"CHAOS"}],
      "events":{"Events":[{"EventName":"BaronKill","KillerName":"Twin"}]}})");
  EXPECT_EQ(snapshot.objectives.at(0).team, "enemy");
}

// The map number is 2^63, one more than a signed 64-bit integer holds, and is dropped instead of
// clamped. The level is exactly the largest such value and is kept. Gold is read as a
// floating-point number, so 2^64 - 1 is accepted there, with the rounding that type brings.
TEST(ParseLiveGame, NumbersBeyondTheirReadings) {
  const auto snapshot = parse(R"({"gameData":{"gameTime":5,"mapNumber":9223372036854775808},
      "activePlayer":{"level":9223372036854775807,"currentGold":18446744073709551615}})");
  EXPECT_FALSE(snapshot.overlay.map_number.has_value());
  EXPECT_EQ(snapshot.overlay.level, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(snapshot.overlay.current_gold, 18446744073709551615.0);
}

}  // namespace
}  // namespace lv::live

namespace lv::live {
namespace {

// The champion's key comes from `rawChampionName` in any client language; the display name is
// looked up only when the raw name does not give a key.
TEST(ParseLiveGame, ChampionKeysComeFromTheRawName) {
  struct Case {
    const char* element;
    const char* champion;
    const char* key;
  };
  // The part after `game_character_displayname_` is taken as the key, which is why Wukong gives
  // MonkeyKing. A raw name without that prefix, with nothing after it, or with dots, slashes or a
  // space in the rest gives no key, and the display name is tried instead. If that is not known
  // either, the key is an empty string while the champion keeps its display name.
  const Case cases[] = {
      {R"({"championName":"暗夜猎手","rawChampionName":"game_character_displayname_Vayne"})", "暗夜猎手", "Vayne"},
      {R"({"championName":"Nunu e Willump","rawChampionName":"game_character_displayname_Nunu"})", "Nunu e Willump",
       "Nunu"},
      {R"({"championName":"Wukong","rawChampionName":"game_character_displayname_MonkeyKing"})", "Wukong",
       "MonkeyKing"},
      // No raw name, or one that holds no key: the display name through the alias table.
      {R"({"championName":"Kai'Sa"})", "Kai'Sa", "Kaisa"},
      {R"({"championName":"Bardo","rawChampionName":""})", "Bardo", "Bard"},
      {R"({"championName":"Lux","rawChampionName":7})", "Lux", "Lux"},
      {R"({"championName":"Lux","rawChampionName":"Vayne"})", "Lux", "Lux"},
      {R"({"championName":"Lux","rawChampionName":"game_character_displayname_"})", "Lux", "Lux"},
      {R"({"championName":"Lux","rawChampionName":"game_character_displayname_../../Vayne"})", "Lux", "Lux"},
      {R"({"championName":"ヴェイン","rawChampionName":"game_character_displayname_Vay ne"})", "ヴェイン", ""},
      {R"({"championName":"ヴェイン"})", "ヴェイン", ""},
  };
  for (const Case& c : cases) {
    const std::string document =
        std::string(R"({"gameData":{"gameTime":60},"activePlayer":{"level":3},"allPlayers":[)") + c.element + "]}";
    const LiveGameSnapshot snapshot = parse_live_game_text(document);
    ASSERT_EQ(snapshot.roster.players.size(), 1u) << c.element;
    EXPECT_EQ(snapshot.roster.players[0].champion, c.champion) << c.element;
    EXPECT_EQ(snapshot.roster.players[0].champion_key, c.key) << c.element;
    // The only human is the local player: the overlay names the same champion.
    EXPECT_EQ(snapshot.overlay.champion, c.champion) << c.element;
    EXPECT_EQ(snapshot.overlay.champion_key, c.key) << c.element;
  }
}

// Neither human plays Lee Sin and none has an id to compare, so there is no local element. The
// overlay then takes the name from the active player, and the key comes from that display name
// because no raw name is given.
TEST(ParseLiveGame, WithoutALocalElementTheOverlayKeysTheActivePlayersChampion) {
  const LiveGameSnapshot snapshot = parse(R"({"gameData":{"gameTime":60},
      "activePlayer":{"championName":"Lee Sin","level":3},
      "allPlayers":[{"championName":"Ahri"},{"championName":"Zed"}]})");
  EXPECT_FALSE(snapshot.overlay.local_known);
  EXPECT_EQ(snapshot.overlay.champion, "Lee Sin");
  EXPECT_EQ(snapshot.overlay.champion_key, "LeeSin");
}

// A watcher is answered an error object for the active player: nothing of that game is the
// player's, whatever else the document holds.
TEST(ParseLiveGame, AWatchedGameIsTheNotInGameSnapshot) {
  // The presence of the `error` member decides, not its value: null and an empty object count too,
  // even with a level beside it.
  for (const char* active : {R"({"error":"Spectator mode doesn't currently support this feature"})",
                             R"({"error":null})", R"({"error":{},"level":3})"}) {
    const std::string document = std::string(R"({"gameData":{"gameTime":588.2,"gameMode":"CLASSIC"},"activePlayer":)") +
                                 active + R"(,"allPlayers":[{"championName":"Nasus","team":"ORDER"}],)" +
                                 R"("events":{"Events":[{"EventName":"DragonKill","EventTime":300}]}})";
    // The whole snapshot is compared, so the mode, the clock, the player and the dragon in the
    // document must leave no trace in any of its parts.
    EXPECT_EQ(parse_live_game_text(document), not_in_game_snapshot()) << active;
  }
  // An active player without an error member is the player's own.
  EXPECT_TRUE(parse(R"({"gameData":{"gameTime":60},"activePlayer":{"level":3}})").overlay.in_game);
}

}  // namespace
}  // namespace lv::live
