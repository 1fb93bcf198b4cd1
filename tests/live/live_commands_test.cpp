/*
 * Drives the three live-data commands through the dispatcher while a fake endpoint answers on port
 * 2999, and compares the returned text with golden files or with forms written by hand. The
 * fixture empties the shared snapshot cache and installs a fake clock and a process check before
 * each test, then takes these hooks out again. Since the commands share one cached snapshot, the
 * endpoint's request count shows who was asked: one request can serve three answers, and zero
 * means the commands answered by themselves.
 */
#include "live/live_commands.h"

#include "live/game_process.h"

#include <fstream>
#include <future>
#include <sstream>

#include "commands/dispatcher.h"
#include "commands/json.h"
#include "fakes/live/fake_live_endpoint.h"
#include "live_test_support.h"
#include "not_in_game_forms.h"
#include "util/env.h"
#include "support/dispatch_call.h"
#include "support/patient_client_limits.h"

// These tests stand in for the game on its fixed port 2999.
namespace lv::live {
namespace {

using fakes::FakeLiveEndpoint;

constexpr const char* SMOKE = "LUMENVAULT_RELEASE_SMOKE";

Result<Json> invoke(const std::string& name) { return testing_support::dispatch_and_wait(name, Json::object(), {}); }

// A failed call is recorded here with its error text and gives an empty string, which equals none
// of the expected forms, so the caller's comparison fails as well.
std::string answer_text(const std::string& name) {
  auto answer = invoke(name);
  EXPECT_TRUE(answer.ok()) << name << ": " << (answer.ok() ? "" : answer.error());
  return answer.ok() ? answer->dump() : std::string();
}

// Parsing the stored file lets the tests compare dump() with dump(), so the layout of the file on
// disk does not matter.
Json golden(const std::string& name) {
  std::ifstream file(std::string(LV_LIVE_FIXTURES_DIR) + "/golden/" + name + ".hud.json", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return Json::parse(text.str());
}

class LiveCommands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(register_commands().ok()); }
  void SetUp() override {
    // A value of "1" inherited from the environment would keep the commands from asking the game.
    env::unset(SMOKE);
    testing::reset_snapshot_cache();
    // The endpoint below stands in for a running game; its process is taken as running too.
    testing::set_game_process_check([] { return true; });
    clock.install();
  }
  void TearDown() override {
    env::unset(SMOKE);
    testing::set_monotonic_clock({});
    testing::set_game_process_check({});
  }

  // Gives null, with a failure recorded, when the port cannot be had, so callers assert the
  // pointer before use. The port stays taken for as long as the returned endpoint lives.
  std::unique_ptr<FakeLiveEndpoint> start_game(const std::string& fixture) {
    auto endpoint = FakeLiveEndpoint::start(2999);
    EXPECT_NE(endpoint, nullptr) << "port 2999 is taken";
    if (endpoint) endpoint->serve_fixture(fixture);
    return endpoint;
  }

  test_support::PatientClientLimits limits;
  test::FakeClock clock;
};

TEST_F(LiveCommands, FullDocumentAnswersTheGoldenForms) {
  auto game = start_game("baron_buff");
  ASSERT_NE(game, nullptr);
  const Json expected = golden("baron_buff");
  EXPECT_EQ(answer_text("get_live_hud_data"), expected.dump());
  EXPECT_EQ(answer_text("get_live_overlay_data"), expected["overlay"].dump());
  EXPECT_EQ(answer_text("get_live_game_roster"), expected["roster"].dump());
  // All three were served by one request.
  EXPECT_EQ(game->requests(), 1u);
}

// The fixture's process check still says yes here, so this is a running process with nothing
// answering on the port; the next test covers the opposite case.
TEST_F(LiveCommands, WithoutAGameEveryCommandAnswersNotInGame) {
  EXPECT_EQ(answer_text("get_live_hud_data"), test::not_in_game_hud());
  EXPECT_EQ(answer_text("get_live_overlay_data"), test::NOT_IN_GAME_OVERLAY);
  EXPECT_EQ(answer_text("get_live_game_roster"), test::NOT_IN_GAME_ROSTER);
}

// Every command answers from its own knowledge while no game process runs, even with something
// listening on the game's port; once the process runs, the same calls reach the game again.
TEST_F(LiveCommands, AskTheGameOnlyWhileItsProcessRuns) {
  auto game = start_game("early_game");
  ASSERT_NE(game, nullptr);
  bool running = false;
  // Captured by reference, so setting the flag later changes the answer without installing a new
  // check.
  testing::set_game_process_check([&running] { return running; });
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(answer_text("get_live_hud_data"), test::not_in_game_hud());
    EXPECT_EQ(answer_text("get_live_overlay_data"), test::NOT_IN_GAME_OVERLAY);
    EXPECT_EQ(answer_text("get_live_game_roster"), test::NOT_IN_GAME_ROSTER);
    // One millisecond past the second for which a not-in-game snapshot stays fresh, so a snapshot
    // cached in one round cannot answer the next.
    clock.advance(std::chrono::milliseconds(1001));
  }
  EXPECT_EQ(game->requests(), 0u);

  running = true;
  EXPECT_TRUE(Json::parse(answer_text("get_live_overlay_data"))["in_game"].get<bool>());
  EXPECT_EQ(game->requests(), 1u);
}

TEST_F(LiveCommands, SelfTestModeAsksNothingOnlyForExactlyOne) {
  struct Case {
    const char* value;
    bool asks_the_game;
  };
  const Case cases[] = {{"1", false}, {" 1", true}, {"1 ", true}, {"true", true}, {"", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("LUMENVAULT_RELEASE_SMOKE=\"") + c.value + "\"");
    // The clock stands still in this loop, so without the reset the snapshot of one case would
    // still be fresh in the next and its request count would be 0 instead of 1.
    testing::reset_snapshot_cache();
    env::set(SMOKE, c.value);
    // Owned by the loop body, so the port is given up before the next case binds it again.
    auto game = start_game("early_game");
    ASSERT_NE(game, nullptr);
    const std::string hud = answer_text("get_live_hud_data");
    const std::string overlay = answer_text("get_live_overlay_data");
    const std::string roster = answer_text("get_live_game_roster");
    if (c.asks_the_game) {
      EXPECT_EQ(game->requests(), 1u);
      EXPECT_TRUE(Json::parse(hud)["overlay"]["in_game"].get<bool>());
      EXPECT_TRUE(Json::parse(overlay)["in_game"].get<bool>());
      EXPECT_EQ(Json::parse(roster)["players"].size(), 10u);
    } else {
      EXPECT_EQ(game->requests(), 0u);
      EXPECT_EQ(hud, test::not_in_game_hud());
      EXPECT_EQ(overlay, test::NOT_IN_GAME_OVERLAY);
      EXPECT_EQ(roster, test::NOT_IN_GAME_ROSTER);
    }
  }
}

}  // namespace
}  // namespace lv::live
