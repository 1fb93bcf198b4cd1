// The HUD feed task: what it asks, what it posts to the main thread and what it keeps, with
// stand-in readers; then with the real readers against the fake client and live endpoint.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "fakes/game/stand_in_game.h"
#include "fakes/lcu/client_environment.h"
#include "fakes/lcu/fake_league_client.h"
#include "fakes/live/fake_live_endpoint.h"
#include "hud/feed/hud_feed.h"
#include "hud/state/hud_state.h"
#include "hud_state_reset.h"
#include "hud_test_support.h"
#include "lcu/testing.h"
#include "live/game_process.h"
#include "live/testing.h"
#include "platform/sought_child.h"
#include "runtime/runtime.h"
#include "snapshot_builder.h"
#include "support/fake_monotonic_clock.h"
#include "support/patient_client_limits.h"

namespace lv::hud {
namespace {

using namespace std::chrono_literals;

template <class T>
T run(asio::awaitable<T> task) {
  auto wrapped = [](asio::awaitable<T> inner) -> asio::awaitable<std::optional<T>> {
    co_return co_await std::move(inner);
  };
  return *runtime::run_sync(wrapped(std::move(task)));
}

// Stand-in readers that count their calls; the model marks the frame visible when told to and
// leaves a trace in each of the four records it keeps.
struct Readers {
  bool enabled = true;
  bool visible = false;
  bool loop_accepts = true;
  bool timed = false;
  live::LiveGameSnapshot snapshot;
  std::chrono::steady_clock::duration no_game_holds_for{};
  int settings_calls = 0;
  int snapshot_calls = 0;
  int present_mode_calls = 0;
  std::vector<std::optional<std::string>> modes_built;
  int frames_posted = 0;
  int hides_posted = 0;
  std::vector<bool> applied;

  HudFeedInputs inputs() {
    HudFeedInputs in;
    in.enabled = [this] { return enabled; };
    in.settings = [this]() -> asio::awaitable<lcu::GameHudSettings> {
      ++settings_calls;
      co_return lcu::GameHudSettings{};
    };
    in.snapshot = [this]() -> asio::awaitable<live::LiveGameSnapshot> {
      ++snapshot_calls;
      co_return snapshot;
    };
    in.no_game_holds_for = [this] { return no_game_holds_for; };
    in.present_mode = [this]() -> asio::awaitable<std::optional<std::string>> {
      ++present_mode_calls;
      co_return std::string("Windowed");
    };
    in.build = [this](HudFrame& frame, const live::LiveGameSnapshot&, const lcu::GameHudSettings&, HudModelState& state,
                      const std::optional<std::string>& mode) {
      modes_built.push_back(mode);
      frame.visible = visible;
      state.cs_history.push_back(7.5);
      state.buff_entries[{"BARON", 12000}] = BuffEntry{{"Ahri"}, 1380.0, 1};
      state.trinket_tracker.known = true;
      state.relic_tracker.known = true;
    };
    in.post = [this](platform::MainThreadWork work) -> Status {
      if (!loop_accepts) return fail("the shell is shutting down");
      work();
      return {};
    };
    in.apply = [this](HudFrame frame) {
      ++frames_posted;
      applied.push_back(frame.visible);
    };
    in.hide = [this] { ++hides_posted; };
    in.frames_are_timed = [this] { return timed; };
    return in;
  }
};

class HudFeedTick : public ::testing::Test {
 protected:
  void SetUp() override { testing::reset_hud_state(); }
  testing::TempDataFolder folder;
  Readers readers;
};

TEST_F(HudFeedTick, OffFromTheStartAsksNothingAndPostsNothing) {
  readers.enabled = false;
  HudFeed feed(readers.inputs());
  for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(run(feed.tick()), 1000ms);
  EXPECT_EQ(readers.settings_calls + readers.snapshot_calls + readers.present_mode_calls, 0);
  EXPECT_EQ(readers.frames_posted + readers.hides_posted, 0);
}

TEST_F(HudFeedTick, SwitchingOffAfterAVisibleFrameHidesOnceAndForgetsHistoryAndBuffs) {
  readers.visible = true;
  readers.snapshot = testing::match(600.0);
  HudFeed feed(readers.inputs());
  EXPECT_EQ(run(feed.tick()), 100ms);
  EXPECT_EQ(readers.applied, std::vector<bool>{true});
  EXPECT_TRUE(feed.panels_shown());

  readers.enabled = false;
  for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(run(feed.tick()), 1000ms);
  EXPECT_EQ(readers.hides_posted, 1);
  EXPECT_EQ(readers.frames_posted, 1);
  EXPECT_FALSE(feed.panels_shown());
  EXPECT_TRUE(feed.model_state().cs_history.empty());
  EXPECT_TRUE(feed.model_state().buff_entries.empty());
  EXPECT_TRUE(feed.model_state().trinket_tracker.known);
  EXPECT_TRUE(feed.model_state().relic_tracker.known);
}

TEST_F(HudFeedTick, SwitchingOffAfterAHiddenFramePostsNothing) {
  HudFeed feed(readers.inputs());
  EXPECT_EQ(run(feed.tick()), 1000ms);
  EXPECT_EQ(readers.applied, std::vector<bool>{false}) << "hidden frames are posted too";
  readers.enabled = false;
  run(feed.tick());
  EXPECT_EQ(readers.hides_posted, 0);
  EXPECT_EQ(feed.model_state().cs_history.size(), 1u);
  EXPECT_EQ(feed.model_state().buff_entries.size(), 1u);
}

// Shown frames go over every tick; of a run of hidden ones only the first, which takes the panels
// down (at start too, whatever was on screen), so the main thread sleeps while nothing is shown.
// While the main thread times its frames, it counts every one, so then each goes over.
TEST_F(HudFeedTick, OfARunOfHiddenFramesOnlyTheFirstGoesOverUnlessFramesAreTimed) {
  const bool ticks[] = {false, false, true, true, false, false, false, true, false};
  for (const bool timed : {false, true}) {
    SCOPED_TRACE(timed ? "timed" : "not timed");
    Readers fresh;
    fresh.timed = timed;
    HudFeed feed(fresh.inputs());
    for (const bool visible : ticks) {
      fresh.visible = visible;
      EXPECT_EQ(run(feed.tick()), 1000ms);
      EXPECT_EQ(feed.panels_shown(), visible);
    }
    const std::vector<bool> every(std::begin(ticks), std::end(ticks));
    EXPECT_EQ(fresh.applied, timed ? every : std::vector<bool>({false, true, true, false, true, false}));
    EXPECT_EQ(fresh.settings_calls, 9) << "every tick still reads its inputs";
  }
}

// A hidden frame the main loop refused never reached the panels, so the next one is handed over;
// so is the first hidden frame after the switch took the panels down with its own hide.
TEST_F(HudFeedTick, AHiddenFrameGoesOverAfterARefusedOneAndAfterASwitchedOffHide) {
  HudFeed feed(readers.inputs());
  readers.loop_accepts = false;
  run(feed.tick());
  readers.loop_accepts = true;
  run(feed.tick());
  run(feed.tick());
  EXPECT_EQ(readers.applied, std::vector<bool>{false});

  readers.visible = true;
  run(feed.tick());
  readers.enabled = false;
  run(feed.tick());
  EXPECT_EQ(readers.hides_posted, 1);
  readers.enabled = true;
  readers.visible = false;
  run(feed.tick());
  run(feed.tick());
  EXPECT_EQ(readers.applied, (std::vector<bool>{false, true, false}));
}

TEST_F(HudFeedTick, ThePresentModeIsAskedFromAClockOfThreeSeconds) {
  struct Case {
    bool in_game;
    std::optional<double> clock;
    bool asked;
    std::chrono::milliseconds pause;
  };
  const Case cases[] = {
      {true, 3.0, true, 100ms},           {true, 2.999, false, 100ms},   {true, std::nullopt, false, 100ms},
      {true, std::nan(""), false, 100ms}, {false, 600.0, false, 1000ms}, {true, 1800.0, true, 100ms},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock ? std::to_string(*c.clock) : "no clock");
    Readers fresh;
    fresh.snapshot.overlay.in_game = c.in_game;
    fresh.snapshot.overlay.game_time = c.clock;
    HudFeed feed(fresh.inputs());
    EXPECT_EQ(run(feed.tick()), c.pause);
    EXPECT_EQ(fresh.present_mode_calls, c.asked ? 1 : 0);
    ASSERT_EQ(fresh.modes_built.size(), 1u);
    EXPECT_EQ(fresh.modes_built[0].has_value(), c.asked);
  }
}

TEST_F(HudFeedTick, AClosedMainLoopIsLoggedOnceAndTheFeedGoesOn) {
  readers.loop_accepts = false;
  HudFeed feed(readers.inputs());
  for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(run(feed.tick()), 1000ms);
  EXPECT_EQ(readers.settings_calls, 3);
  EXPECT_EQ(readers.frames_posted, 0);
  EXPECT_EQ(testing::renderer_lines(folder),
            std::vector<std::string>{
                "masaüstü kabuğunun ana iş parçacığında HUD çağrısı başarısız · the shell is shutting down"});
}

// Out of a match no tick can show the game before the game check may look again, so the feed
// waits for that (rounded up to its next millisecond), never less than its idle pause; in a match
// it keeps the match's pace whatever the check says.
TEST_F(HudFeedTick, OutOfAMatchTheFeedWaitsUntilTheGameCheckLooksAgain) {
  HudFeed feed(readers.inputs());
  readers.no_game_holds_for = 2500ms;
  EXPECT_EQ(run(feed.tick()), 2500ms);
  readers.no_game_holds_for = 2500ms + 400us;
  EXPECT_EQ(run(feed.tick()), 2501ms);
  readers.no_game_holds_for = 300ms;
  EXPECT_EQ(run(feed.tick()), 1000ms);
  readers.no_game_holds_for = {};
  EXPECT_EQ(run(feed.tick()), 1000ms);

  readers.snapshot = testing::match(600.0);
  readers.no_game_holds_for = 2500ms;
  EXPECT_EQ(run(feed.tick()), 100ms);
  EXPECT_EQ(readers.snapshot_calls, 5);
}

// The real readers: the League client through its lockfile, the game on its fixed port.
class HudFeedEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::reset_hud_state();
    lcu::testing::reset_caches();
    lcu::testing::set_client_process_query([]() -> std::optional<lcu::ProcessQueryOutput> {
      return lcu::ProcessQueryOutput{0, ""};
    });
    lcu::testing::set_client_process_check([this] { return client_running; });
    client = fakes::FakeLeagueClient::start();
    ASSERT_NE(client, nullptr);
    client->write_lockfile(env.wine_prefix());
    client->set_phase("InProgress");
    game = fakes::FakeLiveEndpoint::start(2999);
    ASSERT_NE(game, nullptr) << "port 2999 is taken";
    game->serve_fixture("early_game");
    live::testing::reset_snapshot_cache();
    live::testing::set_game_process_check([this] { return game_running; });
    snapshot_clock.install();
  }
  void TearDown() override {
    live::testing::set_game_process_check({});
    live::testing::set_game_process_clock({});
    env.unset("LUMENVAULT_NATIVE_HUD");
    lcu::testing::set_client_process_query({});
    lcu::testing::set_client_process_check({});
    lcu::testing::reset_caches();
    live::testing::reset_snapshot_cache();
    live::testing::set_monotonic_clock(nullptr);
    testing::reset_hud_state();
  }

  // Ticks with the real readers; frames are counted instead of drawn, or drawn by the real main
  // thread step right away.
  int run_ticks(int ticks, bool draw = false) {
    HudFeedInputs inputs = real_hud_feed_inputs();
    int posted = 0;
    inputs.post = [&posted, draw](platform::MainThreadWork work) {
      ++posted;
      if (draw) work();
      return Status{};
    };
    HudFeed feed(std::move(inputs));
    for (int tick = 0; tick < ticks; ++tick) {
      run(feed.tick());
      snapshot_clock.advance(1100ms);  // past the snapshot's freshness
    }
    return posted;
  }

  test_support::FakeMonotonicClock<&live::testing::set_monotonic_clock> snapshot_clock;
  test_support::PatientClientLimits limits;
  fakes::ClientEnvironment env;
  std::unique_ptr<fakes::FakeLeagueClient> client;
  std::unique_ptr<fakes::FakeLiveEndpoint> game;
  bool game_running = true;
  bool client_running = true;
};

TEST_F(HudFeedEndToEnd, SwitchedOffTheFeedAsksNeitherTheClientNorTheGame) {
  env.set("LUMENVAULT_NATIVE_HUD", "off");
  EXPECT_EQ(run_ticks(2), 0);
  EXPECT_EQ(client->request_count(), 0u);
  EXPECT_EQ(game->requests(), 0u);
}

// Without the game's process the feed keeps its pace and hands over its first hidden frame,
// asking no port.
TEST_F(HudFeedEndToEnd, SwitchedOnWithoutTheGameProcessTheFeedAsksNoGame) {
  game_running = false;
  EXPECT_EQ(run_ticks(3), 1);
  EXPECT_EQ(game->requests(), 0u);
}

// With neither a client process nor a game, nothing is asked at all, even with the lockfile a
// closed client left behind naming a port where something still answers.
TEST_F(HudFeedEndToEnd, SwitchedOnAtRestTheFeedAsksNobody) {
  client_running = false;
  game_running = false;
  EXPECT_EQ(run_ticks(3), 1);
  EXPECT_EQ(client->request_count(), 0u);
  EXPECT_EQ(game->requests(), 0u);
}

// At rest the panels are hidden and the renderer says so once, as when every hidden frame went
// over; with the timing switch on, every frame goes over to be counted.
TEST_F(HudFeedEndToEnd, AtRestTheRendererSaysOnceThatThePanelsAreHidden) {
  client_running = false;
  game_running = false;
  EXPECT_EQ(run_ticks(3, true), 1);
  const std::string log = env.read_data_file("hud-debug.log");
  const std::string hidden = "renderer: tüm native HUD pencereleri gizli\n";
  const std::size_t first = log.find(hidden);
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find(hidden, first + 1), std::string::npos) << log;
  env.set("LUMENVAULT_HUD_PERF", "1");
  EXPECT_EQ(run_ticks(3, true), 3);
  env.unset("LUMENVAULT_HUD_PERF");
}

TEST_F(HudFeedEndToEnd, SwitchedOnTheFeedReadsBothEveryTick) {
  run_ticks(2);
  EXPECT_GT(client->request_count(), 0u);
  EXPECT_EQ(game->requests(), 2u);
}

}  // namespace
}  // namespace lv::hud

namespace lv::hud {
namespace {

// With the real game check and no game, the feed ticks when the check's miss runs out (3 s) rather
// than every second, asks the game nothing, and the tick after a game starts finds it.
TEST_F(HudFeedEndToEnd, AtRestTheFeedTicksWhenTheGameCheckLooksAgain) {
  test_support::FakeMonotonicClock<&live::testing::set_game_process_clock> probe_clock;
  probe_clock.install();
  live::testing::set_game_process_check({});
  HudFeedInputs inputs = real_hud_feed_inputs();
  inputs.post = [](platform::MainThreadWork) { return Status{}; };
  HudFeed feed(std::move(inputs));

  EXPECT_EQ(run(feed.tick()), 3000ms);
  probe_clock.advance(1000ms);
  snapshot_clock.advance(1100ms);
  EXPECT_EQ(run(feed.tick()), 2000ms);
  probe_clock.advance(2000ms);
  snapshot_clock.advance(2100ms);
  EXPECT_EQ(run(feed.tick()), 3000ms);
  EXPECT_EQ(game->requests(), 0u);

  const auto started = platform::testing::SoughtChild::start(fakes::GAME_AS_WINE_SHOWS_IT);
  ASSERT_NE(started, nullptr);
  probe_clock.advance(3000ms);
  snapshot_clock.advance(3100ms);
  EXPECT_EQ(run(feed.tick()), 100ms) << "the game's endpoint answers a match";
  EXPECT_GT(game->requests(), 0u);
}

}  // namespace
}  // namespace lv::hud
