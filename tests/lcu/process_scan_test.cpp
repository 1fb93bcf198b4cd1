// These tests start stand-in LeagueClientUx processes and scan /proc for them: they hold the
// resource lock "lcu_client_process" (a PID namespace of their own, see lv_test) so no other
// test's stand-in is in sight.
#include <unistd.h>

#include <fstream>
#include <vector>

#include "fakes/lcu/stand_in_client_process.h"
#include "lcu/client_presence.h"
#include "lcu/client_process.h"
#include "lcu/commands.h"
#include "lcu/process_probe.h"
#include "lcu/resolve.h"
#include "lcu_test_support.h"

namespace lv::lcu {
namespace {

using fakes::StandInClientProcess;
using test::run;

class ProcessScan : public test::LcuTest {
 protected:
  void SetUp() override {
    LcuTest::SetUp();
    testing::set_client_process_query({});  // the real /proc scan
    testing::set_client_process_check({});  // and the real search for a client process
  }
};

TEST_F(ProcessScan, NoClientProcessGivesEmptyOutput) {
  auto output = query_client_process();
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(output->output, "");
  EXPECT_FALSE(credentials_from_process_output(*output).has_value());
}

TEST_F(ProcessScan, FindsTheStandInWithUnquotedOptionsPastTheDecoy) {
  auto process = StandInClientProcess::start(env.root() / "client",
                                             {"--riotclient-app-port=1111", "--riotclient-auth-token=decoy",
                                              "--app-port=50123", "--remoting-auth-token=tok3n"});
  ASSERT_NE(process, nullptr);
  auto output = query_client_process();
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(output->output.substr(0, output->output.find('\n')), process->executable().string());
  EXPECT_EQ(credentials_from_process_output(*output), (LcuCredentials{"50123", "tok3n"}));
}

TEST_F(ProcessScan, ReadsAQuotedTokenWithABlank) {
  auto process = StandInClientProcess::start(env.root() / "client",
                                             {"--app-port=50124", "--remoting-auth-token=\"two words\"", "--x"});
  ASSERT_NE(process, nullptr);
  auto output = query_client_process();
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(credentials_from_process_output(*output), (LcuCredentials{"50124", "two words"}));
}

TEST_F(ProcessScan, FallsBackToTheLockfileBesideTheExecutable) {
  auto client = start_client();
  const auto folder = env.root() / "install";
  auto process = StandInClientProcess::start(folder, {"--app-port=" + client->port()});
  ASSERT_NE(process, nullptr);
  std::ofstream(folder / "lockfile") << client->lockfile_text();
  auto resolved = run(resolve_lcu_credentials());
  ASSERT_TRUE(resolved.has_value());
  EXPECT_EQ(*resolved, (LcuCredentials{client->port(), client->password()}));
}

TEST_F(ProcessScan, FindsTheWindowsExecutableUnderWine) {
  auto client = start_client();
  const auto install = env.wine_prefix() / "drive_d" / "Games" / "League";
  auto process = StandInClientProcess::start(install, {"--app-port=" + client->port()}, "LeagueClientUx.exe",
                                             "D:\\Games\\League\\LeagueClientUx.exe");
  ASSERT_NE(process, nullptr);
  std::ofstream(install / "lockfile") << client->lockfile_text();
  auto output = query_client_process();
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(output->output.substr(0, output->output.find('\n')), (install / "LeagueClientUx.exe").string());
  EXPECT_EQ(credentials_from_process_output(*output), (LcuCredentials{client->port(), client->password()}));
}

TEST_F(ProcessScan, CommandsReachTheClientFoundByItsProcess) {
  ASSERT_TRUE(register_commands().ok());
  auto client = start_client();
  client->set_phase("InProgress");
  auto process = StandInClientProcess::start(
      env.root() / "client", {"--app-port=" + client->port(), "--remoting-auth-token=" + client->password()});
  ASSERT_NE(process, nullptr);
  auto phase = test::invoke("get_gameflow_phase");
  ASSERT_TRUE(phase.ok()) << phase.error();
  EXPECT_EQ(*phase, Json("InProgress"));
}

TEST_F(ProcessScan, LockfileWithABadPortLeavesTheWayToTheProcess) {
  auto client = start_client();
  const auto lockfile = client->write_lockfile(env.wine_prefix());
  std::ofstream(lockfile, std::ios::trunc) << "LeagueClient:1:0" << client->port() << ":" << client->password() << ":https";
  auto process = StandInClientProcess::start(
      env.root() / "client", {"--app-port=" + client->port(), "--remoting-auth-token=" + client->password()});
  ASSERT_NE(process, nullptr);
  auto resolved = run(resolve_lcu_credentials());
  ASSERT_TRUE(resolved.has_value());
  EXPECT_EQ(*resolved, (LcuCredentials{client->port(), client->password()}));
}

TEST_F(ProcessScan, PercentEncodedTokenIsDecodedBeforeItIsSent) {
  auto client = start_client("xAy");
  auto process = StandInClientProcess::start(env.root() / "client",
                                             {"--app-port=" + client->port(), "--remoting-auth-token=x%41y"});
  ASSERT_NE(process, nullptr);
  auto resolved = run(resolve_lcu_credentials());
  ASSERT_TRUE(resolved.has_value());
  EXPECT_EQ(resolved->password, "xAy");
  ASSERT_GE(client->request_count(), 1u);
  EXPECT_TRUE(client->requests().back().authorized);
}

// A lockfile at a fixed place may be an old install's: the running client's own pair is asked first.
TEST_F(ProcessScan, TheRunningClientWinsOverAFixedLockfile) {
  auto in_lockfile = start_client("from-lockfile");
  auto in_process = start_client("from-process");
  in_lockfile->write_lockfile(env.wine_prefix());
  auto process = StandInClientProcess::start(
      env.root() / "client", {"--app-port=" + in_process->port(), "--remoting-auth-token=from-process"});
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(run(resolve_lcu_credentials())->password, "from-process");
  EXPECT_EQ(in_lockfile->request_count(), 0u);
}

// On a shared Wine prefix another user leaves a lockfile at a fixed place, and a link there to a
// file of theirs: the player's running client, found with the lockfile beside it, is the one asked,
// also once its pair is no longer reused, and the other server hears nothing.
TEST_F(ProcessScan, AnotherUsersLockfilesAtTheFixedPlacesAreNeverFollowed) {
  ASSERT_TRUE(register_commands().ok());
  auto foreign = start_client("foreign");
  foreign->set_phase("Lobby");
  const auto planted = foreign->write_lockfile(env.wine_prefix(), 'c');
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(planted.c_str(), 65534, 65534), 0);
  }
  const auto linked = foreign->write_lockfile(env.wine_prefix(), 'c', true);
  std::filesystem::rename(linked, env.root() / "foreign-lockfile");
  std::filesystem::create_symlink(env.root() / "foreign-lockfile", linked);

  auto own = start_client("own");
  own->set_phase("ChampSelect");
  const auto install = env.root() / "install";
  auto process = StandInClientProcess::start(install, {"--app-port=" + own->port()});
  ASSERT_NE(process, nullptr);
  std::ofstream(install / "lockfile") << own->lockfile_text();

  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(test::invoke("get_gameflow_phase").value(), Json("ChampSelect")) << round;
    clock.advance(std::chrono::seconds(15));  // past the reuse of the verified pair and of the probe
  }
  EXPECT_EQ(foreign->request_count(), 0u);
  EXPECT_GT(own->request_count(), 0u);
}

// A lockfile a closed client left behind, with something still listening on its port: while no
// client process runs, no command reads it or asks the port, however often they are asked.
TEST_F(ProcessScan, AStaleLockfileIsNeverFollowedWithoutAClientProcess) {
  ASSERT_TRUE(register_commands().ok());
  auto stale = start_client();
  stale->set_phase("Lobby");
  stale->write_lockfile(env.wine_prefix());
  for (int round = 0; round < 4; ++round) {
    for (const char* command : {"get_gameflow_phase", "get_champ_select_status", "get_gameflow_session",
                                "get_current_summoner", "get_hud_settings"}) {
      SCOPED_TRACE(command);
      EXPECT_TRUE(test::invoke(command).ok());
    }
    clock.advance(std::chrono::seconds(31));  // past every reuse window of the client link
  }
  EXPECT_EQ(stale->request_count(), 0u);
  EXPECT_FALSE(client_process_running());

  // The client starts again: once the search's reused answer runs out, the lockfile is followed.
  auto process = StandInClientProcess::start(env.root() / "client", {});
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(test::invoke("get_gameflow_phase").value(), Json()) << "the search's answer is reused for 3 s";
  EXPECT_EQ(stale->request_count(), 0u);
  clock.advance(std::chrono::seconds(3));
  EXPECT_EQ(test::invoke("get_gameflow_phase").value(), Json("Lobby"));
  EXPECT_GT(stale->request_count(), 0u);
}

// The search reads each process until it has been seen for 10 s; a client that stops is noticed
// once the reused answer runs out.
TEST_F(ProcessScan, TheClientProcessIsFoundWhileItRunsAndMissedOnceItEnds) {
  EXPECT_FALSE(client_process_running());
  auto process = StandInClientProcess::start(env.root() / "client", {}, "LeagueClientUx.exe",
                                             "C:\\Riot Games\\League of Legends\\LeagueClientUx.exe");
  ASSERT_NE(process, nullptr);
  clock.advance(std::chrono::seconds(3));
  EXPECT_TRUE(client_process_running());
  clock.advance(std::chrono::seconds(30));
  EXPECT_TRUE(client_process_running()) << "a process found is read again, however long it has run";
  process.reset();
  EXPECT_TRUE(client_process_running()) << "reused";
  clock.advance(std::chrono::seconds(3));
  EXPECT_FALSE(client_process_running());
}

// The pages hear of the client process on the first pass and then only when it comes or goes,
// however many passes run between.
TEST_F(ProcessScan, PresenceIsSentOnlyWhenTheClientProcessComesOrGoes) {
  std::vector<Json> sent;
  ClientPresenceWatch watch([&sent](const Json& payload) { sent.push_back(payload); });
  const auto passes = [&](int count) {
    for (int pass = 0; pass < count; ++pass) {
      watch.pass();
      clock.advance(CLIENT_PRESENCE_PERIOD);
    }
  };
  passes(3);
  EXPECT_EQ(sent, std::vector<Json>{client_presence_payload(false)});

  auto process = StandInClientProcess::start(env.root() / "client", {});
  ASSERT_NE(process, nullptr);
  passes(3);
  EXPECT_EQ(sent, (std::vector<Json>{client_presence_payload(false), client_presence_payload(true)}));

  process.reset();
  passes(3);
  EXPECT_EQ(sent, (std::vector<Json>{client_presence_payload(false), client_presence_payload(true),
                                     client_presence_payload(false)}));
  EXPECT_EQ(client_presence_payload(true), Json({{"running", true}}));
}

// On a shared machine a process of another user with the client's name is no client of ours.
TEST_F(ProcessScan, AnotherUsersClientIsPassedOver) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a process as another user needs root";
  const uid_t nobody = 65534;
  auto foreign = StandInClientProcess::start(env.root() / "foreign",
                                             {"--app-port=50125", "--remoting-auth-token=foreign"}, "LeagueClientUx",
                                             "", nobody);
  ASSERT_NE(foreign, nullptr);
  auto alone = query_client_process();
  ASSERT_TRUE(alone.has_value());
  EXPECT_EQ(alone->output, "");

  auto own = StandInClientProcess::start(env.root() / "own", {"--app-port=50126", "--remoting-auth-token=own"});
  ASSERT_NE(own, nullptr);
  auto output = query_client_process();
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(credentials_from_process_output(*output), (LcuCredentials{"50126", "own"}));
}

// Where tests cannot run another user's process, the stand-in counts as foreign by its owner.
TEST_F(ProcessScan, ProcessOfAnotherOwnerIsPassedOver) {
  auto process = StandInClientProcess::start(env.root() / "client", {"--app-port=50127", "--remoting-auth-token=t"});
  ASSERT_NE(process, nullptr);
  testing::set_own_user(::geteuid() + 1);
  auto output = query_client_process();
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(output->output, "");
}

}  // namespace
}  // namespace lv::lcu
