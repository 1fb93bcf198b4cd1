// Objective timer rows, buff timers and the relic tracker, over snapshots made here and over the
// fake game's documents read by the real parser.
#include <gtest/gtest.h>

#include "fakes/live/fake_live_endpoint.h"
#include "hud/figures/objective_timers.h"
#include "hud/model/hud_model_state.h"
#include "live/parse_live_game.h"
#include "snapshot_builder.h"

namespace lv::hud {
namespace {

using testing::event;
using testing::match;
using testing::player;
using testing::two_full_teams;

// "LABEL text" per row, with the flags that are set.
std::vector<std::string> describe(const std::vector<ObjectiveTimerRow>& rows) {
  std::vector<std::string> out;
  for (const ObjectiveTimerRow& row : rows) {
    std::string line = row.label + " " + row.text;
    if (row.due) line += " due";
    if (row.enemy) line += " enemy";
    out.push_back(line);
  }
  return out;
}

// Each call starts with a fresh relic tracker and default modules, so no case in the tables below
// can inherit state from the one before it.
std::vector<std::string> rows_of(const live::LiveGameSnapshot& snapshot) {
  RelicTracker relic;
  return describe(objective_figures(snapshot, HudModules{}, relic).timer_rows);
}

// The text exists only from 90 s before the moment onwards: 90.0 s left gives 1:30, while 90.5 s
// gives nothing. Fractions round up, so 0.2 s still reads 0:01, and zero is the first value that
// turns into HAZIR with the due flag set. Time already past, such as -40 s, keeps that same text.
TEST(ObjectiveTimerText, CountsDownWithinNinetySeconds) {
  const std::pair<double, std::optional<TimerText>> cases[] = {
      {90.0, TimerText{"1:30", false}}, {90.5, std::nullopt},          {0.2, TimerText{"0:01", false}},
      {65.0, TimerText{"1:05", false}}, {9.0, TimerText{"0:09", false}}, {0.0, TimerText{"HAZIR", true}},
      {-40.0, TimerText{"HAZIR", true}},
  };
  for (const auto& [left, expected] : cases) EXPECT_EQ(objective_timer_text(1000.0 + left, 1000.0), expected) << left;
  // The respawn text has no ninety-second limit: 300 s left is shown as 5:00.
  EXPECT_EQ(respawn_timer_text(1300.0, 1000.0), (TimerText{"5:00", false}));
}

TEST(ObjectiveTimers, RowsOfOneTick) {
  std::vector<live::ObjectiveEvent> four_ally_dragons;
  // The fourth ally dragon, at 1500 s, turns the next row into ELDER with a 360 s respawn: 1500 +
  // 360 - 1600 = 260 s, shown as 4:20 in the soul case.
  for (double at : {400.0, 800.0, 1100.0, 1500.0}) four_ally_dragons.push_back(event("dragon", at));
  auto fire = match(210.0);
  // The padding and capitals are deliberate input: the terrain must still be recognised and its
  // label must replace DRAKE. The expected label begins with a line break, which describe() keeps.
  fire.overlay.map_terrain = " FIRE ";
  auto unknown_terrain = match(210.0);
  unknown_terrain.overlay.map_terrain = "Default";

  struct Case {
    const char* name;
    live::LiveGameSnapshot snapshot;
    std::vector<std::string> rows;
  };
  // First spawns follow from the rows: camps 90 s, dragon 300 s, VOID YAVRUSU 480 s, herald 900 s
  // and baron 1200 s. Each row opens 90 s ahead, so the dragon is missing at 209 s and reads 1:30
  // at 210 s. After a kill the row shows at once, whatever time is left: a dragon killed at 360 s
  // returns at 660 s, which is 4:20 away at 400 s. Baron takes 360 s, so the later kill at 1300 s
  // gives 2:40 at 1500 s.
  const Case cases[] = {
      {"camps before 1:30", match(60.0), {"KAMPLAR 0:30"}},
      {"first dragon not yet", match(209.0), {}},
      {"first dragon at 3:30", match(210.0), {"DRAKE 1:30"}},
      {"first dragon up", match(300.0), {"DRAKE HAZIR due"}},
      {"first dragon still up", match(420.0), {"DRAKE HAZIR due", "VOID YAVRUSU 1:00"}},
      {"dragon respawn beyond 90 s", match(400.0, "CLASSIC", {}, {event("dragon", 360.0)}), {"DRAKE 4:20", "VOID YAVRUSU 1:20"}},
      {"dragon respawned", match(661.0, "CLASSIC", {}, {event("dragon", 360.0)}), {"DRAKE HAZIR due", "VOID YAVRUSU HAZIR due"}},
      {"soul taken", match(1600.0, "CLASSIC", {}, four_ally_dragons), {"ELDER 4:20", "BARON HAZIR due"}},
      {"terrain names the next dragon", fire, {"\nSIRADAKI: INFERNAL 1:30"}},
      {"unknown terrain", unknown_terrain, {"DRAKE 1:30"}},
      {"grubs gone at 14:45", match(885.0), {"DRAKE HAZIR due", "VADİ'NİN ALAMETİ 0:15"}},
      {"grubs taken", match(500.0, "CLASSIC", {}, {event("grubs", 490.0)}), {"DRAKE HAZIR due"}},
      {"herald up", match(1184.0), {"DRAKE HAZIR due", "VADİ'NİN ALAMETİ HAZIR due", "BARON 0:16"}},
      {"herald gone at 19:45", match(1185.0), {"DRAKE HAZIR due", "BARON 0:15"}},
      {"herald taken", match(1000.0, "CLASSIC", {}, {event("herald", 950.0)}), {"DRAKE HAZIR due"}},
      {"baron up", match(1300.0), {"DRAKE HAZIR due", "BARON HAZIR due"}},
      {"baron respawn from the latest kill", match(1500.0, "CLASSIC", {}, {event("baron", 1250.0), event("BARON", 1300.0, "enemy")}),
       {"DRAKE HAZIR due", "BARON 2:40"}},
      {"no first objectives outside classic", match(400.0, "URF"), {}},
      {"no objectives in ARAM", match(400.0, "ARAM", {}, {event("dragon", 300.0)}), {}},
      {"no rows before the clock reaches 3 s", match(2.0), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(rows_of(c.snapshot), c.rows) << c.name;
}

TEST(ObjectiveTimers, DragonRowCarriesItsSpawnAndBanner) {
  RelicTracker relic;
  const auto figures = objective_figures(match(400.0, "CLASSIC", {}, {event("dragon", 360.0)}), HudModules{}, relic);
  ASSERT_FALSE(figures.timer_rows.empty());
  const ObjectiveTimerRow& dragon = figures.timer_rows[0];
  // The spawn time is a point on the game clock, 360 + 300, and not the seconds left. The void row
  // beside it carries none, as the check below on the second row shows.
  EXPECT_EQ(dragon.spawn_at, 660.0);
  EXPECT_TRUE(dragon.banner);
  EXPECT_EQ(dragon.icon, "dragon");
  EXPECT_EQ(dragon.kind, ObjectiveKind::Dragon);
  EXPECT_EQ(figures.timer_rows[1].kind, ObjectiveKind::Void);
  EXPECT_FALSE(figures.timer_rows[1].spawn_at.has_value());
  EXPECT_TRUE(figures.map_visible);
  HudModules off;
  // Switching the objectives module off must hide the map panel even though this snapshot has rows
  // to show.
  off.objectives = false;
  EXPECT_FALSE(objective_figures(match(400.0), off, relic).map_visible);
}

// The inhibitor falls at 1200 s and returns after 300 s, so at 1300 s the row reads 3:20. It stays
// as HAZIR for ten seconds after the return: present at 1509.9 s, gone at 1510 s. A subtype
// without a readable side or lane gives no row.
TEST(ObjectiveTimers, InhibitorsInBothNameFormsAndForBothSides) {
  struct Case {
    const char* subtype;
    double now;
    const char* local_team;  // nullptr: no local player
    std::vector<std::string> rows;
  };
  // L1 depends on the name form: in Barracks_T1_L1 it is the UST lane, but in the TChaos and
  // TOrder names the digit selects the lane, 0 for ALT, 1 for ORTA and 2 for UST. The enemy flag
  // is set when the fallen inhibitor belongs to the local player's own side, so T2 is flagged for
  // CHAOS and T1 for ORDER. Without a local player the result is the one ORDER would get.
  const Case cases[] = {
      {"Barracks_T2_C1", 1300.0, "ORDER", {"INHIB ORTA 3:20"}},
      {"Barracks_T2_C1", 1300.0, "CHAOS", {"INHIB ORTA 3:20 enemy"}},
      {"Barracks_T1_L1", 1300.0, "ORDER", {"INHIB UST 3:20 enemy"}},
      {"Barracks_T1_R1", 1300.0, nullptr, {"INHIB ALT 3:20 enemy"}},
      {"Barracks_TChaos_L1_P1_3468090163", 1300.0, "ORDER", {"INHIB ORTA 3:20"}},
      {"Barracks_TChaos_L0_P1_22", 1300.0, "order", {"INHIB ALT 3:20"}},
      {"Barracks_TOrder_L2_P1_1785214417", 1300.0, "Order", {"INHIB UST 3:20 enemy"}},
      {"Inhib_TChaos_L1_P1_2198745542", 1300.0, "CHAOS", {"INHIB ORTA 3:20 enemy"}},
      {"Barracks_T2_C1", 1500.0, "ORDER", {"INHIB ORTA HAZIR due"}},
      {"Barracks_T2_C1", 1509.9, "ORDER", {"INHIB ORTA HAZIR due"}},
      {"Barracks_T2_C1", 1510.0, "ORDER", {}},
      {"Barracks_C1", 1300.0, "ORDER", {}},   // no side
      {"Barracks_T2_X1", 1300.0, "ORDER", {}},  // no lane
  };
  for (const Case& c : cases) {
    std::vector<live::LivePlayer> players;
    if (c.local_team != nullptr) players.push_back(player("Ahri", c.local_team, "MIDDLE", true));
    // Baron and herald time passed: only the inhibitor and the dragon rows remain.
    auto snapshot = match(c.now, "CLASSIC", players,
                          {event("dragon", c.now - 10.0), event("baron", c.now - 10.0),
                           event("inhibitor", 1200.0, "ally", c.subtype)});
    auto rows = rows_of(snapshot);
    // The dragon and baron killed ten seconds earlier each yield exactly one row, and both come
    // before the inhibitors. Dropping two rows therefore leaves only inhibitor rows, or nothing
    // where none is expected.
    rows.erase(rows.begin(), rows.begin() + 2);
    EXPECT_EQ(rows, c.rows) << c.subtype << " at " << c.now;
  }
  RelicTracker relic;
  // In ARAM the same subtype loses its lane word, and no dragon or baron row precedes it, so the
  // inhibitor is row 0.
  const auto aram = objective_figures(match(1300.0, "ARAM", {}, {event("inhibitor", 1200.0, "ally", "Barracks_T2_C1")}),
                                      HudModules{}, relic);
  EXPECT_EQ(describe(aram.timer_rows), (std::vector<std::string>{"INHIB 3:20"}));
  EXPECT_EQ(aram.timer_rows[0].kind, ObjectiveKind::Inhib);
  EXPECT_EQ(aram.timer_rows[0].icon, "inhibitor");
}

// Case and surrounding blanks do not matter, but an ARAM prefix is not enough: ARAMEXT counts and
// ARAMX does not. An empty or absent mode is treated as one that has objectives.
TEST(ObjectiveTimers, ModesWithoutObjectives) {
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {"ARAM", true},      {" aram ", true},  {"KIWI", true},       {"ARAMEXT", true},  {"NexusBlitz", true},
      {"ARAM_MAYHEM", true}, {"mayhem2", true}, {"CLASSIC", false}, {"ARAMX", false},   {"", false},
      {std::nullopt, false},
  };
  for (const auto& [mode, without] : cases) EXPECT_EQ(is_mode_without_objectives(mode), without) << mode.value_or("-");
  EXPECT_TRUE(is_classic_mode(" Classic "));
  EXPECT_FALSE(is_classic_mode("CLASSIC2"));
}

// Counting and respawn use different events. The dragon of team "Ally" and the baron without a
// team count for neither side, and the empty dragon type adds no initial. Yet the teamless baron
// at 650 s is the latest one and sets the respawn: 650 + 360 - 700 = 310 s. The dragon gives 650 +
// 300 - 700 = 250 s.
TEST(ObjectiveTimers, CountsInitialsAndRespawns) {
  RelicTracker relic;
  const auto figures = objective_figures(
      match(700.0, "CLASSIC", {},
            {event("dragon", 360.0, "ally", "fire"), event("dragon", 650.0, "enemy", "Water"),
             event("dragon", 500.0, "Ally", ""), event("baron", 600.0, "enemy"), event("baron", 650.0, {})}),
      HudModules{}, relic);
  EXPECT_EQ(figures.ally_dragons, 1u);
  EXPECT_EQ(figures.enemy_dragons, 1u);
  EXPECT_EQ(figures.ally_barons, 0u);
  EXPECT_EQ(figures.enemy_barons, 1u);
  EXPECT_EQ(figures.dragon_initials, "FW");
  EXPECT_EQ(figures.dragon_respawn_in, 250.0);
  EXPECT_EQ(figures.baron_respawn_in, 310.0);

  std::vector<live::ObjectiveEvent> many;
  for (const char* type : {"Air", "Earth", "fire", "Water", "Hextech", "Chemtech", "Elder"})
    many.push_back(event("dragon", 100.0, "ally", type));
  // Seven kills give six letters: Elder, the last of them, adds none.
  EXPECT_EQ(objective_figures(match(2000.0, "CLASSIC", {}, many), HudModules{}, relic).dragon_initials, "AEFWHC");
  const auto late = objective_figures(match(2000.0, "CLASSIC", {}, many), HudModules{}, relic);
  // All these kills were at 100 s, so at 2000 s the respawn is long past and the value is absent
  // instead of zero or negative.
  EXPECT_FALSE(late.dragon_respawn_in.has_value());
}

// The seconds are cut to whole numbers here, unlike the row texts, which round up. A remaining
// time of 97.6 s would print as 97.
std::vector<std::string> holders_of(const std::vector<BuffTimer>& timers) {
  std::vector<std::string> out;
  for (const BuffTimer& timer : timers) {
    std::string line = timer.label + " " + std::to_string(static_cast<int>(timer.remaining)) + " peak " +
                       std::to_string(timer.peak_holders) + (timer.enemy ? " enemy" : "") + ":";
    for (const std::string& holder : timer.holders) line += " " + holder;
    out.push_back(line);
  }
  return out;
}

TEST(BuffTimers, BaronHoldersUntilTheyDieOrTheBuffEnds) {
  BuffEntries entries;
  // Every tick builds a new living roster and marks only the named champions dead, while the
  // entries are shared between ticks. Whatever is remembered about earlier deaths can only come
  // from the entries.
  auto tick = [&entries](double now, std::vector<std::string> dead, std::vector<live::ObjectiveEvent> events) {
    auto players = two_full_teams();
    for (live::LivePlayer& p : players) {
      for (const std::string& name : dead) p.is_dead = p.is_dead || p.champion == name;
    }
    return holders_of(buff_timers_of_tick(match(now, "CLASSIC", players, events), entries));
  };
  const std::vector<live::ObjectiveEvent> baron = {event("baron", 1200.0)};
  // The buff lasts 180 s from the kill: 1200 + 180 - 1210 = 170 s. The peak stays at 5 on later
  // ticks as holders drop out.
  EXPECT_EQ(tick(1210.0, {}, baron), (std::vector<std::string>{"BARON 170 peak 5: Garen LeeSin Ahri Jinx Thresh"}));
  EXPECT_EQ(tick(1250.0, {"Garen", "Ahri", "Darius"}, baron),
            (std::vector<std::string>{"BARON 130 peak 5: LeeSin Jinx Thresh"}));
  // Revived players do not get the buff back.
  EXPECT_EQ(tick(1260.0, {}, baron), (std::vector<std::string>{"BARON 120 peak 5: LeeSin Jinx Thresh"}));
  // Death is matched on the roster name "Lee Sin", though the holder is printed as "LeeSin". With
  // the last three holders dead the row goes, and the next tick shows that it stays away although
  // the buff time has not run out and everybody lives again.
  EXPECT_EQ(tick(1270.0, {"Lee Sin", "Jinx", "Thresh"}, baron), (std::vector<std::string>{}));
  EXPECT_EQ(tick(1379.0, {}, baron), (std::vector<std::string>{}));

  // With the memory cleared, the same kill is taken as new and all five living players hold the
  // buff again. One second later exactly 0 s are left, which already counts as over and removes
  // the entry too.
  entries.clear();
  EXPECT_EQ(tick(1379.0, {}, baron), (std::vector<std::string>{"BARON 1 peak 5: Garen LeeSin Ahri Jinx Thresh"}));
  EXPECT_EQ(tick(1380.0, {}, baron), (std::vector<std::string>{}));
  EXPECT_TRUE(entries.empty());
}

TEST(BuffTimers, SidesLatestKillAndElder) {
  // One set of entries serves all the calls below, so each call also checks that a different kill
  // replaces what the previous one left behind.
  BuffEntries entries;
  const auto players = two_full_teams();
  const auto timers = [&](std::vector<live::ObjectiveEvent> events, std::vector<live::LivePlayer> roster) {
    return holders_of(buff_timers_of_tick(match(1300.0, "CLASSIC", roster, events), entries));
  };
  EXPECT_EQ(timers({event("baron", 1250.0, "enemy")}, players),
            (std::vector<std::string>{"BARON 130 peak 5 enemy: Darius Khazix Syndra Caitlyn Lulu"}));
  // A team spelled otherwise counts for neither side: the buff is the other side's.
  EXPECT_EQ(timers({event("baron", 1251.0, "Ally")}, players),
            (std::vector<std::string>{"BARON 131 peak 5 enemy: Darius Khazix Syndra Caitlyn Lulu"}));
  // A kill without a team gives no row at all, unlike a team name that is merely spelled
  // otherwise.
  EXPECT_EQ(timers({event("baron", 1252.0, std::nullopt)}, players), (std::vector<std::string>{}));
  // The local player on CHAOS: ally kills belong to the non-ORDER players.
  auto swapped = players;
  swapped[2].is_local = false;
  swapped[7].is_local = true;
  EXPECT_EQ(timers({event("baron", 1253.0, "ally")}, swapped),
            (std::vector<std::string>{"BARON 133 peak 5: Darius Khazix Syndra Caitlyn Lulu"}));
  // The latest baron wins, and of the two at 1240 s the later in the list does, hence the enemy
  // row with 1240 + 180 - 1300 = 120 s. Elder lasts 150 s, so 110 s are left. The Fire dragon is
  // newer but gives no buff and must not displace Elder.
  EXPECT_EQ(timers({event("dragon", 1260.0, "ally", "Elder"), event("dragon", 1280.0, "ally", "Fire"),
                    event("baron", 1200.0, "ally"), event("baron", 1240.0, "ally"), event("baron", 1240.0, "enemy")},
                   players),
            (std::vector<std::string>{"BARON 120 peak 5 enemy: Darius Khazix Syndra Caitlyn Lulu",
                                      "ELDER 110 peak 5: Garen LeeSin Ahri Jinx Thresh"}));
  // Unknown champions are no holders; with none at all the row still shows.
  std::vector<live::LivePlayer> strangers = {player("Nobody", "ORDER", "", true)};
  EXPECT_EQ(timers({event("baron", 1290.0, "ally")}, strangers), (std::vector<std::string>{"BARON 170 peak 0:"}));
  // At 2 s on the clock no buff is reported, although a kill at 1 s would have 179 s left.
  EXPECT_TRUE(buff_timers_of_tick(match(2.0, "CLASSIC", players, {event("baron", 1.0)}), entries).empty());

  const std::vector<BuffTimer> rows = {BuffTimer{"BARON", {}, 10.0, 0, false}};
  HudModules modules;
  // The first flag alone hides the rows and the second brings them back. Neither matters once the
  // objectives module is off.
  EXPECT_EQ(shown_buff_timers(rows, modules, false, false).size(), 1u);
  EXPECT_TRUE(shown_buff_timers(rows, modules, true, false).empty());
  EXPECT_EQ(shown_buff_timers(rows, modules, true, true).size(), 1u);
  modules.objectives = false;
  EXPECT_TRUE(shown_buff_timers(rows, modules, false, true).empty());
}

// A pickup is recognised by health and mana rising together between two readings. Here 500 to 560
// of 1000 and 400 to 448 of 800 are both 6 %. The relic returns 90 s later, at 191 s, and the due
// row stays through 201.0 s, ten seconds more.
TEST(RelicTracker, HealthRelicInSingleLaneModes) {
  RelicTracker tracker;
  auto tick = [&tracker](double now, double health, double mana, std::string mode = "ARAM") {
    auto snapshot = match(now, mode, {player("Lux", "ORDER", "", true)});
    snapshot.overlay.own_health = health;
    snapshot.overlay.own_health_max = 1000.0;
    snapshot.overlay.own_resource = mana;
    snapshot.overlay.own_resource_max = 800.0;
    return describe(objective_figures(snapshot, HudModules{}, tracker).timer_rows);
  };
  EXPECT_EQ(tick(100.0, 500.0, 400.0), (std::vector<std::string>{}));
  EXPECT_EQ(tick(101.0, 560.0, 448.0), (std::vector<std::string>{"MY RELIC 1:30"}));  // +6 % of both
  EXPECT_EQ(tick(150.4, 560.0, 448.0), (std::vector<std::string>{"MY RELIC 0:41"}));  // rounded, not ceiled
  EXPECT_EQ(tick(191.0, 560.0, 448.0), (std::vector<std::string>{"MY RELIC HAZIR due"}));
  EXPECT_EQ(tick(201.0, 560.0, 448.0), (std::vector<std::string>{"MY RELIC HAZIR due"}));
  EXPECT_EQ(tick(201.1, 560.0, 448.0), (std::vector<std::string>{}));
  // Health alone is no pickup; neither is the first reading of a match.
  EXPECT_EQ(tick(300.0, 900.0, 448.0), (std::vector<std::string>{}));
  tracker = RelicTracker{};
  EXPECT_EQ(tick(20.0, 500.0, 400.0), (std::vector<std::string>{}));
  // Both values jump here, yet CLASSIC shows only the camps row, 90 - 21 = 69 s. The tracker must
  // also end up without a known reading, so nothing from the ARAM tick can be compared later.
  EXPECT_EQ(tick(21.0, 900.0, 800.0, "CLASSIC"), (std::vector<std::string>{"KAMPLAR 1:09"}));
  EXPECT_FALSE(tracker.known);
}

live::LiveGameSnapshot fixture(const std::string& name) {
  return live::parse_live_game_text(fakes::FakeLiveEndpoint::fixture_text(name));
}

// The kill at 612.4371 s and the clock at 640.8124 s leave 271.6 s, rounded up to 272 and shown as
// 4:32. The same kill must yield no buff row, since the dragon is not an Elder.
TEST(ObjectiveTimers, DragonTakenDocument) {
  HudModelState state;
  const auto snapshot = fixture("dragon_taken");
  EXPECT_TRUE(buff_timers_of_tick(snapshot, state.buff_entries).empty());
  const auto figures = objective_figures(snapshot, HudModules{}, state.relic_tracker);
  EXPECT_EQ(describe(figures.timer_rows), (std::vector<std::string>{"DRAKE 4:32", "VOID YAVRUSU HAZIR due"}));
  EXPECT_EQ(figures.timer_rows[0].spawn_at, 612.4371 + 300.0);
  EXPECT_EQ(figures.ally_dragons, 1u);
  EXPECT_EQ(figures.enemy_dragons, 0u);
  EXPECT_EQ(figures.dragon_initials, "F");
  EXPECT_DOUBLE_EQ(*figures.dragon_respawn_in, 612.4371 + 300.0 - 640.8124);
  EXPECT_FALSE(figures.baron_respawn_in.has_value());
  EXPECT_FALSE(figures.mode_without_objectives);
}

// Both baron figures come from one kill: the respawn is 180 s longer than the buff. With 97 and a
// fraction left on the buff, 277 and a fraction remain to the respawn, which rounds up to 278 s,
// or 4:38.
TEST(ObjectiveTimers, BaronBuffDocument) {
  HudModelState state;
  const auto snapshot = fixture("baron_buff");
  const auto buffs = buff_timers_of_tick(snapshot, state.buff_entries);
  EXPECT_EQ(holders_of(buffs), (std::vector<std::string>{"BARON 97 peak 5: Ahri LeeSin Garen Jinx Thresh"}));
  const auto figures = objective_figures(snapshot, HudModules{}, state.relic_tracker);
  EXPECT_EQ(describe(figures.timer_rows), (std::vector<std::string>{"\nSIRADAKI: INFERNAL 2:59", "BARON 4:38"}));
  EXPECT_EQ(figures.timer_rows[0].icon, "dragon_infernal");
  EXPECT_EQ(figures.ally_dragons, 1u);
  EXPECT_EQ(figures.enemy_dragons, 2u);
  EXPECT_EQ(figures.ally_barons, 1u);
  EXPECT_EQ(figures.dragon_initials, "FWF");
}

}  // namespace
}  // namespace lv::hud
