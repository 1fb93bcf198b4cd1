// The HUD feed's pace at rest: while no game process runs it ticks right after each pass of the
// process checks instead of on a timer of its own, and in or near a match it keeps its own timer.
// The feed runs on a private I/O context driven by the test; its own timer is a stand-in that the
// test releases, and the checks' clocks are injected.
#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <vector>

#include "fakes/game/stand_in_game.h"
#include "hud/feed/hud_feed.h"
#include "hud_state_reset.h"
#include "hud_test_support.h"
#include "lcu/client_presence.h"
#include "lcu/client_process.h"
#include "lcu/testing.h"
#include "live/game_process.h"
#include "platform/shared_process_search.h"
#include "platform/sought_child.h"
#include "platform/testing.h"
#include "runtime/beat.h"
#include "snapshot_builder.h"
#include "support/fake_monotonic_clock.h"

namespace lv::hud {
namespace {

using namespace std::chrono_literals;

// The feed's loop with stand-in readers whose answers the test sets between ticks.
struct RestingFeed {
  asio::io_context io;
  runtime::Beat checks;
  runtime::Beat own_timer;
  std::vector<std::chrono::milliseconds> timed_pauses;
  int ticks = 0;
  std::function<live::LiveGameSnapshot()> snapshot = [] { return live::not_in_game_snapshot(); };
  std::function<std::chrono::steady_clock::duration()> no_game_holds_for = [] { return 2500ms; };

  HudFeedInputs inputs() {
    HudFeedInputs in;
    in.enabled = [] { return true; };
    in.settings = []() -> asio::awaitable<lcu::GameHudSettings> { co_return lcu::GameHudSettings{}; };
    in.snapshot = [this]() -> asio::awaitable<live::LiveGameSnapshot> {
      ++ticks;
      co_return snapshot();
    };
    in.no_game_holds_for = [this] { return no_game_holds_for(); };
    in.present_mode = []() -> asio::awaitable<std::optional<std::string>> { co_return std::nullopt; };
    in.build = [](HudFrame& frame, const live::LiveGameSnapshot&, const lcu::GameHudSettings&, HudModelState&,
                  const std::optional<std::string>&) { frame.visible = false; };
    in.post = [](platform::MainThreadWork) { return Status{}; };
    in.apply = [](HudFrame) {};
    in.hide = [] {};
    in.check_beat = &checks;
    in.sleep = [this](std::chrono::milliseconds pause) -> asio::awaitable<void> {
      timed_pauses.push_back(pause);
      co_await own_timer.next();
    };
    return in;
  }

  void start() {
    asio::co_spawn(io, native_hud_feed(inputs()), asio::detached);
    io.poll();
  }
  // Runs `work` on the feed's I/O thread, as the ringing task and the timer do.
  void on_io_thread(std::function<void()> work) {
    asio::post(io, std::move(work));
    io.poll();
  }
  void timer_fires() {
    on_io_thread([this] { own_timer.ring(); });
  }
};

class HudFeedAtRest : public ::testing::Test {
 protected:
  void SetUp() override { testing::reset_hud_state(); }
  void TearDown() override {
    live::testing::set_game_process_check({});
    live::testing::set_game_process_clock({});
    lcu::testing::set_monotonic_clock(nullptr);
    lcu::testing::reset_client_process_check();
  }
  testing::TempDataFolder folder;
  RestingFeed feed;
};

TEST_F(HudFeedAtRest, WithoutAGameTheFeedTicksOnTheChecksBeatAndKeepsNoTimer) {
  feed.checks.set_ringing(true);
  feed.start();
  feed.timer_fires();  // the start delay
  ASSERT_EQ(feed.ticks, 1);
  EXPECT_EQ(feed.timed_pauses, std::vector<std::chrono::milliseconds>{HUD_FEED_START_DELAY});
  EXPECT_EQ(feed.checks.waiting(), 1u);

  int ticks_when_the_ring_returned = 0;
  for (int pass = 0; pass < 3; ++pass) {
    feed.on_io_thread([&] {
      feed.checks.ring();
      ticks_when_the_ring_returned = feed.ticks;
    });
  }
  EXPECT_EQ(ticks_when_the_ring_returned, 4) << "each tick runs inside the pass's own wake-up";
  EXPECT_EQ(feed.timed_pauses.size(), 1u) << "no timer of its own at rest";
}

TEST_F(HudFeedAtRest, InAMatchAndWhileTheGameRunsTheFeedKeepsItsOwnPace) {
  feed.checks.set_ringing(true);
  feed.start();
  feed.snapshot = [] { return testing::match(600.0); };
  feed.timer_fires();
  EXPECT_EQ(feed.timed_pauses.back(), HUD_FEED_MATCH_PAUSE);
  EXPECT_EQ(feed.checks.waiting(), 0u);

  // The match is over but the game's process still runs: its check holds no miss.
  feed.snapshot = [] { return live::not_in_game_snapshot(); };
  feed.no_game_holds_for = [] { return std::chrono::steady_clock::duration::zero(); };
  feed.timer_fires();
  EXPECT_EQ(feed.timed_pauses.back(), HUD_FEED_IDLE_PAUSE);
  EXPECT_EQ(feed.checks.waiting(), 0u);
  EXPECT_EQ(feed.ticks, 2);
}

TEST_F(HudFeedAtRest, WhileNothingRingsTheChecksBeatTheFeedKeepsItsOwnTimer) {
  feed.start();
  feed.timer_fires();
  EXPECT_EQ(feed.timed_pauses.back(), 2500ms);
  EXPECT_EQ(feed.checks.waiting(), 0u);
}

// The real checks over the real process table: the client presence pass lists /proc once and
// answers the game check from it, the feed's tick right after it searches nothing of its own, and a
// stand-in game started between two passes is found by the next one.
TEST_F(HudFeedAtRest, OnePassOfTheRealChecksServesTheFeedAndFindsAGameStartedMeanwhile) {
  test_support::FakeMonotonicClock<&lcu::testing::set_monotonic_clock> client_clock;
  test_support::FakeMonotonicClock<&live::testing::set_game_process_clock> game_clock;
  client_clock.install();
  game_clock.install();
  lcu::testing::set_client_process_check({});
  live::testing::set_game_process_check({});
  feed.snapshot = [] { return live::game_process_running() ? testing::match(600.0) : live::not_in_game_snapshot(); };
  feed.no_game_holds_for = live::game_process_miss_reused_for;
  int told = 0;
  lcu::ClientPresenceWatch watch([&told](const Json&) { ++told; });
  std::uint64_t listed_by_the_tick = 0;
  const auto pass = [&] {
    feed.on_io_thread([&] {
      watch.pass();
      const auto after_pass = platform::testing::process_listings();
      feed.checks.ring();
      listed_by_the_tick = platform::testing::process_listings() - after_pass;
    });
  };
  const auto three_seconds_on = [&] {
    client_clock.advance(3000ms);
    game_clock.advance(3000ms);
  };

  feed.checks.set_ringing(true);
  feed.start();
  pass();
  feed.timer_fires();
  ASSERT_EQ(feed.ticks, 1);
  ASSERT_EQ(feed.checks.waiting(), 1u) << "the pass's answer that no game runs holds";

  three_seconds_on();
  pass();
  EXPECT_EQ(feed.ticks, 2);
  EXPECT_EQ(listed_by_the_tick, 0u) << "the feed searched on its own";
  EXPECT_EQ(feed.checks.waiting(), 1u);

  const auto game = platform::testing::SoughtChild::start(fakes::GAME_AS_WINE_SHOWS_IT);
  ASSERT_NE(game, nullptr);
  three_seconds_on();
  pass();
  EXPECT_EQ(feed.ticks, 3);
  EXPECT_EQ(feed.timed_pauses.back(), HUD_FEED_MATCH_PAUSE) << "the game was found by the same pass";
  EXPECT_EQ(feed.checks.waiting(), 0u);
  EXPECT_EQ(told, 1) << "no client ran";
}

}  // namespace
}  // namespace lv::hud
