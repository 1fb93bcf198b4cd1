// The query commands as a developer calls them: through the lv-invoke tool, in its own process,
// against the fake client found through the Wine prefix's lockfile while a client process runs.
#include "lcu_test_support.h"
#include "tool_run.h"

namespace lv::lcu {
namespace {

using test::run_tool;

class LvInvokeQueries : public test::LcuTest {};

TEST_F(LvInvokeQueries, AnswerFromTheFakeClient) {
  auto client = start_client();
  client->write_lockfile(env.wine_prefix());
  auto process = start_client_process();
  client->set_phase("ChampSelect");
  client->reply_json("/lol-game-settings/v1/game-settings", R"({"HUD":{"GlobalScale":0.5},"General":{"WindowMode":true}})");
  client->reply_json("/lol-game-settings/v1/input-settings", R"({"HUDEvents":{"evtHoldShowScoreBoard":"[Shift][q]"}})");

  auto phase = run_tool({"get_gameflow_phase"});
  EXPECT_EQ(phase.exit_code, 0) << phase.out;
  EXPECT_EQ(phase.out, "\"ChampSelect\"\n");

  auto settings = run_tool({"get_hud_settings", "{}"});
  EXPECT_EQ(settings.exit_code, 0) << settings.out;
  EXPECT_EQ(settings.out, R"({"available":true,"global_scale":0.5,"minimap_scale":1.0,"flip_minimap":false,)"
                          R"("mirrored_scoreboard":false,"relative_team_colors":false,"window_mode":1})"
                          "\n");
  EXPECT_EQ(client->count("GET", "/lol-game-settings/v1/input-settings"), 1u);

  auto refused = run_tool({"get_own_match_history", R"({"count":4294967296})"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_NE(refused.out.find("invalid args `count` for command `get_own_match_history`"), std::string::npos)
      << refused.out;
  for (const auto& request : client->requests()) EXPECT_EQ(request.target.find("/lol-match-history"), std::string::npos);
}

TEST_F(LvInvokeQueries, SelfTestModeContactsNoClient) {
  auto client = start_client();
  client->write_lockfile(env.wine_prefix());
  auto process = start_client_process();
  env.set("TMPDIR", env.root().string());
  env.set("LUMENVAULT_RELEASE_SMOKE", "1");
  env.set("LUMENVAULT_RELEASE_SMOKE_ROOT", (env.root() / "lumenvault-release-smoke-lcu").string());
  auto phase = run_tool({"get_gameflow_phase"});
  EXPECT_EQ(phase.exit_code, 0) << phase.out;
  EXPECT_EQ(phase.out, "\"ChampSelect\"\n");
  auto session = run_tool({"get_gameflow_session"});
  EXPECT_EQ(session.out, "null\n");
  EXPECT_EQ(client->request_count(), 0u);
}

// The lockfile a closed client left behind, something still answering on its port: the tool reads
// neither while no client process runs.
TEST_F(LvInvokeQueries, AStaleLockfileIsNotFollowedWithoutAClientProcess) {
  auto client = start_client();
  client->write_lockfile(env.wine_prefix());
  client->set_phase("Lobby");
  for (const char* command : {"get_gameflow_phase", "get_champ_select_status"}) {
    auto answer = run_tool({command});
    EXPECT_EQ(answer.exit_code, 0) << answer.out;
  }
  EXPECT_EQ(client->request_count(), 0u);
}

}  // namespace
}  // namespace lv::lcu
