/*
 * Exercises the cached fetch of the live game document against a fake endpoint: what is requested,
 * how long an answer stays fresh, what a failure yields, and how concurrent or cancelled callers
 * share one permit. Tests run the coroutine to its end with `run`, or start it with `start` when
 * they must act while it is pending, then compare the endpoint's request count and the shared
 * cache with what they expect. Freshness follows the fake clock, so a limit can be hit to the
 * millisecond, while the client's own timeouts pass in real time. The cache outlives a single test
 * and has to be emptied before each one.
 */
#include "live/live_fetch.h"

#include <asio/strand.hpp>
#include <asio/system_error.hpp>
#include <cstdio>
#include <cstdlib>

#include "fakes/live/fake_live_endpoint.h"
#include "lcu/testing.h"
#include "live/parse_live_game.h"
#include "live_test_support.h"
#include "support/patient_client_limits.h"

namespace lv::live {
namespace {

using namespace std::chrono_literals;
using fakes::FakeLiveEndpoint;
using test::FakeClock;
using test::run;
using test::wait_until;

class LiveFetch : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::reset_snapshot_cache();
    clock.install();
    endpoint = FakeLiveEndpoint::start();
    ASSERT_NE(endpoint, nullptr);
  }
  void TearDown() override {
    endpoint.reset();
    testing::set_monotonic_clock({});
  }

  // Blocks the test thread until the coroutine has ended on the runtime's executor, so it suits
  // only tests that need nothing done in between.
  LiveGameSnapshot fetch() { return run(fetch_live_game_data(endpoint->port_text())); }
  // The expected value comes from the same parser and the same text, so a mismatch points at the
  // transport or the cache and not at the parsing rules.
  static LiveGameSnapshot fixture(const std::string& name) {
    return parse_live_game_text(FakeLiveEndpoint::fixture_text(name));
  }

  test_support::PatientClientLimits limits;
  FakeClock clock;
  std::unique_ptr<FakeLiveEndpoint> endpoint;
};

TEST_F(LiveFetch, AnswersTheParsedDocumentOfOneGet) {
  endpoint->serve_fixture("dragon_taken");
  const LiveGameSnapshot snapshot = fetch();
  EXPECT_TRUE(snapshot.overlay.in_game);
  EXPECT_EQ(snapshot, fixture("dragon_taken"));
  const auto seen = endpoint->seen_requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].target, "/liveclientdata/allgamedata");
  EXPECT_EQ(seen[0].header("authorization"), "");
}

// A snapshot is still served at exactly its limit and is gone one millisecond later: in a match,
// an age of 350 ms makes no request and 351 ms makes one. Spectating gets the longer limit, like
// being outside a match.
TEST_F(LiveFetch, FreshnessLimitsAreInclusive) {
  struct Case {
    const char* name;
    std::function<void(FakeLiveEndpoint&)> serve;
    std::chrono::milliseconds limit;
  };
  const Case cases[] = {
      {"in a match", [](FakeLiveEndpoint& e) { e.serve_fixture("early_game"); }, 350ms},
      {"outside a match", [](FakeLiveEndpoint& e) { e.answer_empty_object(); }, 1000ms},
      {"spectating", [](FakeLiveEndpoint& e) { e.serve_fixture("watching"); }, 1000ms},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::reset_snapshot_cache();
    c.serve(*endpoint);
    // One endpoint serves all the cases and its count keeps growing, so each case measures from
    // its own start.
    const std::size_t before = endpoint->requests();
    const LiveGameSnapshot first = fetch();
    EXPECT_EQ(endpoint->requests(), before + 1);
    clock.advance(c.limit);
    EXPECT_EQ(fetch(), first);
    EXPECT_EQ(endpoint->requests(), before + 1);
    clock.advance(1ms);
    EXPECT_FALSE(cached_live_snapshot().has_value());
    fetch();
    EXPECT_EQ(endpoint->requests(), before + 2);
  }
}

// The limit is the document's size plus 16 and the padding is 17 spaces, so the body is one byte
// too long. Trailing spaces leave the JSON valid, which means only the length can be the cause of
// the refusal.
TEST_F(LiveFetch, ADocumentPastTheBodyLimitCountsAsNoAnswer) {
  const std::string document = FakeLiveEndpoint::fixture_text("dragon_taken");
  lcu::testing::set_answer_body_limit(document.size() + 16);
  endpoint->serve_document(document + std::string(17, ' '));
  const LiveGameSnapshot snapshot = fetch();
  // The limit is not tied to the fixture, so it is set back as soon as the fetch has ended.
  lcu::testing::set_answer_body_limit(0);
  EXPECT_EQ(snapshot, not_in_game_snapshot());
  EXPECT_EQ(endpoint->requests(), 1u);
}

// A failure is stored like an answer: at 1000 ms the second fetch adds no request, and at 1001 ms
// the cache is empty. With nothing listening the count stays 0, because no request gets through.
TEST_F(LiveFetch, EveryFailureGivesTheNotInGameSnapshotCachedForOneSecond) {
  struct Case {
    const char* name;
    std::function<void(FakeLiveEndpoint&)> arrange;
    std::size_t requests;
  };
  const Case cases[] = {
      {"nothing listening", [](FakeLiveEndpoint& e) { e.stop_listening(); }, 0},
      {"404", [](FakeLiveEndpoint& e) { e.answer_status(404); }, 1},
      {"503", [](FakeLiveEndpoint& e) { e.answer_status(503); }, 1},
      {"200 not JSON", [](FakeLiveEndpoint& e) { e.answer_not_json(); }, 1},
      {"200 {}", [](FakeLiveEndpoint& e) { e.answer_empty_object(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::reset_snapshot_cache();
    // Each case has its own endpoint, since one that has stopped listening could not serve the
    // cases after it.
    auto fake = FakeLiveEndpoint::start();
    ASSERT_NE(fake, nullptr);
    c.arrange(*fake);
    EXPECT_EQ(run(fetch_live_game_data(fake->port_text())), not_in_game_snapshot());
    EXPECT_EQ(fake->requests(), c.requests);
    clock.advance(1000ms);
    EXPECT_EQ(cached_live_snapshot(), not_in_game_snapshot());
    EXPECT_EQ(run(fetch_live_game_data(fake->port_text())), not_in_game_snapshot());
    EXPECT_EQ(fake->requests(), c.requests);
    clock.advance(1ms);
    EXPECT_FALSE(cached_live_snapshot().has_value());
  }
}

TEST_F(LiveFetch, NoAnswerWithinTheClientsBoundGivesTheNotInGameSnapshot) {
  endpoint->serve_fixture("baron_buff");
  // Connected first, so that only the request bound applies: on a loaded machine the handshake
  // alone could outlast the connect bound.
  ASSERT_TRUE(fetch().overlay.in_game);
  // The clock has not moved since the first fetch, so its snapshot would otherwise be served and
  // the hanging endpoint never asked.
  testing::reset_snapshot_cache();
  // Takes back the fixture's patient limits, so the wait below is measured against the client's
  // own request timeout.
  lcu::testing::set_time_limits({}, {});
  endpoint->hang();
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(fetch(), not_in_game_snapshot());
  // curl compares its deadlines in whole milliseconds: it may give up up to one early.
  EXPECT_GE(std::chrono::steady_clock::now() - started, lcu::LCU_REQUEST_TIMEOUT - 1ms);
  EXPECT_EQ(endpoint->requests(), 2u);
  EXPECT_EQ(cached_live_snapshot(), not_in_game_snapshot());
}

// Holding the answer keeps the cache empty until all ten callers are in place. Each of the nine
// that wait must look at the cache again once it has the permit; if it did not, the count would
// climb towards 10.
TEST_F(LiveFetch, TenCallersOnAnEmptyCacheShareOneRequest) {
  endpoint->serve_fixture("baron_buff");
  endpoint->hold_answers();
  std::vector<std::future<test::Outcome<LiveGameSnapshot>>> callers;
  for (int i = 0; i < 10; ++i) {
    callers.push_back(test::start(runtime::io().get_executor(), fetch_live_game_data(endpoint->port_text())));
  }
  // One caller holds the request, nine queue for the permit behind it.
  ASSERT_TRUE(wait_until([&] { return endpoint->requests() == 1 && testing::fetch_waiters() == 9; }));
  endpoint->release_answers();
  const LiveGameSnapshot expected = fixture("baron_buff");
  for (auto& caller : callers) {
    auto outcome = caller.get();
    ASSERT_FALSE(outcome.error);
    EXPECT_EQ(*outcome.value, expected);
  }
  EXPECT_EQ(endpoint->requests(), 1u);
}

TEST_F(LiveFetch, ACancelledCallerReleasesThePermitAndKeepsTheOldCache) {
  endpoint->serve_fixture("early_game");
  const LiveGameSnapshot before = fetch();
  clock.advance(400ms);  // stale: the next caller must ask the game

  endpoint->hang();
  // A cancellation signal is not thread-safe. Running the coroutine on a strand and posting the
  // emit to the same strand keeps the two from touching it at once.
  auto strand = asio::make_strand(runtime::io());
  asio::cancellation_signal signal;
  auto cancelled = test::start(strand, fetch_live_game_data(endpoint->port_text()), signal.slot());
  ASSERT_TRUE(wait_until([&] { return endpoint->requests() == 2; }));
  asio::post(strand, [&signal] { signal.emit(asio::cancellation_type::terminal); });

  auto outcome = cancelled.get();
  ASSERT_TRUE(outcome.error);
  // Only a system error is caught, so an exception of another type leaves the test body and fails
  // the test.
  try {
    std::rethrow_exception(outcome.error);
  } catch (const asio::system_error& error) {
    EXPECT_EQ(error.code(), asio::error::operation_aborted);
  }
  // Nothing stored: a store now would be fresh, and at the old instant the old snapshot is there.
  EXPECT_FALSE(cached_live_snapshot().has_value());
  clock.advance(-400ms);
  EXPECT_EQ(cached_live_snapshot(), before);
  // Moving back gave the old snapshot an age of 0; moving forward again makes it 400 ms, past the
  // 350 ms limit, so the next fetch has to ask.
  clock.advance(400ms);

  // The abandoned request still hangs, yet the next caller gets the permit and asks on its own.
  endpoint->serve_fixture("dragon_taken");
  EXPECT_EQ(fetch(), fixture("dragon_taken"));
  EXPECT_EQ(endpoint->requests(), 3u);
}

// Cancelling a waiter must take it out of the queue and leave the holder's request alone: the
// holder still gets its answer, and the count stays at 1.
TEST_F(LiveFetch, ACallerCancelledInTheQueueLeavesItWithoutTheRequest) {
  endpoint->serve_fixture("early_game");
  endpoint->hold_answers();
  auto holder = test::start(runtime::io().get_executor(), fetch_live_game_data(endpoint->port_text()));
  ASSERT_TRUE(wait_until([&] { return endpoint->requests() == 1; }));

  auto strand = asio::make_strand(runtime::io());
  asio::cancellation_signal signal;
  auto queued = test::start(strand, fetch_live_game_data(endpoint->port_text()), signal.slot());
  ASSERT_TRUE(wait_until([] { return testing::fetch_waiters() == 1; }));
  asio::post(strand, [&signal] { signal.emit(asio::cancellation_type::terminal); });
  // get() returns only once the cancelled coroutine has ended, so the waiter count can be read
  // right after it without polling.
  EXPECT_TRUE(queued.get().error);
  EXPECT_EQ(testing::fetch_waiters(), 0u);

  endpoint->release_answers();
  auto held = holder.get();
  ASSERT_FALSE(held.error);
  EXPECT_TRUE(held.value->overlay.in_game);
  EXPECT_EQ(endpoint->requests(), 1u);
}

TEST_F(LiveFetch, ProbeGivesTheOverlayOfTheCachedSnapshot) {
  endpoint->serve_fixture("baron_buff");
  const LiveGameSnapshot snapshot = fetch();
  const LiveOverlayState overlay = run(probe_live_game(endpoint->port_text()));
  EXPECT_TRUE(overlay.in_game);
  EXPECT_EQ(overlay, snapshot.overlay);
  EXPECT_EQ(endpoint->requests(), 1u);
}

// A poisoned cache stays poisoned for the rest of its process, so the case runs in a child.
TEST_F(LiveFetch, APoisonedCacheMakesEveryFetchAskTheGame) {
  // The runtime has threads of its own, and a plain fork would copy only the calling one. This
  // style starts the test program anew for the child, so the fixture is set up there again and the
  // fetches have threads to run on.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        endpoint->serve_fixture("early_game");
        testing::poison_snapshot_cache();
        const bool first = fetch().overlay.in_game;
        const bool second = fetch().overlay.in_game;
        std::fprintf(stderr, "in_game=%d,%d requests=%zu cached=%d\n", first, second,
                     endpoint->requests(), cached_live_snapshot().has_value());
        std::fflush(stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "in_game=1,1 requests=2 cached=0\n");
}

// The caller gets a snapshot of its own: clearing the players in it leaves the next read equal to
// what was stored.
TEST_F(LiveFetch, StoreAndCacheAreCopies) {
  LiveGameSnapshot snapshot = fixture("early_game");
  store_live_snapshot(snapshot);
  auto first = cached_live_snapshot();
  ASSERT_TRUE(first.has_value());
  first->roster.players.clear();
  EXPECT_EQ(cached_live_snapshot(), snapshot);
}

}  // namespace
}  // namespace lv::live
