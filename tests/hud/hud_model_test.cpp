// The HUD model pass: when the HUD hides and why, its scales, and where each panel goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>

#include "diag/debug_log.h"
#include "fakes/game/fake_desktop.h"
#include "fakes/live/fake_live_endpoint.h"
#include "hud/model/hud_model.h"
#include "hud/state/coaching_feeds.h"
#include "hud/state/hud_state.h"
#include "hud_state_reset.h"
#include "hud_test_support.h"
#include "lcu/scoreboard_key.h"
#include "live/parse_live_game.h"
#include "platform/key_state.h"
#include "platform/screen_size.h"
#include "snapshot_builder.h"

namespace lv::hud {
namespace {

using live::LiveGameSnapshot;
using testing::event;
using testing::match;
using testing::two_full_teams;

// The single window id shared by every test here, so add_game, resize_game and the foreground
// switches all mean the same window.
constexpr platform::NativeWindow GAME = 7;

// Feeds the fixture's text through the real live-game parser, so a test starts from a parsed
// snapshot and then overrides single fields such as the clock or the level.
LiveGameSnapshot fixture(const std::string& name) {
  return live::parse_live_game_text(fakes::FakeLiveEndpoint::fixture_text(name));
}

// The game window, the screen and the keyboard as each case sets them; a fresh data folder.
class HudModel : public ::testing::Test {
 protected:
  // The miss count, the scoreboard key and the platform hooks are global to the process, so each
  // test sets them to known values first. The key hook looks into keys_down_ when it is called, so
  // a test can press or release keys between two builds without installing it again.
  void SetUp() override {
    testing::reset_hud_state();
    // The debug log skips a line it has just written; without this, a line left over from an
    // earlier test could swallow the first one expected here.
    diag::testing::forget_previous_debug_lines();
    FOREGROUND_MISS_COUNT.store(0);
    lcu::SCOREBOARD_KEY.store(lcu::DEFAULT_SCOREBOARD_KEY);
    platform::testing::set_desktop(&desktop_);
    platform::testing::set_primary_screen_size(platform::ScreenSize{1920, 1080});
    platform::testing::set_key_state([this](std::uint32_t key) { return keys_down_.count(key) > 0; });
  }
  // The desktop pointer and the key hook both refer to members of this fixture, so they must be
  // taken back before the fixture is destroyed.
  void TearDown() override {
    platform::testing::set_desktop(nullptr);
    platform::testing::set_primary_screen_size(std::nullopt);
    platform::testing::set_key_state(nullptr);
    testing::reset_hud_state();
  }

  // With foreground false no window at all is in front, rather than some other window. The default
  // size matches the primary screen set in SetUp.
  void add_game(std::int32_t width = 1920, std::int32_t height = 1080, bool foreground = true) {
    desktop_.add(fakes::fake_game_window(GAME, 0, 0, width, height));
    desktop_.set_foreground(foreground ? std::optional<platform::NativeWindow>(GAME) : std::nullopt);
  }
  // Changes the window in place and dereferences the lookup unchecked, so add_game must have run
  // first.
  void resize_game(std::int32_t width, std::int32_t height) { desktop_.find(GAME)->client = {0, 0, width, height}; }

  // Each call fills a new frame but passes the same state_, so whatever carries over from one tick
  // to the next does so through state_ or the globals, not through the frame.
  HudFrame build(const LiveGameSnapshot& snapshot, const std::optional<std::string>& mode = std::nullopt,
                 lcu::GameHudSettings settings = {}) {
    HudFrame frame;
    update_native_hud(frame, snapshot, settings, state_, mode);
    return frame;
  }

  // Lines of hud-debug.log without their time stamps, the renderer's left out.
  std::vector<std::string> model_lines() const {
    std::vector<std::string> out;
    for (const std::string& line : folder_.lines("hud-debug.log")) {
      // Cuts everything up to the first space, which is the time stamp. A line without a space is
      // kept whole, because npos + 1 wraps round to 0.
      const std::string text = line.substr(line.find(' ') + 1);
      if (text.rfind("renderer: ", 0) != 0) out.push_back(text);
    }
    return out;
  }

  testing::TempDataFolder folder_;
  fakes::FakeDesktop desktop_;
  std::set<std::uint32_t> keys_down_;
  // Lives as long as the test, so successive builds act like successive ticks of one feed.
  HudModelState state_;
};

LiveGameSnapshot not_in_game() { return live::not_in_game_snapshot(); }

// Each case runs two identical ticks and compares the whole log, so a reason written twice fails
// just as a missing one does. The forced cases on a screen too small or of no size stay hidden
// without writing any line.
TEST_F(HudModel, HideReasonsAreLoggedOnceEach) {
  struct Case {
    const char* name;
    bool force;
    bool modules_off;
    bool game_window;
    platform::ScreenSize screen;
    LiveGameSnapshot snapshot;
    std::optional<std::string> present_mode;
    bool visible;
    std::vector<std::string> lines;
  };
  LiveGameSnapshot early = match(2.9);
  // The lobby gets a clock of 10 s so that the rule of 3 s cannot be what hides it; only
  // in_game=false is left. The early match, at 2.9 s, sits just under that limit.
  LiveGameSnapshot lobby = not_in_game();
  lobby.overlay.game_time = 10.0;
  const std::vector<Case> cases = {
      {"modules off", false, true, true, {1920, 1080}, match(600.0), {}, false, {"gizli: tüm HUD modülleri kapalı"}},
      {"clock under 3 s", false, false, true, {1920, 1080}, early, {}, false, {"gizli: maç saati < 3sn"}},
      {"no match",
       false,
       false,
       true,
       {1920, 1080},
       lobby,
       {},
       false,
       {"gizli: Live Client maç bildirmiyor (in_game=false)"}},
      {"exclusive fullscreen",
       false,
       false,
       true,
       {1920, 1080},
       match(600.0),
       "FullscreenExclusive",
       false,
       {"gizli: FullscreenExclusive desteklenmiyor · ESC → Video → Pencere Modu → Kenarlıksız"}},
      {"no game window",
       false,
       false,
       false,
       {1920, 1080},
       match(612.4),
       {},
       false,
       {"gizli: League oyun penceresi BULUNAMADI · mod=CLASSIC · t=612"}},
      {"force on a small screen", true, false, false, {800, 300}, not_in_game(), {}, false, {}},
      {"force on a screen of no size", true, false, false, {0, 0}, not_in_game(), {}, false, {}},
      {"force ignores exclusive fullscreen",
       true,
       false,
       false,
       {1920, 1080},
       match(600.0),
       "FullscreenExclusive",
       true,
       {"görünür · mod=CLASSIC · 1920x1080 · t=600 · fg=true (kayıp tik 0)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both steps are needed between cases: removing the file drops the last case's lines, and
    // forgetting the previous lines lets an equal line be written again.
    std::filesystem::remove(folder_.file("hud-debug.log"));
    diag::testing::forget_previous_debug_lines();
    // Assigned in place, so the pointer handed to the platform in SetUp still points at the
    // desktop in use.
    desktop_ = fakes::FakeDesktop{};
    if (c.game_window) add_game();
    platform::testing::set_primary_screen_size(c.screen);
    HUD_FORCE.store(c.force);
    if (auto modules = HUD_MODULES().lock()) {
      **modules = HudModules{};
      // Nine switches are off and the tenth stays on, yet the case expects the reason that all
      // modules are off: that last switch alone does not keep the HUD up. The final 1 is the bench
      // corner.
      if (c.modules_off) **modules = HudModules{false, false, false, false, false, false, false, false, false, true, 1};
    }
    // Seeded with one value so that the check below proves a hidden tick clears the history,
    // instead of finding it empty from the start.
    state_.cs_history = {5.0};
    for (int tick = 0; tick < 2; ++tick) EXPECT_EQ(build(c.snapshot, c.present_mode).visible, c.visible);
    if (!c.visible) {
      EXPECT_TRUE(state_.cs_history.empty());
    }
    EXPECT_EQ(model_lines(), c.lines);
  }
}

TEST_F(HudModel, TheMissingWindowReasonIsWrittenAgainAsTheClockMoves) {
  build(match(100.2));
  build(match(100.4));
  build(match(101.2));
  EXPECT_EQ(model_lines(), (std::vector<std::string>{"gizli: League oyun penceresi BULUNAMADI · mod=CLASSIC · t=100",
                                                     "gizli: League oyun penceresi BULUNAMADI · mod=CLASSIC · t=101"}));
}

// The UI scale is 1 at a height of 1080 and grows in proportion. At 1080 the client's scale g adds
// 0.51 x g, with g held between 0 and 1: 0.5 gives 1.255 and 7.0 gives 1.51, while NaN and minus
// infinity count as 0. The HUD scale ignores g and grows more slowly than the height: 0.74, 1.2,
// 2.0.
TEST_F(HudModel, ScalesFollowTheGameHeightAndTheClientsHudScale) {
  struct Case {
    std::int32_t height;
    double global_scale;
    double hud_scale;
    double ui_scale;
  };
  const Case cases[] = {
      {1080, 0.0, 0.74, 1.0},  {2160, 0.0, 1.2, 2.0},           {4320, 0.0, 2.0, 4.0},        {1080, 0.5, 0.74, 1.255},
      {1080, 7.0, 0.74, 1.51}, {1080, std::nan(""), 0.74, 1.0}, {1080, -HUGE_VAL, 0.74, 1.0},
  };
  add_game();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.global_scale));
    resize_game(1920, c.height);
    lcu::GameHudSettings settings;
    settings.global_scale = c.global_scale;
    const HudFrame frame = build(match(600.0), std::nullopt, settings);
    ASSERT_TRUE(frame.visible);
    EXPECT_DOUBLE_EQ(frame.hud_scale, c.hud_scale);
    EXPECT_DOUBLE_EQ(frame.ui_scale, c.ui_scale);
  }
}

// Bench, relic, map and buff in each corner of a 1920 x 1080 game, with and without the bench;
// the expected values are the placement rules worked out by hand for this frame.
TEST_F(HudModel, PanelsStackInTheBenchCorner) {
  add_game();
  // s scales the panels and their gaps; u scales only the strip of 131 units kept free at the
  // bottom of the screen.
  const double s = 0.74;
  const double u = 1.51;
  // CS, KDA and the win row (a local player exists): 64 + 34 + 34 + 50 units.
  const double bench_height = 182 * s;
  const double gap = 8 * s;
  // A map panel is 30 units per timer row plus 38 fixed ones. With no rows that leaves 38 units,
  // or 28.12 pixels.
  const double map_height = (30.0 * 0 + 38) * s;
  struct Case {
    // 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
    std::uint8_t corner;
    bool scoreboard_held;
    PanelPoint bench;
    PanelPoint relic;
    PanelPoint map;
    PanelPoint buff;
  };
  // A margin of 16 units and a column 246 units wide put the left edge at 1726.12. The buff panel
  // is only 196 units wide, so in the right corners it starts 50 units further right to keep the
  // same right edge.
  const double right = 1920 - 16 * s - 246 * s;
  const double top = 0.046 * 1080;
  const double stack_bottom = 1080 - 131 * u - bench_height;  // the bench top of a bottom corner
  // Only the finished sum is rounded. The relics' top is 49.68 + 134.68 + 5.92 = 190.28, so 190;
  // rounding each part first would give 50 + 135 + 6 = 191.
  const auto r = [](double value) { return static_cast<std::int32_t>(std::lround(value)); };
  // Top corners stack downwards, bottom corners upwards. There are no relic rows, so the relic
  // panel takes neither height nor a gap of its own: at the top it shares its point with the map,
  // at the bottom the map sits directly above it. For corner 2 the tops are 748 for the bench, 742
  // for the relics, 713 for the map and 634 for the buffs, whose panel counts 100 units here.
  const Case cases[] = {
      {0,
       false,
       {r(16 * s), r(top)},
       {r(16 * s), r(top + bench_height + gap)},
       {r(16 * s), r(top + bench_height + gap)},
       {r(16 * s), r(top + bench_height + gap + map_height + gap)}},
      {1,
       false,
       {r(right), r(top)},
       {r(right), r(top + bench_height + gap)},
       {r(right), r(top + bench_height + gap)},
       {r(right + 246 * s - 196 * s), r(top + bench_height + gap + map_height + gap)}},
      {1,
       true,
       BENCH_OFF_SCREEN,
       {r(right), r(top + gap)},
       {r(right), r(top + gap)},
       {r(right + 50 * s), r(top + gap + map_height + gap)}},
      {0,
       true,
       BENCH_OFF_SCREEN,
       {r(16 * s), r(top + gap)},
       {r(16 * s), r(top + gap)},
       {r(16 * s), r(top + gap + map_height + gap)}},
      {2,
       false,
       {r(16 * s), r(stack_bottom)},
       {r(16 * s), r(stack_bottom - gap)},
       {r(16 * s), r(stack_bottom - gap - map_height)},
       {r(16 * s), r(stack_bottom - gap - map_height - gap - 100 * s)}},
      {3,
       false,
       {r(right), r(stack_bottom)},
       {r(right), r(stack_bottom - gap)},
       {r(right), r(stack_bottom - gap - map_height)},
       {r(right + 50 * s), r(stack_bottom - gap - map_height - gap - 100 * s)}},
      // Held scoreboard: the bench goes, the column stays where the full bench would end.
      {2,
       true,
       BENCH_OFF_SCREEN,
       {r(16 * s), r(stack_bottom - gap)},
       {r(16 * s), r(stack_bottom - gap - map_height)},
       {r(16 * s), r(stack_bottom - gap - map_height - gap - 100 * s)}},
      {3,
       true,
       BENCH_OFF_SCREEN,
       {r(right), r(stack_bottom - gap)},
       {r(right), r(stack_bottom - gap - map_height)},
       {r(right + 50 * s), r(stack_bottom - gap - map_height - gap - 100 * s)}},
  };
  // At 3:20 no objective is within its timer's reach: the map panel has no rows.
  LiveGameSnapshot snapshot = fixture("early_game");
  snapshot.overlay.game_time = 200.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.corner) + (c.scoreboard_held ? " held" : ""));
    if (auto modules = HUD_MODULES().lock()) (*modules)->bench_corner = c.corner;
    // Cleared for every case, since the one before may have left the scoreboard key held.
    keys_down_.clear();
    if (c.scoreboard_held) keys_down_.insert(lcu::DEFAULT_SCOREBOARD_KEY);
    const HudFrame frame = build(snapshot);
    ASSERT_TRUE(frame.visible);
    // The expected points rest on a map panel without rows, so a fixture that brought one stops
    // the test here rather than failing on every position.
    ASSERT_TRUE(frame.timer_rows.empty());
    EXPECT_EQ(frame.bench_pos, c.bench);
    EXPECT_EQ(frame.relic_pos, c.relic);
    EXPECT_EQ(frame.map_pos, c.map);
    EXPECT_EQ(frame.buff_pos, c.buff);
  }
}

// Relic rows that alternate between the two groups get a heading each, as the relic panel draws
// them, so the map panel leaves room for all three headings below or above the relics.
TEST_F(HudModel, TheRelicColumnCountsAHeadingPerChangeOfGroup) {
  add_game();
  HUD_ALT_HELD.store(true);
  // The first flag is the group: it runs false, true, false, which makes three headings. The
  // second flag runs true, false, false and would account for only two.
  ASSERT_TRUE(
      set_native_hud_relics({{"Anvil", false, true}, {"Augment", true, false}, {"Anvil 2", false, false}}).ok());
  const double s = 0.74;
  const double u = 1.51;
  const double gap = 8 * s;
  const double bench_height = 182 * s;
  // Three rows, three headings and 38 fixed units make 176 units, or 130.24 pixels. The map
  // therefore starts at 190.28 + 130.24 + 5.92 = 326.44 in the top corner, and at 747.51 - 5.92 -
  // 130.24 - 5.92 - 28.12 = 577.31 in the bottom one.
  const double relic_height = (24 * 3 + 22 * 3 + 38) * s;
  const double map_height = 38 * s;
  LiveGameSnapshot snapshot = fixture("early_game");
  snapshot.overlay.game_time = 200.0;

  if (auto modules = HUD_MODULES().lock()) (*modules)->bench_corner = 0;
  const HudFrame top = build(snapshot);
  ASSERT_EQ(top.relic_rows.size(), 3u);
  const double relic_top = 0.046 * 1080 + bench_height + gap;
  EXPECT_EQ(top.relic_pos.y, std::lround(relic_top));
  EXPECT_EQ(top.map_pos.y, std::lround(relic_top + relic_height + gap));

  // Only the corner changes; the relics set above are still in force, so the same rows are now
  // stacked upwards.
  if (auto modules = HUD_MODULES().lock()) (*modules)->bench_corner = 3;
  const HudFrame bottom = build(snapshot);
  const double stack_bottom = 1080 - 131 * u - bench_height;
  EXPECT_EQ(bottom.relic_pos.y, std::lround(stack_bottom - gap - relic_height));
  EXPECT_EQ(bottom.map_pos.y, std::lround(stack_bottom - gap - relic_height - gap - map_height));
}

TEST_F(HudModel, AHeldScoreboardKeyHidesTheBenchBuffsAndRelicsAndShowsTheGoldBoardFiveAgainstFive) {
  add_game();
  HUD_ALT_HELD.store(true);
  ASSERT_TRUE(set_native_hud_relics({{"Anvil", false, true}}).ok());
  lcu::SCOREBOARD_KEY.store(0x70);  // bound to F1 in the game
  const LiveGameSnapshot baron = fixture("baron_buff");

  // Built first with the key up, to show that the fixture does bring buffs and a relic row;
  // otherwise the empty lists below would prove nothing.
  const HudFrame released = build(baron);
  EXPECT_NE(released.bench_pos, BENCH_OFF_SCREEN);
  EXPECT_FALSE(released.buff_timers.empty());
  EXPECT_EQ(released.relic_rows.size(), 1u);
  EXPECT_FALSE(released.tab_visible);

  keys_down_ = {0x70};
  const HudFrame held = build(baron);
  EXPECT_EQ(held.bench_pos, BENCH_OFF_SCREEN);
  EXPECT_TRUE(held.buff_timers.empty());
  EXPECT_TRUE(held.relic_rows.empty());
  EXPECT_TRUE(held.tab_visible);

  // The key is still held here, so the short roster is the only thing that can keep the gold board
  // away.
  LiveGameSnapshot four_against_five = baron;
  four_against_five.roster.players.pop_back();
  EXPECT_FALSE(build(four_against_five).tab_visible);
}

// No window is added, so the game rectangle can only come from the primary screen size set in
// SetUp. The preview's sample values are pinned one by one, because other tests and the drawing
// rely on a full frame without a match.
TEST_F(HudModel, ForceModeWithoutAGameShowsThePreviewFrame) {
  HUD_FORCE.store(true);
  const HudFrame frame = build(not_in_game());
  ASSERT_TRUE(frame.visible);
  EXPECT_EQ(frame.game_rect, (PanelRect{0, 0, 1920, 1080}));
  EXPECT_EQ(frame.cs, 184);
  EXPECT_NEAR(*frame.cs_per_min, 7.73, 0.005);
  EXPECT_EQ(frame.cs_history, (std::vector<double>{6.8, 7.0, 7.3, 7.1, 7.6, 7.8, 7.7, 8.1}));
  EXPECT_EQ(state_.cs_history, frame.cs_history);
  // The optionals are dereferenced unchecked here and below, so the preview has to fill each of
  // them.
  EXPECT_EQ(std::tie(*frame.lane.kills, *frame.lane.deaths, *frame.lane.assists), std::make_tuple(7, 2, 9));
  EXPECT_EQ(frame.lane.item_ids, (std::vector<std::int64_t>{1055, 3006, 6672}));
  EXPECT_EQ(std::tie(*frame.lane.items_gold, *frame.lane.opponent_items_gold), std::make_tuple(8825, 7442));
  EXPECT_EQ(frame.lane.cs_diff, 12);
  EXPECT_EQ(frame.lane.opponent_cs_per_min, 7.2);
  EXPECT_EQ(std::tie(*frame.lane.kill_participation, *frame.lane.opponent_kill_participation),
            std::make_tuple(37.0, 35.0));
  EXPECT_EQ(frame.lane.opponent_kda, 2.8);
  EXPECT_EQ(frame.lane.opponent_level, 10);
  // Comparing smallest with largest leaves open which side holds which total. minmax returns
  // references, here to temporaries that live until the end of this statement, so the result must
  // not be stored.
  EXPECT_EQ(std::minmax(frame.tab_left_gold, frame.tab_right_gold), std::minmax<std::int64_t>(24050, 25978));
  EXPECT_TRUE(frame.tab_totals_known);
  EXPECT_EQ(frame.tab_row_known, (std::array<bool, 5>{true, true, true, true, true}));
  EXPECT_EQ(frame.level, 11u);
  EXPECT_EQ(frame.champion_key, "Jinx");
  // The cells show the sample ranks the next point is worked out from: Jinx at 11 with Q 5, W 3,
  // E 1 and R 1 has her second R point due.
  EXPECT_EQ(frame.skill_ranks, (std::array<std::int64_t, 4>{5, 3, 1, 1}));
  EXPECT_EQ(frame.skill_text, "R");
  EXPECT_EQ(frame.route_text, "Red Brambleback · ~1:35");
  EXPECT_EQ(frame.ward_charges, 1);
  EXPECT_EQ(frame.ward_recharge_secs, 74);
  EXPECT_TRUE(frame.ward_visible);
  EXPECT_TRUE(frame.tab_visible);
  // The first difference equals the gap between the two item values checked above: 8825 - 7442 =
  // 1383.
  EXPECT_EQ(frame.tab_row_diff, (std::array<std::int64_t, 5>{1383, 825, 0, -200, 520}));
  // The client's HUD scale is unknown without a client: its default of 1 gives u = 1.51.
  EXPECT_EQ(frame.bench_pos, (PanelPoint{1726, 50}));
  EXPECT_EQ(frame.skill_pos, (PanelPoint{684, 813}));
  EXPECT_EQ(frame.ward_pos, (PanelPoint{1236, 886}));
  EXPECT_EQ(frame.tab_rect, (PanelRect{0, 240, 1920, 458}));
}

// Force mode draws every panel whatever the switches say, and only the bench corner stays the
// player's: a player with every switch off sees the same frame as one with every switch on.
TEST_F(HudModel, ForceModeTurnsEverySwitchOnButKeepsTheBenchCorner) {
  HUD_FORCE.store(true);
  const auto frame_with = [this](HudModules modules) {
    // EXPECT rather than ASSERT, because a fatal assertion returns void and this lambda returns a
    // frame.
    EXPECT_TRUE(store_hud_modules(modules).ok());
    // A state of its own for each frame, so the history the first preview leaves behind cannot
    // make the second one differ.
    HudModelState state;
    HudFrame frame;
    update_native_hud(frame, not_in_game(), {}, state, std::nullopt);
    return frame;
  };
  HudModules all_on;
  all_on.ward_reminder = true;
  all_on.bench_corner = 3;
  HudModules all_off{false, false, false, false, false, false, false, false, false, false, 3};
  const HudFrame on = frame_with(all_on);
  // Compared as a whole frame below, so a panel that still followed its switch would show up
  // whichever it was. Visibility is asserted first because two hidden frames could be equal as
  // well.
  const HudFrame off = frame_with(all_off);
  ASSERT_TRUE(on.visible);
  EXPECT_TRUE(on.ward_visible);
  EXPECT_GT(on.bench_pos.y, 540) << "the bottom-right corner";
  EXPECT_EQ(off, on);
}

TEST_F(HudModel, OutsideForceModeAMatchWithoutAChampionNameHasNoSkillHint) {
  add_game();
  LiveGameSnapshot snapshot = fixture("early_game");
  // Both the name and the key are cleared, since the key alone is enough to know the champion by.
  snapshot.overlay.champion.reset();
  snapshot.overlay.champion_key.clear();
  snapshot.overlay.level = 9;
  const HudFrame frame = build(snapshot);
  ASSERT_TRUE(frame.visible);
  EXPECT_FALSE(frame.skill_text.has_value());
  EXPECT_EQ(frame.champion_key, "");
}

// A client in another language names the champion in its own script; the key from the raw name
// gives the same portrait, ability icons and skill hint as on an English client.
TEST_F(HudModel, TheChampionIsKnownByItsKeyInAnyLanguage) {
  add_game();
  std::string text = fakes::FakeLiveEndpoint::fixture_text("early_game");
  const std::string english = R"("championName": "Ahri")";
  const LiveGameSnapshot in_english = live::parse_live_game_text(text);
  // The search resumes at the spot just replaced. That ends, because the new text does not contain
  // the English pattern.
  for (auto at = text.find(english); at != std::string::npos; at = text.find(english, at))
    text.replace(at, english.size(), R"("championName": "九尾妖狐")");
  LiveGameSnapshot in_chinese = live::parse_live_game_text(text);
  // If the fixture's spacing or champion changed, nothing would be replaced and the two frames
  // would match for no reason; this catches it.
  ASSERT_NE(in_chinese, in_english);

  std::vector<HudFrame> frames;
  // The braces copy both snapshots, so raising the level here leaves the originals alone.
  for (LiveGameSnapshot snapshot : {in_english, in_chinese}) {
    snapshot.overlay.level = 5;  // a point to spend
    frames.push_back(build(snapshot));
  }
  EXPECT_EQ(frames[0].champion, "Ahri");
  EXPECT_EQ(frames[1].champion, "九尾妖狐");
  for (const HudFrame& frame : frames) {
    ASSERT_TRUE(frame.visible);
    EXPECT_EQ(frame.champion_key, "Ahri");
    // Checked apart from the comparison, because two missing hints would also be equal.
    EXPECT_TRUE(frame.skill_text.has_value());
    EXPECT_EQ(frame.skill_text, frames[0].skill_text);
  }
}

// A dragon due in 20 s (banner) and five inhibitor rows: the map panel is (30 x 6 + 38 + 40) units
// high, which the buff panel below it shows.
TEST_F(HudModel, SixRowsWithABannerCandidateMakeTheMapTaller) {
  add_game();
  std::vector<live::ObjectiveEvent> events;
  for (const char* inhibitor :
       {"Barracks_T2_C1", "Barracks_T2_L1", "Barracks_T2_R1", "Barracks_T1_C1", "Barracks_T1_L1"})
    events.push_back(event("inhibitor", 200.0, "ally", inhibitor));
  const HudFrame frame = build(match(280.0, "CLASSIC", two_full_teams(), events));
  ASSERT_TRUE(frame.visible);
  ASSERT_EQ(frame.timer_rows.size(), 6u);
  const double s = 0.74;
  const double bench_top = 0.046 * 1080;
  const double bench_height = (64 + 34 + 34 + 50) * s;
  const double map_top = bench_top + bench_height + 8 * s;
  // 258 units make 190.92 pixels, so the buffs start at 190.28 + 190.92 + 5.92 = 387.12. Without
  // the banner's 40 units they would start at 357.52, so the check tells the two apart.
  const double map_height = (30 * 6 + 38 + 40) * s;
  EXPECT_EQ(frame.map_pos.y, std::lround(map_top));
  EXPECT_EQ(frame.buff_pos.y, std::lround(map_top + map_height + 8 * s));
}

// Eight ticks give six lines. The clock is printed but does not count as a change, so 601, 605 and
// the like stay silent, unlike the missing window reason above. While the game is out of focus the
// miss count rises with each tick, which makes 602 and 603 a line each; focus coming back sets it
// to 0 again.
TEST_F(HudModel, TheVisibleLineIsWrittenOncePerChangeOfModeSizeFocusOrMissCount) {
  add_game();
  build(match(600.0));
  build(match(601.0));
  desktop_.set_foreground(std::nullopt);
  build(match(602.0));
  build(match(603.0));
  desktop_.set_foreground(GAME);
  build(match(604.0));
  build(match(605.0));
  resize_game(1280, 720);
  build(match(606.0));
  build(match(607.0, "ARAM"));
  EXPECT_EQ(model_lines(), (std::vector<std::string>{
                               "görünür · mod=CLASSIC · 1920x1080 · t=600 · fg=true (kayıp tik 0)",
                               "görünür · mod=CLASSIC · 1920x1080 · t=602 · fg=false (kayıp tik 1)",
                               "görünür · mod=CLASSIC · 1920x1080 · t=603 · fg=false (kayıp tik 2)",
                               "görünür · mod=CLASSIC · 1920x1080 · t=604 · fg=true (kayıp tik 0)",
                               "görünür · mod=CLASSIC · 1280x720 · t=606 · fg=true (kayıp tik 0)",
                               "görünür · mod=ARAM · 1280x720 · t=607 · fg=true (kayıp tik 0)",
                           }));
}

}  // namespace
}  // namespace lv::hud
