// The query commands as a developer calls them: through the lv-invoke tool, in its own process,
// against the fake client found through the Wine prefix's lockfile.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lcu_test_support.h"

extern char** environ;

namespace lv::lcu {
namespace {

struct ToolRun {
  int exit_code = -1;
  std::string out;
};

ToolRun run_tool(const std::vector<std::string>& arguments) {
  int pipe_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 2);
  std::vector<std::string> texts{LV_INVOKE_PATH};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, LV_INVOKE_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[1]);
  ToolRun result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) result.out.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe_ends[0]);
  if (spawned != 0) return result;
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  return result;
}

class LvInvokeQueries : public test::LcuTest {};

TEST_F(LvInvokeQueries, AnswerFromTheFakeClient) {
  auto client = start_client();
  client->write_lockfile(env.wine_prefix());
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

}  // namespace
}  // namespace lv::lcu
