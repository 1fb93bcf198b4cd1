/*
 * Checks how the port and password of the running client are found: first from the client
 * process's output, then from lockfiles at fixed places under the Wine prefix. The tests write
 * real files into a temporary environment and swap the process query for a lambda, or keep the
 * fixture's one, which counts its runs in process_queries. A probe's result is remembered against
 * the fixture's clock, so a test that wants another query has to advance the clock or reset the
 * probe. The output cases go straight to credentials_from_process_output. Lockfile text has five
 * fields split by colons, the port third and the password fourth.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "lcu/discovery.h"
#include "lcu/process_probe.h"
#include "platform/wine_paths.h"
#include "lcu_test_support.h"

namespace lv::lcu {
namespace {

using test::LcuTest;

// Binary mode keeps line ends and odd bytes as given. The stream is a temporary that closes at the
// end of its statement, so the file is complete when this returns.
void write_text(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// For example, drive c with program_files set gives drive_c/Program Files/Riot Games/League of
// Legends/lockfile under the prefix.
std::filesystem::path lockfile_at(const fakes::ClientEnvironment& env, char drive, bool program_files) {
  std::filesystem::path folder = env.wine_prefix() / (std::string("drive_") + drive);
  if (program_files) folder /= "Program Files";
  return folder / "Riot Games" / "League of Legends" / "lockfile";
}

class Discovery : public LcuTest {};

TEST_F(Discovery, TenLockfilePathsUnderTheWinePrefixInOrder) {
  std::vector<std::filesystem::path> expected;
  // Five drives with two folders each make the ten paths, the folder directly on the drive before
  // the one in Program Files.
  for (char drive : {'c', 'd', 'e', 'f', 'g'}) {
    expected.push_back(lockfile_at(env, drive, false));
    expected.push_back(lockfile_at(env, drive, true));
  }
  EXPECT_EQ(lockfile_paths(), expected);
}

TEST_F(Discovery, WinePrefixDefaultsToHomeWine) {
  // Only with WINEPREFIX gone does HOME decide the place.
  env.unset("WINEPREFIX");
  env.set("HOME", (env.root() / "home").string());
  EXPECT_EQ(platform::windows_path_on_host("C:\\Riot Games\\lockfile"), env.root() / "home" / ".wine" / "drive_c" / "Riot Games" / "lockfile");
  // A path without a drive letter has no place on the host, so there is no value.
  EXPECT_EQ(platform::windows_path_on_host("relative\\path"), std::nullopt);
}

TEST_F(Discovery, SameContentInTwoPlacesIsOneCandidateAtTheFirstPlace) {
  // The later place is written first, so the order of writing cannot explain the result. The
  // newline in the drive c copy makes no difference, since the parsed pair is what has to match.
  // Three lockfiles thus give two candidates, 5000 and then 6000.
  write_text(lockfile_at(env, 'd', true), "LeagueClient:1:5000:same:https");
  write_text(lockfile_at(env, 'c', false), "LeagueClient:1:5000:same:https\n");
  write_text(lockfile_at(env, 'c', true), "LeagueClient:1:6000:other:https");
  const auto candidates = discover_client_credentials();
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0], (LcuCredentials{"5000", "same"}));
  EXPECT_EQ(candidates[1], (LcuCredentials{"6000", "other"}));
}

TEST_F(Discovery, OrderIsDriveThenRiotGamesBeforeProgramFiles) {
  // The passwords name their places, and the writes are out of order on purpose of the check: only
  // the fixed path order can give the expected list.
  write_text(lockfile_at(env, 'g', true), "x:1:7:g-pf:https");
  write_text(lockfile_at(env, 'd', false), "x:1:4:d-rg:https");
  write_text(lockfile_at(env, 'c', true), "x:1:2:c-pf:https");
  write_text(lockfile_at(env, 'd', true), "x:1:5:d-pf:https");
  write_text(lockfile_at(env, 'c', false), "x:1:1:c-rg:https");
  std::vector<std::string> passwords;
  for (const auto& candidate : discover_client_credentials()) passwords.push_back(candidate.password);
  EXPECT_EQ(passwords, (std::vector<std::string>{"c-rg", "c-pf", "d-rg", "d-pf", "g-pf"}));
}

TEST_F(Discovery, BrokenLockfilesAreSkipped) {
  write_text(lockfile_at(env, 'c', false), "x:1:1:\xFF:https");  // not UTF-8
  write_text(lockfile_at(env, 'c', true), "x:1:2:four");         // four fields
  std::filesystem::create_directories(lockfile_at(env, 'd', false));  // a folder, unreadable as a file
  // Comes after the three broken places in path order, so finding it shows that a bad lockfile
  // does not end the search.
  write_text(lockfile_at(env, 'e', false), "x:1:3:good:https");
  const auto candidates = discover_client_credentials();
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_EQ(candidates[0], (LcuCredentials{"3", "good"}));
}

TEST_F(Discovery, LockfileWithABadPortIsNoCandidateAndTheProbeRuns) {
  // A port has to be plain decimal digits from 1 to 65535 without a leading zero. 65536 is one too
  // many, 050000 has the zero, and +80 and 8a hold a character that is no digit.
  for (const char* port : {"", "0", "65536", "050000", "+80", "8a", "1@127.0.0.1"}) {
    write_text(lockfile_at(env, 'c', false), std::string("x:1:") + port + ":pw:https");
    // Without this reset the miss of the port before would still be remembered, the query would
    // not run, and the count below would be 0 instead of 1.
    testing::reset_client_process_probe();
    process_queries->store(0);
    EXPECT_TRUE(discover_client_credentials().empty()) << port;
    EXPECT_EQ(process_queries->load(), 1) << port;
  }
}

TEST_F(Discovery, DuplicateCandidatesKeepTheEarlierPlace) {
  // The set and the list belong together: both are handed to each call, the set to recognise a
  // repeated pair and the list to keep the order of arrival.
  std::unordered_set<std::string> seen;
  std::vector<LcuCredentials> list;
  add_credential_candidate(seen, list, {"1", "a"});
  add_credential_candidate(seen, list, {"2", "b"});
  add_credential_candidate(seen, list, {"1", "a"});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].port, "1");
}

// The running client's own pair comes alone: a lockfile at a fixed place may be an old install's
// or another user's.
TEST_F(Discovery, TheClientProcessPairComesAloneBeforeAnyLockfile) {
  write_text(lockfile_at(env, 'c', false), "x:1:1:fixed:https");
  // The folder is not created: with both options in the output, no file beside the executable is
  // needed. The lambda holds this variable by reference, so it must live as long as the query is
  // used.
  const auto folder = env.root() / "client";
  testing::set_client_process_query([&]() -> std::optional<ProcessQueryOutput> {
    // The output starts with the executable's path on a line of its own, and the command line
    // follows.
    return ProcessQueryOutput{0, (folder / "LeagueClientUx").string() + "\n--app-port=777 --remoting-auth-token=tok\n"};
  });
  EXPECT_EQ(discover_client_credentials(), (std::vector<LcuCredentials>{{"777", "tok"}}));
}

TEST_F(Discovery, FixedLockfilesServeWhenTheProbeNamesNoPair) {
  write_text(lockfile_at(env, 'c', false), "x:1:1:fixed:https");
  EXPECT_EQ(discover_client_credentials(), (std::vector<LcuCredentials>{{"1", "fixed"}}));
  // The process was asked although a good lockfile was there, since the probe goes first.
  EXPECT_EQ(process_queries->load(), 1);
}

// The last member is a plain function pointer, so the lambdas in the table cannot capture anything
// and get both paths as arguments.
struct ForeignLockfileCase {
  const char* name;
  // Puts something at `path` that is not the player's own lockfile; `own` is a good one elsewhere.
  void (*place)(const std::filesystem::path& path, const std::filesystem::path& own);
};
void PrintTo(const ForeignLockfileCase& value, std::ostream* out) { *out << value.name; }

// Another user's file where a test can make one (as root); elsewhere the owner check's own user
// moves instead, which makes the same file another user's.
void own_by_another_user(const std::filesystem::path& path) {
  if (::geteuid() == 0) {
    // A failed assertion in a helper leaves only the helper; the test goes on, marked as failed.
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  } else {
    // Files written by the test belong to the effective user, so the next higher id owns none of
    // them.
    testing::set_own_user(::geteuid() + 1);
  }
}

class ForeignLockfile : public LcuTest, public ::testing::WithParamInterface<ForeignLockfileCase> {};

TEST_P(ForeignLockfile, IsNoCandidate) {
  const auto own = env.root() / "elsewhere" / "lockfile";
  // A good lockfile outside the fixed places, which discovery could reach only through the link
  // case.
  write_text(own, "x:1:2:own:https");
  const auto path = lockfile_at(env, 'c', false);
  // Neither a symbolic link nor a pipe creates its parent folders, so they have to exist before
  // the row acts.
  std::filesystem::create_directories(path.parent_path());
  GetParam().place(path, own);
  EXPECT_TRUE(discover_client_credentials().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForeignLockfile,
    ::testing::Values(ForeignLockfileCase{"AnotherUsersFile",
                                          [](const std::filesystem::path& path, const std::filesystem::path&) {
                                            // The text is well formed, so nothing but the owner
                                            // can be the ground for passing it over.
                                            write_text(path, "x:1:1:foreign:https");
                                            own_by_another_user(path);
                                          }},
                      ForeignLockfileCase{"LinkToThePlayersOwnFile",
                                          [](const std::filesystem::path& path, const std::filesystem::path& own) {
                                            // The target is the player's own and readable as a
                                            // lockfile; what is refused is the link itself.
                                            std::filesystem::create_symlink(own, path);
                                          }},
                      ForeignLockfileCase{"Pipe",
                                          [](const std::filesystem::path& path, const std::filesystem::path&) {
                                            // Nobody writes to this pipe. An ordinary blocking
                                            // open for reading would wait without end, so a reader
                                            // that opens it that way hangs the test.
                                            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                                          }},
                      ForeignLockfileCase{"LongerThanALockfile",
                                          [](const std::filesystem::path& path, const std::filesystem::path&) {
                                            // Five proper fields again, with a password of 5000
                                            // characters; only the length is out of bounds.
                                            write_text(path, "x:1:1:" + std::string(5000, 'p') + ":https");
                                          }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Discovery, MissIsRememberedForThirtyWholeSeconds) {
  EXPECT_TRUE(discover_client_credentials().empty());
  EXPECT_EQ(process_queries->load(), 1);
  clock.advance(std::chrono::seconds(10));
  // This call must not restart the wait. If it did, the last call would come only 20 s after it
  // and the count would stay 1.
  EXPECT_TRUE(discover_client_credentials().empty());
  EXPECT_EQ(process_queries->load(), 1);
  clock.advance(std::chrono::milliseconds(19999));  // 29.999 s after the probe
  EXPECT_TRUE(discover_client_credentials().empty());
  EXPECT_EQ(process_queries->load(), 1);
  clock.advance(std::chrono::milliseconds(1));  // 30 s
  EXPECT_TRUE(discover_client_credentials().empty());
  EXPECT_EQ(process_queries->load(), 2);
}

TEST_F(Discovery, HitIsReusedForFourteenWholeSeconds) {
  auto folder = env.root() / "client";
  int queries = 0;
  testing::set_client_process_query([&]() -> std::optional<ProcessQueryOutput> {
    ++queries;
    return ProcessQueryOutput{0, (folder / "LeagueClientUx").string() + "\n--app-port=777 --remoting-auth-token=tok\n"};
  });
  ASSERT_EQ(discover_client_credentials(), (std::vector<LcuCredentials>{{"777", "tok"}}));
  // Ages count in whole seconds: 14.999 s is 14 and the pair is reused, 15 s is not. A found pair
  // is kept for half as long as a miss.
  clock.advance(std::chrono::milliseconds(14999));
  EXPECT_EQ(discover_client_credentials().size(), 1u);
  EXPECT_EQ(queries, 1);
  clock.advance(std::chrono::milliseconds(1));  // 15 s
  EXPECT_EQ(discover_client_credentials().size(), 1u);
  EXPECT_EQ(queries, 2);
}

TEST_F(Discovery, QueryThatCannotStartIsAMiss) {
  int queries = 0;
  testing::set_client_process_query([&]() -> std::optional<ProcessQueryOutput> {
    ++queries;
    // No value means the query could not be started at all. It is remembered like a miss, so the
    // call at 29 s does not try again.
    return std::nullopt;
  });
  EXPECT_TRUE(discover_client_credentials().empty());
  clock.advance(std::chrono::seconds(29));
  EXPECT_TRUE(discover_client_credentials().empty());
  EXPECT_EQ(queries, 1);
}

TEST_F(Discovery, FailingQueryCostsOneProbe) {
  const auto folder = env.root() / "client";
  int queries = 0;
  testing::set_client_process_query([&]() -> std::optional<ProcessQueryOutput> {
    // The exception does not come out of discovery: the first call just finds nothing. It counts
    // as a miss, and the query runs again after 30 s.
    if (++queries == 1) throw std::runtime_error("the query failed");
    return ProcessQueryOutput{0, (folder / "LeagueClientUx").string() + "\n--app-port=777 --remoting-auth-token=tok\n"};
  });
  EXPECT_TRUE(discover_client_credentials().empty());
  clock.advance(std::chrono::seconds(30));
  EXPECT_EQ(discover_client_credentials(), (std::vector<LcuCredentials>{{"777", "tok"}}));
  EXPECT_EQ(queries, 2);
}

struct OutputCase {
  const char* name;
  // A failing exit code does not by itself discard the output; the row with code 1 and both
  // options still gives a pair.
  int exit_code;
  std::string output;  // "{dir}" stands for the client folder
  bool lockfile_beside;
  std::optional<LcuCredentials> expected;
};
void PrintTo(const OutputCase& value, std::ostream* out) { *out << value.name; }

class ProcessOutput : public LcuTest, public ::testing::WithParamInterface<OutputCase> {};

std::string replace_folder(std::string text, const std::string& folder) {
  // The 5 is the length of the placeholder. Each search begins at the front again, so the loop
  // ends only if the folder's name does not hold the placeholder itself.
  for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, folder);
  return text;
}

TEST_P(ProcessOutput, ReadsOptionsOrTheLockfileBesideTheExecutable) {
  // The folder name has blanks in it, so the path on the first line must be taken whole and not
  // cut at a blank.
  const auto folder = env.root() / "League of Legends";
  if (GetParam().lockfile_beside) write_text(folder / "lockfile", "LeagueClient:9:4444:beside:https\r\n");
  const ProcessQueryOutput query{GetParam().exit_code, replace_folder(GetParam().output, folder.string())};
  EXPECT_EQ(credentials_from_process_output(query), GetParam().expected);
}

// The lockfile beside another user's executable is that user's, not the player's client.
TEST_F(ProcessOutput, LockfileOfAnotherUserIsPassedOver) {
  // Runs without a table row although the fixture is parameterized, so GetParam must not be called
  // here.
  const auto folder = env.root() / "League of Legends";
  write_text(folder / "lockfile", "LeagueClient:9:4444:beside:https\r\n");
  // A port without a token is no pair, so the lockfile beside the executable has to serve.
  const ProcessQueryOutput query{0, (folder / "LeagueClientUx").string() + "\nx --app-port=5555\n"};
  // Shows that this input gives the lockfile's pair while the owner matches; after that only the
  // owner changes.
  ASSERT_EQ(credentials_from_process_output(query), (LcuCredentials{"4444", "beside"}));
  testing::set_own_user(::geteuid() + 1);
  EXPECT_EQ(credentials_from_process_output(query), std::nullopt);
}

// The link's target is a good lockfile of the player's own, and the output has no token, so
// refusing the link leaves nothing to answer with.
TEST_F(ProcessOutput, LockfileBesideThatIsALinkIsPassedOver) {
  const auto folder = env.root() / "League of Legends";
  write_text(env.root() / "elsewhere" / "lockfile", "LeagueClient:9:4444:linked:https");
  std::filesystem::create_directories(folder);
  std::filesystem::create_symlink(env.root() / "elsewhere" / "lockfile", folder / "lockfile");
  const ProcessQueryOutput query{0, (folder / "LeagueClientUx").string() + "\nx --app-port=5555\n"};
  EXPECT_EQ(credentials_from_process_output(query), std::nullopt);
}

// Blank lines are dropped, the first line left is the executable's path, and the others are joined
// with one blank: a token wrapped as "ab, newline, cd" reads as "ab cd". Both options together win
// over the lockfile, 5555 with abc against 4444 with beside. If one is missing or the port is out
// of range, as 65536 is, the lockfile serves, and without it there is no pair. A path without a
// folder part gives none even when both options are there.
INSTANTIATE_TEST_SUITE_P(
    Table, ProcessOutput,
    ::testing::Values(
        OutputCase{"BothOptionsUnquoted", 0, "{dir}/LeagueClientUx\n{dir}/LeagueClientUx --app-port=5555 --remoting-auth-token=abc\n",
                   true, LcuCredentials{"5555", "abc"}},
        OutputCase{"QuotedTokenWithBlank", 0,
                   "{dir}/LeagueClientUx\r\nx --remoting-auth-token=\"a b\" --app-port=5555\r\n", false,
                   LcuCredentials{"5555", "a b"}},
        OutputCase{"PortWithoutTokenFallsBack", 0, "{dir}/LeagueClientUx\nx --app-port=5555\n", true,
                   LcuCredentials{"4444", "beside"}},
        OutputCase{"FallbackWithoutLockfile", 0, "{dir}/LeagueClientUx\nx --app-port=5555\n", false, std::nullopt},
        OutputCase{"WrappedCommandLineJoined", 0,
                   "{dir}/LeagueClientUx\n  x --app-port=6\n\n  --remoting-auth-token=t\n", false,
                   LcuCredentials{"6", "t"}},
        OutputCase{"WrapInsideOptionJoinsWithBlank", 0,
                   "{dir}/LeagueClientUx\nx --app-port=6 --remoting-auth-token=\"ab\ncd\"\n", false,
                   LcuCredentials{"6", "ab cd"}},
        OutputCase{"NoLines", 0, " \r\n\n", true, std::nullopt},
        OutputCase{"FailedWithoutOutput", 1, "", true, std::nullopt},
        OutputCase{"FailedWithOutputIsRead", 1, "{dir}/LeagueClientUx\nx --app-port=1 --remoting-auth-token=2\n",
                   false, LcuCredentials{"1", "2"}},
        OutputCase{"BadOptionPortFallsBack", 0,
                   "{dir}/LeagueClientUx\nx --app-port=65536 --remoting-auth-token=abc\n", true,
                   LcuCredentials{"4444", "beside"}},
        OutputCase{"BadOptionPortWithoutLockfile", 0,
                   "{dir}/LeagueClientUx\nx --app-port=0 --remoting-auth-token=abc\n", false, std::nullopt},
        OutputCase{"PathWithoutFolder", 0, "LeagueClientUx\nx --app-port=1 --remoting-auth-token=2\n", false,
                   std::nullopt},
        OutputCase{"OnlyAPathReadsTheLockfile", 0, "{dir}/LeagueClientUx\n", true, LcuCredentials{"4444", "beside"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lv::lcu
