/*
 * Checks where connect_discord_ipc looks for Discord's socket and which one it settles on. The
 * folder tests compare discord_socket_folders with an ordered list made from the environment the
 * fixture sets. The socket cases start fakes in chosen places and count which of them got a
 * connection. The search goes through one folder's socket numbers before it moves to the next
 * folder, and passes over a socket that is missing, refuses or belongs to another user.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <memory>
#include <vector>

#include "discord_test_support.h"
#include "fakes/discord/fake_discord.h"

namespace lv::discord {
namespace {

using fakes::FakeDiscord;

class DiscordConnect : public testing::DiscordFolders {};

TEST_F(DiscordConnect, SearchesRuntimeThenTempFoldersEachWithSandboxSubfolders) {
  const auto folders = discord_socket_folders();
  std::vector<std::filesystem::path> expected;
  // The order of the names is the order of the search. Each base gives three entries, so the list
  // has 15.
  for (const char* base : {"xdg", "tmpdir", "tmp", "temp", "fallback"}) {
    expected.push_back(root_ / base);
    expected.push_back(root_ / base / "app" / "com.discordapp.Discord");
    expected.push_back(root_ / base / "snap.discord");
  }
  EXPECT_EQ(folders, expected);
}

TEST_F(DiscordConnect, SkipsUnsetEmptyAndRepeatedFolders) {
  env::unset("XDG_RUNTIME_DIR");
  env::set("TMPDIR", "");
  // TEMP already names this folder without the slash, so the two must count as one. With the
  // runtime folder unset and TMPDIR empty, two bases and six entries are left.
  env::set("TMP", (root_ / "temp").string() + "/");
  const auto folders = discord_socket_folders();
  const std::vector<std::filesystem::path> expected = {
      root_ / "temp", root_ / "temp" / "app" / "com.discordapp.Discord", root_ / "temp" / "snap.discord",
      root_ / "fallback", root_ / "fallback" / "app" / "com.discordapp.Discord", root_ / "fallback" / "snap.discord"};
  EXPECT_EQ(folders, expected);
}

struct Listener {
  const char* folder;
  int number;
};
struct OrderCase {
  const char* name;
  std::vector<Listener> listeners;
  int expected_index;  // which listener gets the connection; -1 for none
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// DiscordFolders already derives from the GoogleTest base class, so only the parameter interface
// is added; TestWithParam would bring in that base a second time.
class DiscordSocketOrder : public testing::DiscordFolders, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DiscordSocketOrder, OpensTheFirstSocketThatAnswers) {
  const OrderCase& c = GetParam();
  // Sockets 0 to 2 are missing except a stale file at 1, which refuses connections.
  leave_stale_socket(socket_path("xdg", 1));
  std::vector<std::unique_ptr<FakeDiscord>> fakes;
  for (const auto& listener : c.listeners) {
    fakes.push_back(FakeDiscord::start(socket_path(listener.folder, listener.number)));
    ASSERT_NE(fakes.back(), nullptr);
  }
  auto connection = connect_discord_ipc();
  ASSERT_EQ(connection.has_value(), c.expected_index >= 0);
  if (!connection) return;
  // A connect succeeds as soon as the kernel has queued it, before the peer accepts. Waiting for
  // the answer to a handshake makes sure the fake has counted the connection.
  ASSERT_TRUE(write_ipc_frame(*connection, OPCODE_HANDSHAKE, build_handshake_text("1")));
  auto answer = read_ipc_frame(*connection);
  ASSERT_TRUE(answer.ok());
  for (std::size_t i = 0; i < fakes.size(); ++i) {
    EXPECT_EQ(fakes[i]->connections_accepted(), static_cast<int>(i) == c.expected_index ? 1 : 0) << i;
  }
}

// The index refers to the order in which the fakes are started, which plays no part in the choice:
// with sockets 7 and 4, the second one started wins. Socket 9 in the runtime folder beats socket 0
// in TMPDIR, because the folder comes before the number.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiscordSocketOrder,
    ::testing::Values(
        OrderCase{"fourth_socket_after_three_missing", {{"xdg", 3}}, 0},
        OrderCase{"lowest_number_wins", {{"xdg", 7}, {"xdg", 4}}, 1},
        OrderCase{"runtime_folder_before_temp", {{"tmpdir", 0}, {"xdg", 9}}, 1},
        OrderCase{"flatpak_subfolder", {{"temp", 0}, {"tmpdir/app/com.discordapp.Discord", 2}}, 1},
        OrderCase{"snap_subfolder_of_fallback", {{"fallback/snap.discord", 5}}, 0},
        OrderCase{"no_discord", {}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A socket in a shared temp folder may belong to someone else; our presence is not theirs.
TEST_F(DiscordConnect, PassesOverASocketOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to listen as another user";
  const auto foreign = socket_path("xdg", 0);
  std::filesystem::permissions(root_ / "xdg", std::filesystem::perms::all);
  int ready[2];
  int done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only system calls from here on: the parent has threads.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, foreign.c_str(), sizeof(address.sun_path) - 1);
    // The group is dropped before the user, since an ordinary user may not change it. Listening
    // comes last because Linux reports to a client the credentials the peer had when it called
    // listen.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::setgid(65534) != 0 ||
        ::setuid(65534) != 0 || ::listen(fd, 4) != 0) {
      ::_exit(2);
    }
    (void)!::write(ready[1], "r", 1);
    char ignored;
    (void)!::read(done[0], &ignored, 1);  // until the parent is done
    ::_exit(0);
  }
  char signal_byte = 0;
  // The child writes only after listen, so its socket is live by now. Otherwise it could be passed
  // over merely for refusing the connection.
  ASSERT_EQ(::read(ready[0], &signal_byte, 1), 1);
  auto own = FakeDiscord::start(socket_path("xdg", 1));
  ASSERT_NE(own, nullptr);
  auto connection = connect_discord_ipc();
  ASSERT_TRUE(connection.has_value());
  ASSERT_TRUE(send_discord_handshake(*connection, "1"));
  EXPECT_EQ(own->connections_accepted(), 1);
  (void)!::write(done[1], "d", 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace lv::discord
