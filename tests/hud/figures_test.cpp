// Creep score, lane, team and trinket figures of the HUD model.
#include <gtest/gtest.h>

#include <cmath>

#include "hud/figures/lane_figures.h"
#include "hud/figures/team_figures.h"
#include "hud/figures/trinket_figures.h"
#include "hud/model/hud_model_state.h"
#include "hud/model/preview_values.h"
#include "snapshot_builder.h"

namespace lv::hud {
namespace {

using testing::match;
using testing::player;
using testing::two_full_teams;

// The snapshot is a copy, so the caller's match stays as it was. local_known goes on together with
// cs, because without it overlay.cs gives no creep figures.
live::LiveGameSnapshot with_own_cs(live::LiveGameSnapshot snapshot, std::int64_t cs) {
  snapshot.overlay.local_known = true;
  snapshot.overlay.cs = cs;
  return snapshot;
}

// The rate starts after 60 seconds: at exactly 60.0 it is 0.0 and the history stays empty. The
// history belongs to the caller and is filled in place, so one vector carries over from call to
// call.
TEST(CreepScore, PerMinuteFromTheFirstMinuteOn) {
  std::vector<double> history;
  const auto at_60 = creep_score_figures(with_own_cs(match(60.0), 10), HudModules{}, false, history);
  EXPECT_EQ(at_60.cs, 10);
  EXPECT_EQ(at_60.cs_per_min, 0.0);
  EXPECT_TRUE(history.empty());
  const auto after = creep_score_figures(with_own_cs(match(60.1), 10), HudModules{}, false, history);
  // The rate itself is not rounded, 10 / (60.1 / 60) being about 9.98; the history stores it to
  // one decimal, as 10.0.
  EXPECT_DOUBLE_EQ(*after.cs_per_min, 10.0 / (60.1 / 60.0));
  EXPECT_EQ(history, (std::vector<double>{10.0}));
  EXPECT_EQ(after.cs_history, history);

  // An unknown local player empties what is shown but leaves the stored history alone.
  auto unknown = with_own_cs(match(600.0), 80);
  unknown.overlay.local_known = false;
  const auto none = creep_score_figures(unknown, HudModules{}, false, history);
  EXPECT_FALSE(none.cs.has_value());
  EXPECT_TRUE(none.cs_history.empty());
  EXPECT_EQ(history.size(), 1u);
}

// The history starts full with 1 to 24. The new 7.0 pushes out the 1, so the front becomes 2; the
// next reading rounds to the same 7.0 and is not added, so the front stays.
TEST(CreepScore, HistoryKeepsChangesAndItsLastTwentyFour) {
  std::vector<double> history;
  for (int i = 1; i <= 24; ++i) history.push_back(i);
  // 70 cs at 10:00 is 7.0 a minute.
  creep_score_figures(with_own_cs(match(600.0), 70), HudModules{}, false, history);
  ASSERT_EQ(history.size(), 24u);
  EXPECT_EQ(history.front(), 2.0);
  EXPECT_EQ(history.back(), 7.0);
  creep_score_figures(with_own_cs(match(600.5), 70), HudModules{}, false, history);  // 6.99 rounds to 7.0
  EXPECT_EQ(history.size(), 24u);
  EXPECT_EQ(history.front(), 2.0);
  // Switching the cs module off hides the history but does not stop the recording: 70 / 11 still
  // goes in as 6.4.
  HudModules cs_off;
  cs_off.cs = false;
  const auto hidden = creep_score_figures(with_own_cs(match(660.0), 70), cs_off, false, history);
  EXPECT_TRUE(hidden.cs_history.empty());
  EXPECT_EQ(history.back(), 6.4);  // 6.36 a minute
}

live::LivePlayer at(const char* champion, const char* team, const char* position, bool local = false) {
  return player(champion, team, position, local);
}

// The opponent is the enemy on the local player's position, matched without regard to case or
// outer spaces. A blank or NONE position is worked out from the allies: TOP, JUNGLE, BOTTOM and
// UTILITY taken leaves MIDDLE. With two allies on UTILITY, JUNGLE and MIDDLE are both open and
// there is no answer.
TEST(LaneOpponent, OwnPositionOrTheOneTheTeamLeavesFree) {
  struct Case {
    const char* name;
    std::vector<live::LivePlayer> players;
    std::optional<std::string> opponent;
  };
  // In the second case Zed and Syndra both stand on MIDDLE, and the first in roster order is
  // taken.
  const Case cases[] = {
      {"position given",
       {at("Ahri", "ORDER", "middle", true), at("Zed", "CHAOS", "TOP"), at("Syndra", "CHAOS", " Middle ")},
       "Syndra"},
      {"deduced from four allies",
       {at("Garen", "ORDER", "TOP"), at("Lee Sin", "ORDER", "JUNGLE"), at("Ahri", "ORDER", "", true),
        at("Jinx", "ORDER", "BOTTOM"), at("Thresh", "ORDER", "UTILITY"), at("Zed", "CHAOS", "MIDDLE"),
        at("Syndra", "CHAOS", "MIDDLE")},
       "Zed"},
      {"two allies on one position",
       {at("Garen", "ORDER", "TOP"), at("Lee Sin", "ORDER", "UTILITY"), at("Ahri", "ORDER", "NONE", true),
        at("Jinx", "ORDER", "BOTTOM"), at("Thresh", "ORDER", "UTILITY"), at("Zed", "CHAOS", "MIDDLE")},
       std::nullopt},
      {"four allies only", {at("Ahri", "ORDER", "", true), at("Zed", "CHAOS", "MIDDLE")}, std::nullopt},
      {"no local player", {at("Ahri", "ORDER", "MIDDLE"), at("Zed", "CHAOS", "MIDDLE")}, std::nullopt},
      {"local on red", {at("Ahri", "red", "MIDDLE", true), at("Lux", "blue", "MIDDLE")}, "Lux"},
  };
  for (const Case& c : cases) EXPECT_EQ(lane_figures(match(600.0, "CLASSIC", c.players), false).opponent_champion, c.opponent) << c.name;
}

TEST(LaneFigures, ComparisonsWithTheOpponent) {
  auto players = two_full_teams();
  players[2].kills = 3;
  players[2].assists = 4;
  players[2].item_ids = {1001, 1055};
  players[0].kills = 7;  // ORDER 10 kills in all
  players[7].cs = 90;
  players[7].kills = 2;
  players[7].deaths = 0;
  players[7].assists = 5;
  players[7].level = 9;
  players[7].item_ids = {1056, 999999};
  players[5].kills = 4;  // CHAOS 6 kills in all
  // The own creep score comes from the overlay and the opponent's from roster entry 7, so cs_diff
  // is 100 - 90 = 10 and the opponent's rate is 90 over 10 minutes.
  auto snapshot = with_own_cs(match(600.0, "CLASSIC", players), 100);
  snapshot.overlay.kills = 3;
  snapshot.overlay.deaths = 1;
  snapshot.overlay.assists = 4;

  const LaneFigures figures = lane_figures(snapshot, false);
  EXPECT_EQ(figures.opponent_champion, "Syndra");
  EXPECT_EQ(figures.cs_diff, 10);
  EXPECT_EQ(figures.opponent_cs_per_min, 9.0);
  EXPECT_EQ(figures.items_gold, 750);
  EXPECT_FALSE(figures.opponent_items_gold.has_value());  // an unpriced item is no value
  // The own share is (3 + 4) / 10, the player's kills and assists over the team's kills.
  EXPECT_EQ(figures.kill_participation, 70.0);
  EXPECT_EQ(figures.opponent_kill_participation, 100.0);  // 7 of 6, held to 100
  EXPECT_EQ(figures.opponent_kda, 7.0);                    // no deaths counts as one
  EXPECT_EQ(figures.opponent_level, 9);
  EXPECT_EQ(figures.kills, 3);
  EXPECT_EQ(figures.item_ids, (std::vector<std::int64_t>{1001, 1055}));

  // These two players scored the ORDER kills, so the team total drops to 0 and there is nothing to
  // divide by. With local_known off as well, the own figures have no value, instead of a 0 that
  // would read as a real score.
  snapshot.roster.players[0].kills = 0;
  snapshot.roster.players[2].kills = 0;
  snapshot.overlay.local_known = false;
  const LaneFigures quiet = lane_figures(snapshot, false);
  EXPECT_FALSE(quiet.kill_participation.has_value());
  EXPECT_FALSE(quiet.kills.has_value());
  EXPECT_FALSE(quiet.cs_diff.has_value());
}

// Ten players whose items are worth the given gold (1001 Boots are 300 each).
live::LiveGameSnapshot priced_match(double now, const std::array<int, 10>& boots, bool local_on_order = true) {
  // Moving the local flag between index 2 and index 7 changes the side the match is seen from,
  // while the gold stays the same. An empty array gives ten players without items.
  auto players = two_full_teams();
  players[2].is_local = local_on_order;
  players[7].is_local = !local_on_order;
  for (std::size_t i = 0; i < players.size(); ++i) players[i].item_ids.assign(static_cast<std::size_t>(boots[i]), 1001);
  return match(now, "CLASSIC", players);
}

TEST(TeamFigures, WinProbabilityAndReasons) {
  // ORDER 30 000 gold in all ahead by 3 000: x = 0.7, p = 62.
  const std::array<int, 10> ahead = {11, 11, 11, 11, 11, 9, 9, 9, 9, 9};  // 16 500 against 13 500
  const TeamFigures order_side = team_figures(priced_match(600.0, ahead), {}, false);
  EXPECT_EQ(order_side.win_prob, 62);
  EXPECT_EQ(order_side.win_prob_known, 1u);
  EXPECT_EQ(order_side.win_reasons, (std::vector<std::string>{"3.0k Alt\u0131n fark\u0131"}));
  // Seen from CHAOS, the same gold gives the rest of the hundred: 100 - 62 = 38.
  EXPECT_EQ(team_figures(priced_match(600.0, ahead, false), {}, false).win_prob, 38);
  // Before 5:00 only force mode computes it.
  EXPECT_EQ(team_figures(priced_match(299.0, ahead), {}, false).win_prob, 50);
  EXPECT_EQ(team_figures(priced_match(299.0, ahead), {}, true).win_prob, 62);
  EXPECT_EQ(team_figures(priced_match(600.0, {}), {}, false).win_prob, 50);  // no gold at all

  // One unpriced item on the last ORDER player makes row 4 and the totals unknown, and the win
  // probability falls back to an even 50 without reasons. Row 3 does not depend on that player and
  // keeps (11 - 9) * 300 = 600.
  auto unpriced = priced_match(600.0, ahead);
  unpriced.roster.players[4].item_ids.push_back(999999);
  const TeamFigures unknown = team_figures(unpriced, {}, false);
  EXPECT_EQ(unknown.win_prob, 50);
  EXPECT_TRUE(unknown.win_reasons.empty());
  EXPECT_FALSE(unknown.tab_totals_known);
  EXPECT_FALSE(unknown.tab_row_known[4]);
  EXPECT_TRUE(unknown.tab_row_known[3]);
  EXPECT_EQ(unknown.tab_row_diff[3], 600);
  EXPECT_EQ(unknown.tab_left_gold, 0);

  struct Reasons {
    std::int64_t gold;
    std::int64_t kills;
    double levels;
    std::vector<std::string> expected;
  };
  // Reasons come out in the order gold, levels, kills, and small leads stay silent: 499 gold, 0.2
  // levels and 2 kills give none, while 0.3 levels or 3 kills do. The sign is dropped, so the text
  // does not tell which side leads. 1950 is rounded up to 2.0k.
  const Reasons reasons[] = {
      {499, 2, 0.2, {}},
      {999, 0, 0.0, {"999 Alt\u0131n fark\u0131"}},
      {1000, 0, 0.0, {"1.0k Alt\u0131n fark\u0131"}},
      {-1950, 0, 0.0, {"2.0k Alt\u0131n fark\u0131"}},
      {0, 0, -0.3, {"+0.3 Ort. Seviye"}},
      {0, -3, 0.4, {"+0.4 Ort. Seviye", "3 Skor \u00f6nde"}},
      {12345, 5, 1.0, {"12.3k Alt\u0131n fark\u0131", "+1.0 Ort. Seviye", "5 Skor \u00f6nde"}},
  };
  for (const Reasons& r : reasons) EXPECT_EQ(win_probability_reasons(r.gold, r.kills, r.levels), r.expected) << r.gold;
  // A lead as large as the whole gold of the match still stops at 85 or 15 percent, and a total of
  // 0 gives 50.
  EXPECT_EQ(order_win_probability(100000, 100000, 0, 0.0), 85);
  EXPECT_EQ(order_win_probability(-100000, 100000, 0, 0.0), 15);
  EXPECT_EQ(order_win_probability(0, 0, 0, 0.0), 50);
}

TEST(TeamFigures, ScoreboardSidesAndColours) {
  // ORDER holds 15 pairs worth 4500 gold and CHAOS 5 pairs worth 1500. Row 0 is 5 against 1, so 4
  // * 300 = 1200, or -1200 with CHAOS on the left.
  const std::array<int, 10> boots = {5, 4, 3, 2, 1, 1, 1, 1, 1, 1};
  struct Case {
    bool local_on_order;
    bool mirrored;
    bool relative;
    std::int64_t left_gold;
    std::int64_t first_row;
    bool left_is_blue;
  };
  // Mirroring puts the own team on the left and relative colours make it blue; for a local player
  // on ORDER both hold already. On CHAOS the two settings act apart: one decides whose gold stands
  // on the left, the other which team is blue.
  const Case cases[] = {
      {true, true, true, 4500, 1200, true},       // own team ORDER: nothing turns
      {false, false, false, 4500, 1200, true},
      {false, false, true, 4500, 1200, false},    // CHAOS still right, and the right column blue
      {false, true, false, 1500, -1200, false},   // mirrored: CHAOS left, still red
      {false, true, true, 1500, -1200, true},
  };
  for (const Case& c : cases) {
    lcu::GameHudSettings settings;
    settings.mirrored_scoreboard = c.mirrored;
    settings.relative_team_colors = c.relative;
    const TeamFigures figures = team_figures(priced_match(600.0, boots, c.local_on_order), settings, false);
    EXPECT_EQ(figures.tab_left_gold, c.left_gold);
    EXPECT_EQ(figures.tab_left_gold + figures.tab_right_gold, 6000);
    EXPECT_EQ(figures.tab_row_diff[0], c.first_row);
    EXPECT_EQ(figures.tab_left_is_blue, c.left_is_blue);
    EXPECT_NE(figures.tab_right_is_blue, figures.tab_left_is_blue);
    EXPECT_TRUE(figures.tab_totals_known);
  }
  // Four against five: no rows, no totals.
  auto short_team = priced_match(600.0, boots);
  short_team.roster.players.pop_back();
  EXPECT_EQ(team_figures(short_team, {}, false).tab_row_known, (std::array<bool, 5>{}));
}

// The players all get the same level, so the recharge time does not depend on whose level is read.
// The default level 9 gives a cycle of about 183.5 seconds.
live::LiveGameSnapshot totem(double now, std::int64_t charges, std::int64_t level = 9) {
  auto snapshot = match(now, "CLASSIC", two_full_teams());
  for (live::LivePlayer& p : snapshot.roster.players) p.level = level;
  snapshot.overlay.trinket_item_id = WARDING_TOTEM_ID;
  snapshot.overlay.trinket_count = charges;
  return snapshot;
}

// The steps share one tracker and their order matters: a recharge is worked out from the change
// between two readings, since a snapshot holds just the current charge count.
TEST(Trinket, ChargesRechargeAndFlash) {
  struct Step {
    live::LiveGameSnapshot snapshot;
    std::optional<std::int64_t> charges;
    std::optional<std::int64_t> recharge;
    bool flash;
  };
  auto lens = totem(640.0, 1);
  lens.overlay.trinket_item_id = 3364;
  // The time left is the cycle minus the seconds since its start, rounded up: 183.5 - 10 shows as
  // 174. At 2 charges nothing recharges. The flash begun at 630 still shows 6 seconds later; the
  // one begun at 636.5 is gone by 643.
  const Step steps[] = {
      {totem(590.0, 2), 2, std::nullopt, false},
      {totem(600.0, 1), 1, 184, false},  // spent from full at 10:00: 240 - 120 * 8 / 17, ceiled
      {totem(610.0, 1), 1, 174, false},
      {totem(620.0, 0), 0, 164, false},  // 1 -> 0 keeps the running cycle
      {totem(630.0, 1), 1, 184, true},   // a charge came back: a new cycle and the flash
      {totem(636.0, 1), 1, 178, true},
      {totem(636.5, 2), 2, std::nullopt, true},
      {totem(643.0, 2), 2, std::nullopt, false},
      {lens, std::nullopt, std::nullopt, false},
      {totem(650.0, 1), 1, std::nullopt, false},  // first reading after a reset starts no cycle
  };
  TrinketTracker tracker;
  for (const Step& step : steps) {
    const TrinketFigures figures = trinket_figures(step.snapshot, false, tracker);
    const double now = *step.snapshot.overlay.game_time;
    EXPECT_EQ(figures.ward_charges, step.charges) << now;
    EXPECT_EQ(figures.ward_recharge_secs, step.recharge) << now;
    EXPECT_EQ(figures.ward_flash, step.flash) << now;
    EXPECT_EQ(figures.ward_flash_2, step.flash) << now;
    EXPECT_EQ(figures.ward_max_charges, 2u);
    EXPECT_EQ(figures.trinket_read, step.charges.has_value()) << now;
  }
  TrinketTracker level_one;
  trinket_figures(totem(100.0, 2, 1), false, level_one);
  EXPECT_EQ(trinket_figures(totem(100.0, 1, 1), false, level_one).ward_recharge_secs, 240);
}

// Force mode without a match fills the figures with fixed samples, yet win_prob_known stays 0 and
// trinket_read stays false, so samples can be told from real readings there.
TEST(Preview, SampleValuesInForceModeWithoutAMatch) {
  HudModelState state;
  const live::LiveGameSnapshot none = live::not_in_game_snapshot();

  const CreepScoreFigures cs = creep_score_figures(none, HudModules{}, true, state.cs_history);
  EXPECT_EQ(cs.cs, 184);
  EXPECT_NEAR(*cs.cs_per_min, 7.73, 0.005);
  EXPECT_EQ(cs.cs_history, (std::vector<double>{6.8, 7.0, 7.3, 7.1, 7.6, 7.8, 7.7, 8.1}));
  EXPECT_EQ(state.cs_history, cs.cs_history);

  const LaneFigures lane = lane_figures(none, true);
  EXPECT_EQ(lane.kills, 7);
  EXPECT_EQ(lane.deaths, 2);
  EXPECT_EQ(lane.assists, 9);
  EXPECT_EQ(lane.item_ids, (std::vector<std::int64_t>{1055, 3006, 6672}));
  EXPECT_EQ(lane.items_gold, 8825);
  EXPECT_EQ(lane.opponent_items_gold, 7442);
  EXPECT_EQ(lane.cs_diff, 12);
  EXPECT_EQ(lane.opponent_cs_per_min, 7.2);
  EXPECT_EQ(lane.kill_participation, 37.0);
  EXPECT_EQ(lane.opponent_kill_participation, 35.0);
  EXPECT_EQ(lane.opponent_kda, 2.8);
  EXPECT_EQ(lane.opponent_level, 10);

  const TeamFigures team = team_figures(none, {}, true);
  EXPECT_EQ(team.tab_row_diff, (std::array<std::int64_t, 5>{1383, 825, 0, -200, 520}));
  EXPECT_EQ(team.tab_row_known, (std::array<bool, 5>{true, true, true, true, true}));
  EXPECT_EQ(team.tab_left_gold, 25978);
  EXPECT_EQ(team.tab_right_gold, 24050);
  EXPECT_TRUE(team.tab_totals_known);
  EXPECT_EQ(team.win_prob, 58);
  EXPECT_EQ(team.win_prob_known, 0u);
  // The 1.9k follows from the two sample totals: 25978 - 24050 = 1928.
  EXPECT_EQ(team.win_reasons, (std::vector<std::string>{"1.9k Alt\u0131n fark\u0131", "8 Skor \u00f6nde"}));

  const TrinketFigures ward = trinket_figures(none, true, state.trinket_tracker);
  EXPECT_EQ(ward.ward_charges, 1);
  EXPECT_EQ(ward.ward_recharge_secs, 74);
  EXPECT_FALSE(ward.trinket_read);

  // Outside force mode nothing is invented.
  std::vector<double> history;
  EXPECT_FALSE(creep_score_figures(none, HudModules{}, false, history).cs.has_value());
  EXPECT_TRUE(history.empty());
  EXPECT_EQ(lane_figures(none, false), LaneFigures{});
  EXPECT_FALSE(team_figures(none, {}, false).tab_totals_known);
  TrinketTracker tracker;
  EXPECT_FALSE(trinket_figures(none, false, tracker).ward_charges.has_value());
  EXPECT_EQ(preview::SKILL_CHAMPION, "Jinx");
}

}  // namespace
}  // namespace lv::hud
