/*
 * Covers the judgement of a release smoke run, from a single reported snapshot to the final result
 * file. A snapshot is read strictly, checked field by field, and then handed to an aggregator that
 * pairs reports from the main and draft surfaces into rounds. Equal rounds in a row are counted,
 * and once enough of them span eight seconds a pass is written and the exit callback runs. The
 * aggregator and its clock are shared by the whole process, so the fixture resets both around each
 * test. Some tests call the functions directly, while others go through the page message reader
 * and the dispatcher.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "commands/registry.h"
#include "shell/bridge_protocol.h"
#include "smoke/release_smoke_checks.h"
#include "smoke/release_smoke_file.h"
#include "smoke/release_smoke_snapshot.h"
#include "smoke/release_smoke_verdict.h"
#include "smoke/scratch.h"
#include "smoke/smoke_commands.h"
#include "support/dispatch_call.h"
#include "support/release_smoke_snapshot.h"
#include "util/atomic_file.h"

namespace lv::smoke {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::EnvOverride;
using testing_support::ScratchFolder;

Json valid_snapshot() { return testing_support::valid_release_smoke_snapshot(); }

// ASSERT macros cannot be used in a function that returns a value. A failed read is therefore
// recorded as a failure and an empty snapshot is returned, instead of dereferencing an error.
ReleaseSmokeSnapshot read_snapshot(const Json& value) {
  auto snapshot = SnapshotKind::read(value);
  EXPECT_TRUE(snapshot.ok()) << snapshot.error();
  return snapshot.ok() ? *snapshot : ReleaseSmokeSnapshot{};
}

TEST(SmokeChecks, EachCheckInOrderWithItsBoundaries) {
  // The window and surface defaults come last, so most rows need only a name, a change and the
  // expected error.
  struct Case {
    std::string name;
    std::function<void(Json&)> change;
    std::string expected;  // empty: accepted
    std::string window = "main";
    std::string surface = "main";
  };
  const std::string vacuous = "release smoke synergy proof is vacuous (no role pairs)";
  const std::string evidence = "release smoke synergy match evidence is malformed";
  const std::string rate = "release smoke synergy pool win rate is malformed";
  const std::string row = "release smoke topN row is malformed or duplicated";
  const std::string checklist = "release smoke checklist fingerprint is malformed";
  // Each row breaks one thing in an otherwise valid snapshot. Counts must be integers, so 2.0 role
  // pairs and 3.0 matches are refused although their values would fit. The valid snapshot has 4
  // scanned matches: 0 and 5 matches fail while 4 passes. The win rate range includes both ends, 0
  // and 1, and accepts integers there. Several faults share one message, which is why the row
  // names are printed on a mismatch.
  const std::vector<Case> cases = {
      {"valid", [](Json&) {}, ""},
      {"draft surface", [](Json&) {}, "", "main", "draft"},
      {"draft window", [](Json&) {}, "release smoke report rejected from non-main window draft", "draft"},
      {"empty window label", [](Json&) {}, "release smoke report rejected from non-main window ", ""},
      {"surface case", [](Json&) {}, "release smoke report rejected for surface Main", "main", "Main"},
      {"schema 2", [](Json& s) { s["schema"] = 2; }, "release smoke report schema mismatch"},
      {"no fingerprint", [](Json& s) { s["draft"]["fingerprint"] = ""; }, "release smoke draft fingerprint is empty"},
      {"draft not an object", [](Json& s) { s["draft"] = "x"; }, "release smoke draft fingerprint is empty"},
      {"no session", [](Json& s) { s["draft"].erase("sessionId"); }, "release smoke draft selection/session is empty"},
      {"no role pairs", [](Json& s) { s["synergy"]["rolePairCount"] = 0; }, vacuous},
      {"negative role pairs", [](Json& s) { s["synergy"]["rolePairCount"] = -2; }, vacuous},
      {"role pairs as 2.0", [](Json& s) { s["synergy"]["rolePairCount"] = 2.0; }, vacuous},
      {"rows not a list", [](Json& s) { s["synergy"]["rows"] = Json::object(); },
       "release smoke synergy rows are malformed"},
      {"rows short", [](Json& s) { s["synergy"]["rolePairCount"] = 3; },
       "release smoke synergy row count disagrees with rolePairCount"},
      {"matches 0", [](Json& s) { s["synergy"]["matches"] = 0; }, evidence},
      {"matches = scanned", [](Json& s) { s["synergy"]["matches"] = 4; }, ""},
      {"matches = scanned + 1", [](Json& s) { s["synergy"]["matches"] = 5; }, evidence},
      {"matches as 3.0", [](Json& s) { s["synergy"]["matches"] = 3.0; }, evidence},
      {"win rate 0", [](Json& s) { s["synergy"]["poolWinRate"] = 0; }, ""},
      {"win rate 1", [](Json& s) { s["synergy"]["poolWinRate"] = 1; }, ""},
      {"win rate -0.01", [](Json& s) { s["synergy"]["poolWinRate"] = -0.01; }, rate},
      {"win rate 1.01", [](Json& s) { s["synergy"]["poolWinRate"] = 1.01; }, rate},
      {"win rate missing", [](Json& s) { s["synergy"].erase("poolWinRate"); }, rate},
      {"no scales", [](Json& s) { s["synergy"]["scales"] = Json::array(); },
       "release smoke synergy scale evidence is empty"},
      {"topN not a list", [](Json& s) { s["topN"] = nullptr; }, "release smoke topN is malformed"},
      {"four rows", [](Json& s) { s["topN"].erase(4); }, "release smoke topN must contain exactly five rows"},
      {"shared champion", [](Json& s) { s["topN"][3]["champion"] = "jinx"; }, row},
      {"null score", [](Json& s) { s["topN"][2]["score"] = nullptr; }, row},
      {"breakdown not an object", [](Json& s) { s["topN"][0]["breakdown"] = Json::array(); }, row},
      {"empty data source", [](Json& s) { s["topN"][1]["dataSource"] = ""; }, row},
      {"no loadout", [](Json& s) { s["loadout"] = ""; }, "release smoke loadout fingerprint is empty"},
      {"checklist other champion", [](Json& s) { s["checklist"]["champion"] = "ashe"; }, checklist},
      {"checklist other session", [](Json& s) { s["checklist"]["sessionId"] = "id:other"; }, checklist},
      {"checklist without stale", [](Json& s) { s["checklist"].erase("stale"); }, checklist},
      {"checklist flag as text", [](Json& s) { s["checklist"]["hover"] = "true"; }, checklist},
  };
  for (const auto& test : cases) {
    // A new snapshot for each row keeps one change from leaking into the next.
    Json value = valid_snapshot();
    test.change(value);
    const auto checked = check_release_smoke_report(true, test.window, test.surface, read_snapshot(value));
    EXPECT_EQ(checked.ok() ? "" : checked.error(), test.expected) << test.name;
  }
  // The snapshot, window and surface are all valid, so only the disabled switch can cause this
  // refusal.
  const auto off = check_release_smoke_report(false, "main", "main", read_snapshot(valid_snapshot()));
  EXPECT_EQ(off.ok() ? "" : off.error(), "release smoke is disabled");
}

TEST(SmokeChecks, JsonEqualityByKindAndValue) {
  struct Case {
    Json left;
    Json right;
    bool equal;
  };
  // Integers and floating-point numbers are different kinds, so 1 and 1.0 are unequal, but signed
  // and unsigned 5 are equal. The -1 row guards against a plain cast, which would turn -1 into
  // exactly the largest unsigned value. Key order in objects does not matter; order in arrays
  // does.
  const std::vector<Case> cases = {
      {Json(1), Json(1.0), false},
      {Json(5u), Json(5), true},
      {Json(-1), Json(std::numeric_limits<std::uint64_t>::max()), false},
      {Json(0.5), Json(0.5), true},
      {Json::parse(R"({"a":1,"b":[true,null]})"), Json::parse(R"({"b":[true,null],"a":1})"), true},
      {Json::parse(R"({"a":1})"), Json::parse(R"({"a":1,"b":2})"), false},
      {Json::parse(R"([1,2])"), Json::parse(R"([2,1])"), false},
      {Json("1"), Json(1), false},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(json_values_equal(test.left, test.right), test.equal) << test.left.dump() << " vs " << test.right.dump();
  }
}

// The argument as the page sends it, through the bridge's message reader and the dispatcher.
class SmokeReport : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.set("TMPDIR", temp_.path().string());
    env_.set("LUMENVAULT_RELEASE_SMOKE", "1");
    root_ = temp_.path() / "lumenvault-release-smoke-verdict";
    env_.set("LUMENVAULT_RELEASE_SMOKE_ROOT", root_.string());
    // The aggregator outlives a single test, so rounds counted earlier would otherwise carry over.
    reset_release_smoke_aggregator();
    // Time moves only when a test changes now_, which makes the eight-second limit exact and needs
    // no waiting.
    set_release_smoke_clock([this] { return now_; });
    ASSERT_TRUE(register_commands().ok());
  }
  void TearDown() override {
    // The clock captured this fixture, so it has to be dropped before the fixture is destroyed.
    set_release_smoke_clock({});
    reset_release_smoke_aggregator();
  }

  Status report(const std::string& surface, const Json& snapshot, const std::string& window = "main") {
    // The exit callback only counts, so a pass can be observed without ending the test process.
    return accept_release_smoke_report(window, surface, read_snapshot(snapshot), [this] { ++exits_; });
  }
  // A missing file becomes JSON null, so the comparison fails instead of the parser throwing on
  // empty text.
  Json latest() const { return Json::parse(read_file(root_ / "webview-latest.json").value_or("null")); }

  ScratchFolder temp_;
  EnvOverride env_;
  fs::path root_;
  // Starting away from zero keeps elapsed time distinct from the clock reading: 3 s into a run the
  // clock shows 1003 s.
  SmokeTime now_ = SmokeTime{} + 1000s;
  int exits_ = 0;
};

TEST_F(SmokeReport, StrictReaderThroughThePageMessage) {
  struct Case {
    std::string name;
    std::string snapshot_text;
    std::string expected_prefix;
  };
  const std::string text = valid_snapshot().dump();
  // Cuts off the outer braces so that a row can append another key, even one that is already
  // there.
  const std::string body = text.substr(1, text.size() - 2);
  const std::string bad = "invalid args `snapshot` for command `release_smoke_report`: ";
  const auto with_schema = [&](const std::string& schema) {
    std::string changed = text;
    // The 10 characters replaced are "schema" with its quotes, the colon and the digit 1. The
    // search relies on dump() writing no spaces.
    changed.replace(changed.find("\"schema\":1"), 10, "\"schema\":" + schema);
    return changed;
  };
  const std::vector<Case> cases = {
      {"accepted", text, ""},
      {"extra key", "{" + body + R"(,"extra":1})", bad + "unknown field `extra`"},
      {"repeated key", "{" + body + R"(,"schema":1})", bad + "duplicate field `schema`"},
      {"schema 2.0", with_schema("2.0"), bad + "invalid type: floating point `2.0`, expected u32"},
      {"schema -1", with_schema("-1"), bad + "invalid value: integer `-1`, expected u32"},
      {"array form", "[1]", bad + "invalid type: sequence, expected struct ReleaseSmokeSnapshot"},
  };
  for (const auto& test : cases) {
    // The message is put together as text because a Json object holds one value per key and would
    // lose the repeated one before the reader saw it.
    const std::string message =
        R"({"cmd":"release_smoke_report","args":{"surface":"main","snapshot":)" + test.snapshot_text + "}}";
    auto read = shell::read_page_message(message);
    // An error from the message reader is wrapped as an answer, so a row does not depend on which
    // of the two stages refuses it.
    const Result<Json> answer =
        read ? testing_support::dispatch_and_wait(read->cmd, read->args) : Result<Json>(fail(read.error()));
    if (test.expected_prefix.empty()) {
      EXPECT_TRUE(answer.ok()) << test.name << ": " << (answer.ok() ? "" : answer.error());
    } else {
      ASSERT_FALSE(answer.ok()) << test.name;
      EXPECT_EQ(answer.error().rfind(test.expected_prefix, 0), 0u) << test.name << ": " << answer.error();
    }
  }
  // A key repeated deeper inside one of the free values keeps the last one.
  std::string nested = text;
  // Puts an empty fingerprint ahead of the real one. If the first value were kept, the report
  // would be refused for an empty draft fingerprint, so acceptance shows that the last one counts.
  nested.replace(nested.find("\"draft\":{"), 9, R"("draft":{"fingerprint":"",)");
  auto read =
      shell::read_page_message(R"({"cmd":"release_smoke_report","args":{"surface":"main","snapshot":)" + nested + "}}");
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_TRUE(testing_support::dispatch_and_wait(read->cmd, read->args).ok());
  Json missing = valid_snapshot();
  missing.erase("loadout");
  const auto answer =
      testing_support::dispatch_and_wait("release_smoke_report", Json{{"surface", "main"}, {"snapshot", missing}});
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), bad + "missing field `loadout`");
}

TEST_F(SmokeReport, RoundsCountEqualComparisonsAndPassAfterEightSeconds) {
  const Json snapshot = valid_snapshot();
  for (int round = 1; round <= 3; ++round) {
    ASSERT_TRUE(report("main", snapshot).ok());
    now_ += 1s;
    // The draft report completes the round that the main report opened. Rounds end at 1, 2 and 3
    // s, and the next main report arrives at the same moment as the previous draft.
    ASSERT_TRUE(report("draft", snapshot).ok());
    EXPECT_EQ(latest()["stableRounds"], round);
    EXPECT_EQ(latest()["equal"], true);
  }
  EXPECT_EQ(latest()["status"], "running") << "three rounds within 3 s are not enough";
  EXPECT_EQ(latest()["elapsedMs"], 3000);
  EXPECT_FALSE(fs::exists(root_ / "webview-result.json"));

  // A fourth equal round 1 ms short of the limit must still be running, so the count alone cannot
  // produce a pass.
  now_ += 4999ms;  // 7.999 s since the first accepted report
  ASSERT_TRUE(report("main", snapshot).ok());
  ASSERT_TRUE(report("draft", snapshot).ok());
  EXPECT_EQ(latest()["status"], "running");
  EXPECT_EQ(latest()["stableRounds"], 4);

  // Now exactly 8000 ms have passed since the first report, and the limit itself is enough.
  now_ += 1ms;
  ASSERT_TRUE(report("main", snapshot).ok());
  EXPECT_EQ(latest()["equal"], false) << "a lone main report completes no round";
  ASSERT_TRUE(report("draft", snapshot).ok());
  EXPECT_EQ(exits_, 1);
  const Json result = latest();
  EXPECT_EQ(result["status"], "pass");
  EXPECT_EQ(result["elapsedMs"], 8000);
  EXPECT_EQ(result["main"], result["draft"]);
  // The two fallbacks differ on purpose: if both files were missing, equal fallbacks would let the
  // comparison succeed.
  EXPECT_EQ(read_file(root_ / "webview-result.json").value_or(""),
            read_file(root_ / "webview-latest.json").value_or("-"));

  // Finished: later reports change nothing.
  ASSERT_TRUE(report("main", valid_snapshot()).ok());
  EXPECT_EQ(latest(), result);
  EXPECT_EQ(exits_, 1);
}

TEST_F(SmokeReport, RoundSequences) {
  Json other = valid_snapshot();
  other["loadout"] = "runes:8128";
  Json fractional = valid_snapshot();
  fractional["synergy"]["matches"] = 3;
  // The two snapshots differ only in this score, the integer 1 here and the floating-point 1.0
  // below, so their round must count as unequal.
  fractional["topN"][0]["score"] = 1;
  Json integral = fractional;
  integral["topN"][0]["score"] = 1.0;
  struct Step {
    std::string surface;
    Json snapshot;
  };
  struct Case {
    std::string name;
    std::vector<Step> steps;
    int stable_rounds;
    bool last_equal;
  };
  const Json a = valid_snapshot();
  // Two main reports before a draft still make one round. In the third case A reaches 2 rounds,
  // then the equal pair of B starts again at 1, because the count follows one unchanged snapshot.
  // An unequal pair sets the count back to 0.
  const std::vector<Case> cases = {
      {"main only", {{"main", a}, {"main", a}}, 0, false},
      {"main, main, draft: one round", {{"main", a}, {"main", a}, {"draft", a}}, 1, true},
      {"A, A then B",
       {{"main", a}, {"draft", a}, {"main", a}, {"draft", a}, {"main", other}, {"draft", other}},
       1,
       true},
      {"unequal", {{"main", a}, {"draft", a}, {"main", a}, {"draft", other}}, 0, false},
      {"1 and 1.0 differ", {{"main", fractional}, {"draft", integral}}, 0, false},
  };
  for (const auto& test : cases) {
    // Each sequence starts from a count of zero, while the root folder and its latest file are
    // reused.
    reset_release_smoke_aggregator();
    for (const auto& step : test.steps) ASSERT_TRUE(report(step.surface, step.snapshot).ok()) << test.name;
    EXPECT_EQ(latest()["stableRounds"], test.stable_rounds) << test.name;
    EXPECT_EQ(latest()["equal"], test.last_equal) << test.name;
  }
  // The clock never moves in this test, so no sequence can reach a pass.
  EXPECT_EQ(exits_, 0);
}

TEST_F(SmokeReport, RefusedReportsLeaveTheStateAlone) {
  const auto refused = report("draft", valid_snapshot(), "draft");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "release smoke report rejected from non-main window draft");
  // A refused report must not even create the latest file.
  EXPECT_FALSE(fs::exists(root_ / "webview-latest.json"));

  // The window label comes from the shell, not from the page.
  const auto answer = testing_support::dispatch_and_wait(
      "release_smoke_report", Json{{"surface", "draft"}, {"snapshot", valid_snapshot()}}, {"draft", nullptr});
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "release smoke report rejected from non-main window draft");
}

TEST_F(SmokeReport, AnEarlierResultKeepsTheProcessRunning) {
  fs::create_directories(root_);
  // Stands in for the result of an earlier run, which the verdict may not overwrite.
  ASSERT_TRUE(write_release_smoke_file("webview-result.json", Json{{"status", "old"}}, false).ok());
  const Json snapshot = valid_snapshot();
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(report("main", snapshot).ok());
    ASSERT_TRUE(report("draft", snapshot).ok());
  }
  // Three equal rounds are already counted, so after 9 s the next completed round qualifies for a
  // pass.
  now_ += 9s;
  // The second attempt gets the same error, which shows that a failed result write does not mark
  // the run as finished.
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(report("main", snapshot).ok());
    const auto passed = report("draft", snapshot);
    ASSERT_FALSE(passed.ok());
    EXPECT_EQ(passed.error(), "release smoke result already exists: webview-result.json");
    // The latest file already says pass although the result could not be stored, so the two files
    // may disagree in this case.
    EXPECT_EQ(latest()["status"], "pass");
  }
  // Exit depends on the result being stored, so the callback never runs here.
  EXPECT_EQ(exits_, 0);
  EXPECT_EQ(Json::parse(read_file(root_ / "webview-result.json").value_or("null"))["status"], "old");
}

}  // namespace
}  // namespace lv::smoke
