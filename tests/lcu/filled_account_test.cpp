// The runnable fake client signed in as the filled account: the app's client commands read its
// Riot ID, standing, skins, ward skins and history over the real TLS fake, and the archive it
// seeds reads back through the store with every match of the shared document.
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/child_process.h"
#include "fakes/lcu/filled_account.h"
#include "lcu/commands.h"
#include "lcu/resolve.h"
#include "lcu_test_support.h"
#include "store/archive_files.h"

namespace lv::lcu {
namespace {

using namespace std::chrono_literals;
using test::invoke;
using testing_support::Child;

// A name inside the archive folder: the store takes it as it is, while tests that write the file
// themselves put the folder in front.
constexpr const char* MATCHES_FILE = "matches-v1.ndjson";

std::vector<Json> json_lines(const std::string& text) {
  std::vector<Json> lines;
  std::istringstream in(text);
  // Parsing without exceptions turns a broken line into a discarded value that still takes its
  // place in the list, so the count and the line numbers stay in step with the text.
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line, nullptr, false));
  return lines;
}

class FilledAccount : public test::LcuTest {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(register_commands().ok()); }

  // The base set-up goes first, since it prepares the environment the tests use. If the document
  // cannot be read, the fatal assertion keeps the test body from running with an empty account.
  void SetUp() override {
    test::LcuTest::SetUp();
    auto document = fakes::read_filled_account();
    ASSERT_TRUE(document) << fakes::filled_account_path();
    account = Json::parse(document->dump());
  }

  // The client is up and in its lobby: the verification request reads the phase.
  std::unique_ptr<Child> start_runner(std::vector<std::string> extra) {
    // Written before the start so that the runner finds its phase as soon as it looks. The
    // temporary stream closes with the statement.
    std::ofstream(env.root() / "control.json", std::ios::trunc) << R"({"phase":"Lobby"})";
    std::vector<std::string> arguments = {"--wine-prefix", env.wine_prefix().string(),
                                          "--control",     (env.root() / "control.json").string(),
                                          "--log",         (env.root() / "client.log").string()};
    // The caller's options come last, after the paths that each runner needs.
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return std::make_unique<Child>(LV_FAKE_CLIENT_RUNNER, arguments, testing_support::environment_with({}));
  }

  // Waits for the runner to say it serves, or to end; true when it serves.
  static bool ready(Child& runner) {
    // Real time and not the fixture's clock, because the runner is a process of its own.
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < limit) {
      // The output is looked at before the process state, so a runner that said ready and then
      // ended still counts as ready. False means it ended without saying so, or 30 s went by.
      if (runner.so_far().out.find("ready ") != std::string::npos) return true;
      if (!runner.running()) return false;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  static Json call(const char* name, Json payload = Json::object()) {
    auto answer = invoke(name, std::move(payload));
    EXPECT_TRUE(answer.ok()) << name << ": " << answer.error();
    // A fatal assertion cannot be used in a function that returns a value. The text "error" stands
    // in for a failed answer, so the caller can go on comparing and no failed result is
    // dereferenced.
    return answer ? *answer : Json("error");
  }

  // Builds an archive that already holds the account's own matches, one record to a line.
  std::string seeded_matches() const {
    std::string text;
    for (const Json& record : account["matches"]) text += record.dump() + "\n";
    return text;
  }

  Json account;
};

TEST_F(FilledAccount, ClientCommandsReadTheAccount) {
  auto runner = start_runner({"--account", "filled"});
  ASSERT_TRUE(ready(*runner)) << runner->so_far().err;
  const Json& identity = account["account"];

  EXPECT_EQ(call("get_current_summoner"), (Json{{"game_name", "Nightglass"},
                                                {"tag_line", "LUMEN"},
                                                {"puuid", identity["puuid"]},
                                                {"summoner_id", identity["summonerId"]}}));
  EXPECT_EQ(call("get_current_ranked_stats")["queues"], account["ranked"]["queues"]);

  // The expected numbers are counted from the document, each comparison adding 0 or 1. The
  // collection leaves base skins out, while the owned lists are measured against the entries
  // marked as owned.
  std::size_t skins = 0;
  std::size_t owned = 0;
  for (const Json& skin : account["skins"]) {
    skins += skin["isBase"] == false;
    owned += skin["owned"] == true;
  }
  const Json collection = call("get_skin_collection");
  ASSERT_TRUE(collection.is_array());
  EXPECT_EQ(collection.size(), skins);
  // Written out in full, so the field names and value types are fixed here and not just taken over
  // from the document.
  EXPECT_EQ(collection[0], (Json{{"id", 103007}, {"championId", 103}, {"name", "Arcade Ahri"}, {"owned", true}, {"rarity", "kEpic"}}));
  EXPECT_EQ(call("get_owned_skins_detailed").size(), owned);
  EXPECT_EQ(call("get_owned_skins").size(), owned);

  Json wards = Json::array();
  for (const Json& ward : account["wardSkins"]) wards.push_back(ward);
  EXPECT_EQ(call("get_ward_skin_collection"), wards);

  // The client is asked for five games, and the first must be the document's first, so the order
  // is kept.
  const Json history = call("get_own_match_history", Json{{"count", 5}});
  const Json& games = history["games"]["games"];
  ASSERT_EQ(games.size(), 5u);
  EXPECT_EQ(games[0], account["clientHistory"]["games"]["games"][0]);

  // What the app does not read from the client yet, a client still answers.
  const auto mastery = test::run(lcu_get_json("/lol-champion-mastery/v1/local-player/champion-mastery"));
  ASSERT_TRUE(mastery && mastery->is_array());
  EXPECT_EQ(*mastery, account["mastery"]);
  const auto champions = test::run(lcu_get_json("/lol-champions/v1/owned-champions-minimal"));
  ASSERT_TRUE(champions && champions->is_array());
  EXPECT_EQ(champions->size(), account["ownedChampions"].size());
  // Item sets belong to the account's own summoner.
  const auto item_sets =
      test::run(lcu_get_json("/lol-item-sets/v1/item-sets/" + identity["summonerId"].dump() + "/sets"));
  ASSERT_TRUE(item_sets);
  EXPECT_TRUE((*item_sets)["itemSets"].is_array());
}

TEST_F(FilledAccount, EmptyAccountHasNothingPlayed) {
  auto runner = start_runner({});
  ASSERT_TRUE(ready(*runner)) << runner->so_far().err;
  // Without an account option the runner still answers a summoner, only with another puuid.
  EXPECT_NE(call("get_current_summoner")["puuid"], account["account"]["puuid"]);
  for (const char* name : {"get_current_ranked_stats", "get_skin_collection", "get_owned_skins_detailed",
                           "get_ward_skin_collection", "get_own_match_history"}) {
    // Null is expected, not an empty list. A failed call would give "error" and not match.
    EXPECT_EQ(call(name), Json()) << name;
  }
  EXPECT_FALSE(store::archive_stat(MATCHES_FILE)->exists);
}

TEST_F(FilledAccount, SeededArchiveReadsBackWithEveryMatch) {
  auto runner = start_runner({"--account", "filled", "--seed-archive"});
  ASSERT_TRUE(ready(*runner)) << runner->so_far().err;
  // The message is already there once the runner says ready, so the archive can be read straight
  // away.
  EXPECT_NE(runner->so_far().out.find("seeded 200 matches"), std::string::npos);

  const auto text = store::archive_read(MATCHES_FILE);
  ASSERT_TRUE(text) << text.error();
  const std::vector<Json> lines = json_lines(*text);
  // Fatal on purpose of the loop: its index also goes into the document's array, and both must
  // have the same length.
  ASSERT_EQ(lines.size(), 200u);
  for (std::size_t at = 0; at < lines.size(); ++at) {
    EXPECT_EQ(lines[at], account["matches"][at]) << "line " << at;
    EXPECT_EQ(lines[at]["owner"], account["account"]["puuid"]);
  }
  // The state is one JSON document, not lines, so it is parsed whole. For the LP samples only
  // their number is compared.
  EXPECT_EQ(Json::parse(*store::archive_read("state-v1.json")), account["syncState"]);
  EXPECT_EQ(json_lines(*store::archive_read("lp-v1.ndjson")).size(), account["lpSamples"].size());
}

TEST_F(FilledAccount, SeedingKeepsAnArchiveOfOtherMatches) {
  struct Case {
    const char* name;
    bool other_matches;
    int exit_code;  // -1: still serving
  };
  const Case cases[] = {{"over its own matches", false, -1}, {"over other matches", true, 1}};
  // Each round overwrites the match file and starts a new runner; the one before has ended with
  // its scope.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = c.other_matches ? std::string("{\"matchId\":\"TR1_1\",\"owner\":\"someone\"}\n") : seeded_matches();
    std::filesystem::create_directories(env.data_folder() / "archive");
    std::ofstream(env.data_folder() / "archive" / MATCHES_FILE, std::ios::trunc) << before;
    auto runner = start_runner({"--account", "filled", "--seed-archive"});
    const bool serving = ready(*runner);
    EXPECT_EQ(serving, c.exit_code == -1) << runner->so_far().err;
    if (!serving) {
      // Waiting first makes sure the error text has been written in full before it is searched.
      EXPECT_EQ(runner->wait(10s).exit_code, c.exit_code);
      EXPECT_NE(runner->so_far().err.find("already holds other matches"), std::string::npos);
    }
    // Holds for both rows: seeding over the same matches leaves the text byte for byte as it was,
    // and a refused seeding does not touch it.
    EXPECT_EQ(*store::archive_read(MATCHES_FILE), before);
  }
}

TEST_F(FilledAccount, RunnerRefusesUnknownAccountsAndSeedingNobody) {
  // An unknown name, seeding without an account, seeding the empty account, and an option without
  // its value. They end with 2, apart from the 1 of an archive that holds other matches.
  for (const std::vector<std::string>& extra : std::vector<std::vector<std::string>>{
           {"--account", "famous"}, {"--seed-archive"}, {"--account", "empty", "--seed-archive"}, {"--account"}}) {
    auto runner = start_runner(extra);
    EXPECT_EQ(runner->wait(10s).exit_code, 2) << extra[0];
  }
  // None of the refused runs left a match file behind.
  EXPECT_FALSE(store::archive_stat(MATCHES_FILE)->exists);
}

}  // namespace
}  // namespace lv::lcu
