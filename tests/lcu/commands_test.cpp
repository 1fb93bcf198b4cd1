/*
 * Runs the registered commands by name through invoke against a scripted fake League client and
 * checks the JSON they answer. A test usually starts the client, whose lockfile in the Wine prefix
 * leads the commands to it, then scripts replies by path and invokes. Besides the answer, tests
 * look at how many requests arrived, at the process-wide SCOREBOARD_KEY and at the last line of
 * lcu-debug.log. Time comes from the fixture's clock, which tests advance by hand to step over
 * cache limits. Commands must be registered before the first invoke, which the suite set-up does.
 */
#include "lcu/commands.h"
#include "lcu/hud_settings.h"
#include "lcu/scoreboard_key.h"
#include "lcu_test_support.h"

namespace lv::lcu {
namespace {

using fakes::ScriptedReply;
using test::invoke;
using test::LcuTest;

// Ends right after endIndex= so that a test can append the expected index. The index is inclusive
// and counts from 0, so 20 games end at 19.
constexpr const char* HISTORY_PREFIX = "/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=";
// Has both the General and the HUD part. A reply without HUD is answered as not available, which
// later tests use as the contrast to this one.
constexpr const char* GAME_SETTINGS = R"({"General":{"WindowMode":1,"RelativeTeamColors":true},
  "HUD":{"GlobalScale":0.75,"MinimapScale":1.5,"FlipMiniMap":true,"MirroredScoreboard":false}})";

// The shop binding stands beside the scoreboard one, so a reader that took the wrong event would
// set a key the tests do not expect.
std::string input_settings(const std::string& binding) {
  return Json{{"HUDEvents", {{"evtHoldShowScoreBoard", binding}, {"evtOpenShop", "[p]"}}}}.dump();
}

// Gives the newest log line without its first word, so tests can compare the message and ignore
// what stands before it: "T rank: x\n" gives "rank: x". An empty log gives an empty string.
std::string last_log_line(const fakes::ClientEnvironment& env) {
  std::string text = env.read_data_file("lcu-debug.log");
  // Without dropping the final newline, rfind would stop at it and the last line would come out
  // empty.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  const std::size_t line_start = text.rfind('\n');
  std::string line = line_start == std::string::npos ? text : text.substr(line_start + 1);
  // Cuts at the first blank only; the blanks inside the message stay.
  const std::size_t blank = line.find(' ');
  return blank == std::string::npos ? line : line.substr(blank + 1);
}

class LcuCommands : public LcuTest {
 protected:
  // Runs once per suite, and the parameterized suites below inherit it. When several suites run in
  // one process, register_commands is therefore called again and has to answer ok each time.
  static void SetUpTestSuite() { ASSERT_TRUE(register_commands().ok()); }

  // The lockfile goes under the Wine prefix, where discovery looks. The caller has to keep the
  // returned pointer for as long as it wants the client, since the object ends with it.
  std::unique_ptr<fakes::FakeLeagueClient> start_running_client() {
    auto client = start_client();
    client->write_lockfile(env.wine_prefix());
    return client;
  }
};

TEST_F(LcuCommands, GameflowPhaseAnswersTheClientsText) {
  auto client = start_running_client();
  client->set_phase("ChampSelect");
  auto phase = invoke("get_gameflow_phase");
  ASSERT_TRUE(phase.ok()) << phase.error();
  EXPECT_EQ(*phase, Json("ChampSelect"));
}

TEST_F(LcuCommands, GameflowPhaseAcceptsOnlyOneJsonString) {
  auto client = start_running_client();
  ASSERT_TRUE(invoke("get_gameflow_phase").ok());  // verifies the pair with the plain phase
  // A newline after the string is still accepted: white space around the one value does not count.
  client->reply_json("/lol-gameflow/v1/gameflow-phase", "\"Lobby\"\n");
  EXPECT_EQ(*invoke("get_gameflow_phase"), Json("Lobby"));
  // This is valid JSON but not a string, so the answer is null, not the object.
  client->reply_json("/lol-gameflow/v1/gameflow-phase", "{\"phase\":\"Lobby\"}");
  EXPECT_EQ(*invoke("get_gameflow_phase"), Json());
  // Two strings in a row are refused as a whole; the first one is not picked out.
  client->reply_json("/lol-gameflow/v1/gameflow-phase", "\"Lobby\" \"x\"");
  EXPECT_EQ(*invoke("get_gameflow_phase"), Json());
}

// A client that is not there is no command error: the call succeeds and its value is null. That is
// why ok() and is_null() are checked apart.
TEST_F(LcuCommands, WithoutAClientEveryQueryIsNull) {
  for (const char* name : {"get_gameflow_phase", "get_gameflow_session", "get_region_locale",
                           "get_current_ranked_stats", "get_own_match_history"}) {
    auto answer = invoke(name);
    ASSERT_TRUE(answer.ok()) << name << ": " << answer.error();
    EXPECT_TRUE(answer->is_null()) << name;
  }
}

TEST_F(LcuCommands, SessionAndRegionAreTheClientsDocuments) {
  auto client = start_running_client();
  const std::string session = R"({"phase":"ChampSelect","gameData":{"queue":{"id":420},"gameId":0}})";
  const std::string region = R"({"locale":"en_US","region":"EUW","webLanguage":"en","webRegion":"euw"})";
  client->reply_json("/lol-gameflow/v1/session", session);
  client->reply_json("/riotclient/region-locale", region);
  // Comparing the dumps is stricter than comparing values: 0 and 0.0 are equal as JSON values here
  // but differ as text.
  EXPECT_EQ(invoke("get_gameflow_session")->dump(), Json::parse(session).dump());
  EXPECT_EQ(invoke("get_region_locale")->dump(), Json::parse(region).dump());
  // The body still parses, so it is the 404 status that turns the answer into null.
  client->reply_json("/lol-gameflow/v1/session", "{}", 404);
  EXPECT_TRUE(invoke("get_gameflow_session")->is_null());
}

TEST_F(LcuCommands, HudSettingsFollowTheGameAndTheScoreboardBinding) {
  auto client = start_running_client();
  client->reply_json("/lol-game-settings/v1/game-settings", GAME_SETTINGS);
  // The modifier is passed over and the letter counts in upper case: [Shift][q] gives 81, the code
  // of Q.
  client->reply_json("/lol-game-settings/v1/input-settings", input_settings("[Shift][q]"));
  auto settings = invoke("get_hud_settings");
  ASSERT_TRUE(settings.ok()) << settings.error();
  // Compared as text, so the order of the fields and their spelling are fixed as well as the
  // values.
  EXPECT_EQ(settings->dump(),
            R"({"available":true,"global_scale":0.75,"minimap_scale":1.5,"flip_minimap":true,)"
            R"("mirrored_scoreboard":false,"relative_team_colors":true,"window_mode":1})");
  EXPECT_EQ(SCOREBOARD_KEY.load(), 81u);
  ASSERT_TRUE(cached_hud_settings().has_value());
  EXPECT_EQ(cached_hud_settings()->to_json(), *settings);

  struct Step {
    const char* binding;
    std::uint32_t key;
  };
  // The steps build on each other. [Tab],[Button 4] takes the first alternative, 9, and
  // [Shift][F2] gives 113. The empty binding then expects 113 again because it leaves the key of
  // the step before in force, so moving that row changes its expected value.
  for (const Step step : {Step{"[Tab],[Button 4]", 9u}, Step{"[<Unbound>]", 9u}, Step{"[Shift][F2]", 113u},
                          Step{"", 113u}}) {
    // Passes the cache limit; any sooner, the new binding would not be asked for and the key would
    // stay as it was.
    clock.advance(std::chrono::seconds(15));
    client->reply_json("/lol-game-settings/v1/input-settings", input_settings(step.binding));
    ASSERT_TRUE(invoke("get_hud_settings").ok());
    EXPECT_EQ(SCOREBOARD_KEY.load(), step.key) << step.binding;
  }
}

// The first answer is stored at 0 s. At 10 s it is reused and the count stays 1; at 10 + 5 = 15 s
// both documents are asked for again. An answer is thus reused only while it is younger than 15 s.
TEST_F(LcuCommands, HudSettingsAreCachedFifteenSecondsOnceAvailable) {
  auto client = start_running_client();
  client->reply_json("/lol-game-settings/v1/game-settings", GAME_SETTINGS);
  client->reply_json("/lol-game-settings/v1/input-settings", input_settings("[Tab]"));
  ASSERT_TRUE(invoke("get_hud_settings").ok());
  EXPECT_EQ(client->count("GET", "/lol-game-settings/v1/game-settings"), 1u);
  EXPECT_EQ(client->count("GET", "/lol-game-settings/v1/input-settings"), 1u);
  clock.advance(std::chrono::seconds(10));
  ASSERT_TRUE(invoke("get_hud_settings").ok());
  EXPECT_EQ(client->count("GET", "/lol-game-settings/v1/game-settings"), 1u);
  clock.advance(std::chrono::seconds(5));
  ASSERT_TRUE(invoke("get_hud_settings").ok());
  EXPECT_EQ(client->count("GET", "/lol-game-settings/v1/game-settings"), 2u);
  EXPECT_EQ(client->count("GET", "/lol-game-settings/v1/input-settings"), 2u);
}

// Without the HUD part the answer says available false but still carries the window mode. The
// binding is not requested in that case, so [q] has no effect and the key stays 9. The shorter
// limit shows in the counts: reused at 4 s, asked again at 4 + 1 = 5 s.
TEST_F(LcuCommands, UnavailableSettingsAreRetriedAfterFiveSecondsWithoutReadingTheBinding) {
  auto client = start_running_client();
  client->reply_json("/lol-game-settings/v1/game-settings", R"({"General":{"WindowMode":0}})");
  client->reply_json("/lol-game-settings/v1/input-settings", input_settings("[q]"));
  auto first = invoke("get_hud_settings");
  EXPECT_EQ((*first)["available"], false);
  EXPECT_EQ((*first)["window_mode"], 0);
  EXPECT_EQ(client->count("GET", "/lol-game-settings/v1/input-settings"), 0u);
  EXPECT_EQ(SCOREBOARD_KEY.load(), 9u);
  clock.advance(std::chrono::seconds(4));
  ASSERT_TRUE(invoke("get_hud_settings").ok());
  EXPECT_EQ(client->count("GET", "/lol-game-settings/v1/game-settings"), 1u);
  clock.advance(std::chrono::seconds(1));
  ASSERT_TRUE(invoke("get_hud_settings").ok());
  EXPECT_EQ(client->count("GET", "/lol-game-settings/v1/game-settings"), 2u);
}

TEST_F(LcuCommands, LastAvailableSettingsStayInForceWhenTheClientGoes) {
  auto client = start_running_client();
  client->reply_json("/lol-game-settings/v1/game-settings", GAME_SETTINGS);
  client->reply_json("/lol-game-settings/v1/input-settings", input_settings("[Tab]"));
  const Json available = *invoke("get_hud_settings");
  ASSERT_EQ(available["available"], true);

  clock.advance(std::chrono::seconds(15));
  // The client answers, but without HUD. Such an answer must not push out the available settings
  // from before.
  client->reply_json("/lol-game-settings/v1/game-settings", R"({"General":{"WindowMode":0}})");
  EXPECT_EQ(*invoke("get_hud_settings"), available);

  clock.advance(std::chrono::seconds(15));
  // From here the client refuses with 503, and the earlier settings are still given.
  client->set_mode(ScriptedReply::answer(503, "{}"));
  EXPECT_EQ(*invoke("get_hud_settings"), available);
  // Stored again with a new time: nothing is asked inside the next 15 seconds.
  const std::size_t asked = client->request_count();
  clock.advance(std::chrono::seconds(14));
  EXPECT_EQ(*invoke("get_hud_settings"), available);
  EXPECT_EQ(client->request_count(), asked);
}

TEST_F(LcuCommands, RankedStatsAreAnsweredWholeAndLogged) {
  auto client = start_running_client();
  const std::string ranked = R"({"queues":[{"queueType":"RANKED_SOLO_5x5","tier":"GOLD"},{"queueType":"RANKED_FLEX_SR"}],)"
                             R"("queueMap":{"RANKED_SOLO_5x5":{"tier":"GOLD"}},"highestRankedEntry":null})";
  client->reply_json("/lol-ranked/v1/current-ranked-stats", ranked);
  EXPECT_EQ(invoke("get_current_ranked_stats")->dump(), Json::parse(ranked).dump());
  // queues counts the array's entries, two here, and queueMap counts the object's keys, one here.
  // The bytes C2 B7 are the UTF-8 form of the middle dot.
  EXPECT_EQ(last_log_line(env), "rank: cevap OK \xC2\xB7 queues=2 \xC2\xB7 queueMap=1");

  // With no queueMap in the reply the log puts yok in place of a number, and the answer gets no
  // field added.
  client->reply_json("/lol-ranked/v1/current-ranked-stats", R"({"queues":[]})");
  EXPECT_EQ(invoke("get_current_ranked_stats")->dump(), R"({"queues":[]})");
  EXPECT_EQ(last_log_line(env), "rank: cevap OK \xC2\xB7 queues=0 \xC2\xB7 queueMap=yok");
}

struct RankedFailure {
  const char* name;
  ScriptedReply reply;
};
// GoogleTest finds this by argument lookup and prints the row's name when a test fails; without it
// the raw bytes of the struct would be shown.
void PrintTo(const RankedFailure& value, std::ostream* out) { *out << value.name; }

// Derives from LcuCommands to get the command registration and start_running_client, and adds the
// table row as parameter.
class RankedStatsFailures : public LcuCommands, public ::testing::WithParamInterface<RankedFailure> {};

// A bad status, an empty body, text that is not JSON and a dropped connection end alike: a
// successful call, a null value and one and the same log line.
TEST_P(RankedStatsFailures, AnswerNullWithTheNoAnswerLine) {
  auto client = start_running_client();
  client->reply("GET", "/lol-ranked/v1/current-ranked-stats", GetParam().reply);
  auto answer = invoke("get_current_ranked_stats");
  ASSERT_TRUE(answer.ok());
  EXPECT_TRUE(answer->is_null());
  EXPECT_EQ(last_log_line(env), "rank: uc CAGRILDI ama cevap yok (istek/parse hatasi)");
}

// The row names become part of the test names, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, RankedStatsFailures,
                         ::testing::Values(RankedFailure{"NotFound", ScriptedReply::answer(404, "{}")},
                                           RankedFailure{"ServerError", ScriptedReply::answer(503, "{}")},
                                           RankedFailure{"NoContent", ScriptedReply::answer(204, "")},
                                           RankedFailure{"NotJson", ScriptedReply::answer(200, "oops")},
                                           RankedFailure{"Dropped", ScriptedReply::dropped()}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 302 with a JSON body is read like a 200. The 404 and 503 rows above give null although their
// bodies parse, so it matters which status it is, not just whether it is 200.
TEST_F(LcuCommands, RankedStatsOfOtherStatusesAreRead) {
  auto client = start_running_client();
  client->reply("GET", "/lol-ranked/v1/current-ranked-stats", ScriptedReply::answer(302, "{\"queues\":[]}"));
  EXPECT_EQ(invoke("get_current_ranked_stats")->dump(), R"({"queues":[]})");
}

TEST_F(LcuCommands, RankedStatsWithoutClientLogsOnce) {
  EXPECT_TRUE(invoke("get_current_ranked_stats")->is_null());
  EXPECT_TRUE(invoke("get_current_ranked_stats")->is_null());
  const std::string log = env.read_data_file("lcu-debug.log");
  const std::string line = "rank: LCU kimlik bilgisi COZULEMEDI (lockfile/surec bulunamadi)";
  ASSERT_NE(log.find(line), std::string::npos);
  // The first and the last find meeting at one position means the line occurs exactly once. The
  // assertion before it is needed, because two misses would be equal too.
  EXPECT_EQ(log.find(line), log.rfind(line));
}

struct HistoryCase {
  const char* name;
  // Two kinds of nothing are kept apart: nullopt leaves the key out of the payload, while Json()
  // sends an explicit null.
  std::optional<Json> count;
  const char* end_index;
};
void PrintTo(const HistoryCase& value, std::ostream* out) { *out << value.name; }

class OwnMatchHistory : public LcuCommands, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(OwnMatchHistory, AsksForAtMostTwentyGames) {
  auto client = start_running_client();
  const std::string target = std::string(HISTORY_PREFIX) + GetParam().end_index;
  // The reply is scripted for the exact target, query included, so a wrong end index misses it.
  client->reply_json(target, R"({"accountId":1,"games":{"games":[],"gameCount":0}})");
  Json payload = Json::object();
  if (GetParam().count) payload["count"] = *GetParam().count;
  auto answer = invoke("get_own_match_history", payload);
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ((*answer)["accountId"], 1);
  EXPECT_EQ(client->count("GET", target), 1u);
}

// The end index is the count less one, held between 0 and 19: 20 gives 19, 500 is cut to 20 and
// gives 19, and 1 gives 0. A count of 0 also gives 0, so it still asks for one game.
INSTANTIATE_TEST_SUITE_P(Table, OwnMatchHistory,
                         ::testing::Values(HistoryCase{"Absent", std::nullopt, "19"},
                                           HistoryCase{"Null", Json(), "19"}, HistoryCase{"Zero", Json(0), "0"},
                                           HistoryCase{"One", Json(1), "0"}, HistoryCase{"Twenty", Json(20), "19"},
                                           HistoryCase{"FiveHundred", Json(500), "19"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LcuCommands, MatchHistoryCountOutsideThirtyTwoBitsIsRefusedBeforeTheBody) {
  auto client = start_running_client();
  // 4294967296 is 2 to the power 32, one more than 32 unsigned bits can hold. 3.0 is refused for
  // being a floating-point number although its value is whole, and "20" for being text.
  for (const Json& count : {Json(4294967296ULL), Json(-1), Json(3.0), Json("20")}) {
    auto answer = invoke("get_own_match_history", Json{{"count", count}});
    ASSERT_FALSE(answer.ok()) << count.dump();
    EXPECT_NE(answer.error().find("invalid args `count` for command `get_own_match_history`"), std::string::npos)
        << answer.error();
  }
  // No request at all arrived, so the arguments are checked before the command turns to the
  // client.
  EXPECT_EQ(client->request_count(), 0u);
}

TEST_F(LcuCommands, MatchHistoryFailureIsNull) {
  auto client = start_running_client();
  client->reply_json(std::string(HISTORY_PREFIX) + "19", "{}", 500);
  EXPECT_TRUE(invoke("get_own_match_history")->is_null());
}

TEST_F(LcuCommands, SelfTestModeAnswersFixedValuesWithoutAnyRequest) {
  auto client = start_running_client();
  // The client says Lobby, so the ChampSelect expected below cannot have come from it.
  client->set_phase("Lobby");
  env.set("LUMENVAULT_RELEASE_SMOKE", "1");
  EXPECT_EQ(*invoke("get_gameflow_phase"), Json("ChampSelect"));
  EXPECT_TRUE(invoke("get_gameflow_session")->is_null());
  EXPECT_TRUE(invoke("get_region_locale")->is_null());
  EXPECT_EQ(*invoke("get_hud_settings"), GameHudSettings{}.to_json());
  EXPECT_TRUE(invoke("get_current_ranked_stats")->is_null());
  // The lockfile is there, yet the command logs that no credentials were found: in this mode it
  // does not use them.
  EXPECT_EQ(last_log_line(env), "rank: LCU kimlik bilgisi COZULEMEDI (lockfile/surec bulunamadi)");
  EXPECT_TRUE(invoke("get_own_match_history", Json{{"count", 5}})->is_null());
  EXPECT_EQ(client->request_count(), 0u);
  // The process query did not run either, so the mode stops discovery and not just the requests.
  EXPECT_EQ(process_queries->load(), 0);
  EXPECT_EQ(SCOREBOARD_KEY.load(), 9u);
}

TEST_F(LcuCommands, ThePasswordNeverReachesTheLog) {
  auto client = start_running_client();
  // One successful and one failed reply, so that the log holds the lines of both paths before it
  // is searched.
  client->reply_json("/lol-ranked/v1/current-ranked-stats", "{}");
  ASSERT_TRUE(invoke("get_current_ranked_stats").ok());
  client->reply_json("/lol-ranked/v1/current-ranked-stats", "{}", 404);
  ASSERT_TRUE(invoke("get_current_ranked_stats").ok());
  const std::string log = env.read_data_file("lcu-debug.log");
  // An empty log would pass the search below without showing anything.
  EXPECT_FALSE(log.empty());
  EXPECT_EQ(log.find(client->password()), std::string::npos);
}

}  // namespace
}  // namespace lv::lcu
