/*
 * Checks how a command's JSON payload becomes typed arguments, and what error text comes back when
 * it does not. Echo bodies are registered once for the suite under real command names, and the
 * tests then dispatch requests by name and compare the answer's JSON text or the start of its
 * error. The later tests cover the guard's place after argument reading, exact name matching,
 * refused registrations and a slow asynchronous command running beside a quick one. The
 * registrations are shared by the whole suite, so a test that needs one more body adds it under a
 * name the setup left free.
 */
#include <gtest/gtest.h>

#include <future>

#include "commands/registry.h"
#include "runtime/runtime.h"
#include "smoke/release_smoke_guard.h"
#include "support/dispatch_call.h"

namespace lv::commands {
namespace {

// A record argument with one required and one optional field. It can arrive as an object or as an
// array, where values are taken in the order the fields are read: ["x",3] gives label "x" and
// count 3.
struct Sample {
  static constexpr const char* record_name = "Sample";
  std::string label;
  std::optional<std::int64_t> count;
  // The read order matters twice: it sets the positions for the array form, and the first failing
  // field ends the reading with its error. An empty array therefore reports the missing `label`,
  // while an absent or null `count` is accepted and stays empty.
  static Result<Sample> read_record(kind::RecordReader& in) {
    auto label = in.field<kind::Text>("label");
    if (!label) return std::move(label).take_error();
    auto count = in.optional_field<kind::I64>("count");
    if (!count) return std::move(count).take_error();
    return Sample{*label, *count};
  }
};

// Dispatches one command and blocks until its answer is there, for synchronous and asynchronous
// commands alike. A payload of nullopt makes the request count as a bytes payload, which is
// different from an empty JSON object.
Result<Json> call(const std::string& name, std::optional<Json> payload) {
  return testing_support::dispatch_and_wait(name, std::move(payload));
}

class ArgReading : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. The argument names given here are the payload
  // keys, and they reappear in the expected error texts, so renaming one breaks the table below.
  static void SetUpTestSuite() {
    // Borrow real table names; the bodies echo what they read.
    ASSERT_TRUE(add_sync("archive_write", args(arg<kind::Text>("name"), arg<kind::Text>("text")),
                         [](const Caller&, std::string name, std::string text) -> Result<Json> {
                           return Json::array({name, text});
                         }));
    // Absent and null both arrive as an empty optional and are echoed as null. Whole numbers are
    // widened to double, which is why a mean of 1 comes back as 1.0.
    ASSERT_TRUE(add_sync("set_native_hud_cs_baseline",
                         args(arg<kind::Optional<kind::Number>>("mean"), arg<kind::Optional<kind::Number>>("noise")),
                         [](const Caller&, std::optional<double> mean, std::optional<double> noise) -> Result<Json> {
                           return Json::array({mean ? Json(*mean) : Json(), noise ? Json(*noise) : Json()});
                         }));
    // The name is required but not echoed; the answer shows just the two unsigned values, so the
    // largest 64-bit offset can be checked for exact passage.
    ASSERT_TRUE(add_async("archive_read_chunk",
                          args(arg<kind::Text>("name"), arg<kind::U64>("offset"), arg<kind::U64>("maxBytes")),
                          [](Caller, std::string, std::uint64_t offset, std::uint64_t max) -> asio::awaitable<Result<Json>> {
                            co_return Json::array({offset, max});
                          }));
    // The fallback of 20 makes an empty optional visible in the answer: both {} and a null count
    // give 20.
    ASSERT_TRUE(add_async("get_own_match_history", args(arg<kind::Optional<kind::U32>>("count")),
                          [](Caller, std::optional<std::uint32_t> count) -> asio::awaitable<Result<Json>> {
                            co_return Json(count.value_or(20));
                          }));
    ASSERT_TRUE(add_async("hover_champion", args(arg<kind::I64>("championId")),
                          [](Caller, std::int64_t id) -> asio::awaitable<Result<Json>> { co_return Json(id); }));
    // The caller's window label is echoed ahead of the arguments, so the first "main" in the
    // expected answers comes from the caller and the second from `surface`.
    ASSERT_TRUE(add_sync("release_smoke_report",
                         args(arg<kind::Text>("surface"), arg<kind::Record<Sample>>("snapshot")),
                         [](const Caller& caller, std::string surface, Sample sample) -> Result<Json> {
                           return Json::array({caller.window_label, surface, sample.label,
                                               sample.count ? Json(*sample.count) : Json()});
                         }));
    // Fails after its argument was read well, to show that a body's own error reaches the caller
    // without the "invalid args" prefix.
    ASSERT_TRUE(add_sync("marks_write",
                         args(arg<kind::Text>("contents")),
                         [](const Caller&, std::string) -> Result<Json> { return fail("marks write failed: disk full"); }));
    ASSERT_TRUE(add_async("resolve_summoner_names", args(arg<kind::List<kind::I64>>("ids")),
                          [](Caller, std::vector<std::int64_t> ids) -> asio::awaitable<Result<Json>> {
                            co_return Json(ids);
                          }));
    // The guard is handed over beside the body and can refuse the call before the body runs.
    ASSERT_TRUE(add_sync("set_native_hud_force", args(arg<kind::Bool>("on")),
                         [](const Caller&, bool on) -> Result<Json> { return Json(on); },
                         smoke::release_smoke_read_only_guard));
    ASSERT_TRUE(add_sync("open_external_url", args(arg<kind::Text>("url")),
                         [](const Caller&, std::string url) -> Result<Json> { return Json(url); }));
  }
};

TEST_F(ArgReading, KindTable) {
  struct Case {
    std::string name;
    std::string payload;
    // An error is given as a prefix, so a case may stop before the part of the message it does not
    // care about.
    std::string expected;  // the answer's dump, or "error:<prefix>"
  };
  // Wrong kind and wrong range are told apart: "103" and 103.5 are an invalid type for an integer,
  // while 9223372036854775808, one past the signed 64-bit maximum, is an invalid value. A float is
  // refused even when whole, as 103.0 and 2.0 show. Unknown extra keys are ignored, and a list
  // fails as a whole at its first bad element.
  const std::vector<Case> cases = {
      {"hover_champion", R"({"championId":103})", "103"},
      {"hover_champion", R"({"championId":"103"})", "error:invalid args `championId` for command `hover_champion`: invalid type"},
      {"hover_champion", R"({"championId":103.5})", "error:invalid args `championId` for command `hover_champion`: invalid type"},
      {"hover_champion", R"({"championId":103.0})", "error:invalid args `championId`"},
      {"hover_champion", R"({"championId":9223372036854775808})", "error:invalid args `championId` for command `hover_champion`: invalid value"},
      {"hover_champion", R"({"championId":-9223372036854775808})", "-9223372036854775808"},
      {"hover_champion", R"({"championId":null})", "error:invalid args `championId`"},
      {"hover_champion", R"({})", "error:invalid args `championId` for command `hover_champion`: command hover_champion missing required key championId"},
      {"hover_champion", R"([103])", "error:invalid args `championId` for command `hover_champion`: command hover_champion missing required key"},
      {"hover_champion", R"({"championId":7,"extra":"ignored"})", "7"},
      {"archive_read_chunk", R"({"name":"x","offset":-1,"maxBytes":1})", "error:invalid args `offset` for command `archive_read_chunk`: invalid value"},
      {"archive_read_chunk", R"({"name":"x","offset":0,"maxBytes":1.5})", "error:invalid args `maxBytes`"},
      {"archive_read_chunk", R"({"name":"x","offset":18446744073709551615,"maxBytes":0})", "[18446744073709551615,0]"},
      {"get_own_match_history", R"({})", "20"},
      {"get_own_match_history", R"({"count":null})", "20"},
      {"get_own_match_history", R"({"count":4294967295})", "4294967295"},
      {"get_own_match_history", R"({"count":4294967296})", "error:invalid args `count` for command `get_own_match_history`: invalid value"},
      {"archive_write", R"({})", "error:invalid args `name` for command `archive_write`"},
      {"archive_write", R"({"name":"a","text":1})", "error:invalid args `text`"},
      {"set_native_hud_cs_baseline", R"({})", "[null,null]"},
      {"set_native_hud_cs_baseline", R"({"mean":1,"noise":0.5})", "[1.0,0.5]"},
      {"release_smoke_report", R"({"surface":"main","snapshot":{"label":"x"}})", R"(["main","main","x",null])"},
      {"release_smoke_report", R"({"surface":"main","snapshot":["x",3]})", R"(["main","main","x",3])"},
      {"release_smoke_report", R"({"surface":"main","snapshot":{"count":3}})", "error:invalid args `snapshot` for command `release_smoke_report`: missing field `label`"},
      {"release_smoke_report", R"({"surface":"main","snapshot":"x"})", "error:invalid args `snapshot`"},
      {"marks_write", R"({"contents":"x"})", "error:marks write failed: disk full"},
      {"resolve_summoner_names", R"({"ids":[1,2]})", "[1,2]"},
      {"resolve_summoner_names", R"({"ids":[1,"2",3.5]})", "error:invalid args `ids` for command `resolve_summoner_names`: invalid type: string \"2\""},
      {"resolve_summoner_names", R"({"ids":{"0":1}})", "error:invalid args `ids`"},
      {"release_smoke_report", R"({"surface":"main","snapshot":{"label":"x","count":null}})", R"(["main","main","x",null])"},
      {"release_smoke_report", R"({"surface":"main","snapshot":[]})", "error:invalid args `snapshot` for command `release_smoke_report`: missing field `label`"},
      {"release_smoke_report", R"({"snapshot":{"label":"x"}})", "error:invalid args `surface`"},
      {"get_own_match_history", R"({"count":-1})", "error:invalid args `count` for command `get_own_match_history`: invalid value"},
      {"get_own_match_history", R"({"count":2.0})", "error:invalid args `count` for command `get_own_match_history`: invalid type"},
      {"set_native_hud_force", R"({"on":"true"})", "error:invalid args `on` for command `set_native_hud_force`: invalid type"},
      {"set_native_hud_force", R"({"on":1})", "error:invalid args `on`"},
      {"open_external_url", R"({"url":5})", "error:invalid args `url` for command `open_external_url`: invalid type"},
      {"set_native_hud_cs_baseline", R"({"mean":"1"})", "error:invalid args `mean`"},
      {"set_native_hud_cs_baseline", R"({"mean":null,"noise":2})", "[null,2.0]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " " + c.payload);
    auto result = call(c.name, Json::parse(c.payload));
    // Finding the marker at position 0 means the text starts with it; substr(6) below then cuts
    // off the six characters of "error:".
    if (c.expected.rfind("error:", 0) == 0) {
      ASSERT_FALSE(result.ok()) << result->dump();
      EXPECT_EQ(result.error().rfind(c.expected.substr(6), 0), 0u) << result.error();
    } else {
      ASSERT_TRUE(result.ok()) << result.error();
      // Comparing the text rather than the values keeps 1 and 1.0 apart, which a comparison of
      // JSON numbers would not.
      EXPECT_EQ(result->dump(), c.expected);
    }
  }
}

// With the variable set to "1", a wrong argument still yields the argument error and a good one
// the guard's refusal, which proves the order. The value "1 " with a trailing space does not
// switch the guard on. The variable belongs to the whole process, so it is removed at the end to
// keep it out of later tests.
TEST_F(ArgReading, SelfTestGuardRunsAfterTheArguments) {
  ::setenv("LUMENVAULT_RELEASE_SMOKE", "1", 1);
  EXPECT_EQ(call("set_native_hud_force", Json{{"on", "yes"}}).error().rfind("invalid args `on`", 0), 0u);
  EXPECT_EQ(call("set_native_hud_force", Json{{"on", true}}).error(), "blocked: release smoke is read-only");
  ::setenv("LUMENVAULT_RELEASE_SMOKE", "1 ", 1);
  EXPECT_EQ(call("set_native_hud_force", Json{{"on", true}})->dump(), "true");
  ::unsetenv("LUMENVAULT_RELEASE_SMOKE");
}

TEST_F(ArgReading, BytesPayloadFailsOnFirstKeyedArgument) {
  // nullopt, not an empty object: the message must name the bytes payload instead of a missing
  // key.
  auto result = call("hover_champion", std::nullopt);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(),
            "invalid args `championId` for command `hover_champion`: command hover_champion expected a value for key "
            "championId but the IPC call used a bytes payload");
}

TEST_F(ArgReading, NamesMatchByteForByte) {
  for (const std::string name : {"Hover_champion", "hover_champion ", "hover_champ", "get_autostart_x", "", "x"}) {
    // For an unknown name the dispatcher returns false and leaves the request unanswered, so the
    // callback fails the test if it is ever called.
    CommandRequest request{name, Json::object(), {}, [](Result<Json>) { FAIL() << "must not answer"; }};
    EXPECT_FALSE(dispatch_command(request)) << name;
  }
  EXPECT_EQ(command_not_found("Hover_champion"), "Command Hover_champion not found");
}

TEST_F(ArgReading, RegistrationFollowsTheTable) {
  auto unknown = add_sync("no_such_command", args(), [](const Caller&) -> Result<Json> { return Json(); });
  EXPECT_FALSE(unknown.ok());
  // `hover_ban` is an asynchronous command, as the next test registers it, so a synchronous body
  // for it is refused even though the name is known.
  auto wrong_kind = add_sync("hover_ban", args(), [](const Caller&) -> Result<Json> { return Json(); });
  EXPECT_FALSE(wrong_kind.ok());
}

TEST_F(ArgReading, AsyncCommandDoesNotBlockALaterRequest) {
  std::promise<void> release;
  // A shared future can be copied into the body and waited on there, while the test keeps the
  // promise that opens the gate.
  auto gate = release.get_future().share();
  ASSERT_TRUE(add_async("hover_ban", args(), [gate](Caller) -> asio::awaitable<Result<Json>> {
    auto wait_for_gate = [gate] { gate.wait(); return 0; };
    // The wait is moved to a blocking thread and the coroutine is suspended meanwhile; waiting
    // directly in the body would hold the thread that runs it.
    co_await runtime::run_blocking(std::move(wait_for_gate));
    co_return Json("slow");
  }));
  std::promise<Result<Json>> slow_answer;
  CommandRequest slow{"hover_ban", Json::object(), {}, [&](Result<Json> r) { slow_answer.set_value(std::move(r)); }};
  ASSERT_TRUE(dispatch_command(slow));
  // This answer has to arrive while the gate is still closed. If the slow command held up later
  // requests, the call would never return, because the gate opens on the next line.
  EXPECT_EQ(call("hover_champion", Json{{"championId", 1}})->dump(), "1");
  release.set_value();
  EXPECT_EQ(slow_answer.get_future().get()->dump(), "\"slow\"");
}

}  // namespace
}  // namespace lv::commands
