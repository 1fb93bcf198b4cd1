// The two-step ban and the self-test session as a developer plays them: each step through the
// lv-invoke tool in its own process, against the fake client found through the lockfile while a
// client process runs.
#include "fakes/lcu/champ_select_documents.h"
#include "lcu_test_support.h"
#include "tool_run.h"

namespace lv::lcu {
namespace {

using fakes::SessionAction;
using fakes::SessionMember;
using test::run_tool;

constexpr const char* COMPLETE = "/lol-champ-select/v1/session/actions/12/complete";

// A round with the ban, action 12 of cell 1, comes before a round with that cell's pick, action
// 20. Only the ban is in progress, and shown is the champion it displays: 0 for an untouched turn,
// 12 for one that already hovers that champion.
Json ban_turn(std::int64_t shown) {
  return fakes::champ_select_session(
      1, {{SessionAction{12, 1, "ban", shown, false, true}}, {SessionAction{20, 1, "pick", 0, false, false}}},
      {SessionMember{0}, SessionMember{1}});
}

class LvInvokeChampSelect : public test::LcuTest {
 protected:
  std::unique_ptr<fakes::FakeLeagueClient> start_running_client() {
    auto client = start_client();
    client->write_lockfile(env.wine_prefix());
    client->set_phase("ChampSelect");
    client_process = start_client_process();
    return client;
  }
  // Owned by the fixture because the process has to outlast start_running_client; a local there
  // would be destroyed on return, before the first tool run.
  std::unique_ptr<fakes::StandInClientProcess> client_process;
};

// No run shares memory with another, so the preview of champion 12 must outlive the process that
// made it. The refused attempt with 25 in between must not use it up: the last run locks 12
// without a new preview.
TEST_F(LvInvokeChampSelect, TwoStepBan) {
  auto client = start_running_client();
  client->champ_select().set_session(ban_turn(0));

  auto preview = run_tool({"hover_ban", R"({"championId":12})"});
  EXPECT_EQ(preview.exit_code, 0) << preview.out;
  EXPECT_EQ(preview.out, "{\"ok\":true,\"message\":\"Ban previewed \xE2\x80\x94 click again to confirm.\"}\n");
  EXPECT_EQ(client->count("POST", COMPLETE), 0u);

  auto wrong = run_tool({"ban_champion", R"({"championId":25})"});
  // A refusal is an answer with ok false, not a failed run, so the exit code is still 0.
  EXPECT_EQ(wrong.exit_code, 0) << wrong.out;
  EXPECT_EQ(wrong.out,
            R"({"ok":false,"message":"Ban preview changed or was not confirmed. Preview this champion again before locking."})"
            "\n");
  EXPECT_EQ(client->count("POST", COMPLETE), 0u);

  auto lock = run_tool({"ban_champion", R"({"championId":12})"});
  EXPECT_EQ(lock.exit_code, 0) << lock.out;
  EXPECT_EQ(lock.out, "{\"ok\":true,\"message\":\"Ban locked in the client.\"}\n");
  EXPECT_EQ(client->count("POST", COMPLETE), 1u);
  // Read back from the fake to show that the lock changed the session itself, beyond the tool's
  // own report.
  const Json session = *client->champ_select().session();
  EXPECT_EQ(session["actions"][0][0]["completed"], true);
  EXPECT_EQ(session["actions"][0][0]["championId"], 12);
}

TEST_F(LvInvokeChampSelect, SelfTestModeAnswersTheBuiltInSessionAndContactsNoClient) {
  auto client = start_running_client();
  // This session differs from the built-in one: its turn belongs to cell 1, while the answer below
  // must name cell 0.
  client->champ_select().set_session(ban_turn(12));
  env.set("TMPDIR", env.root().string());
  env.set("LUMENVAULT_RELEASE_SMOKE", "1");
  env.set("LUMENVAULT_RELEASE_SMOKE_ROOT", (env.root() / "lumenvault-release-smoke-lcu").string());

  auto status = run_tool({"get_champ_select_status"});
  ASSERT_EQ(status.exit_code, 0) << status.out;
  // Parsing without exceptions yields a discarded value for bad text, so the next line fails with
  // the tool's output instead of a throw.
  const Json answer = Json::parse(status.out, nullptr, false);
  ASSERT_TRUE(answer.is_object()) << status.out;
  EXPECT_EQ(answer["connected"], true);
  EXPECT_EQ(answer["cell_id"], 0);
  EXPECT_EQ(answer["queue_id"], 3140);
  EXPECT_EQ(answer["locked_champion_id"], Json());
  EXPECT_EQ(answer["raw"]["id"], "f1ab50d3-ad5f-4fa1-ad8a-03bea193123d");

  auto blocked = run_tool({"ban_champion", R"({"championId":12})"});
  EXPECT_EQ(blocked.out, R"({"ok":false,"message":"blocked: release smoke is read-only"})" "\n");
  // Counted after both runs, so it covers the status read as well as the blocked ban.
  EXPECT_EQ(client->request_count(), 0u);
}

}  // namespace
}  // namespace lv::lcu
