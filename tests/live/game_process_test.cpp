#include "live/game_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "fakes/game/stand_in_game.h"

namespace lv::live {
namespace {

// A process shown as Wine shows the game (a Windows path in argv[0]) is found by the real scan.
TEST(GameProcess, FindsAProcessThatWineShowsAsTheGame) {
  testing::set_game_process_check({});
  char argv0[] = "C:\\Riot Games\\League of Legends\\Game\\League of Legends.exe";
  ASSERT_EQ(std::string(argv0), fakes::GAME_AS_WINE_SHOWS_IT);
  char seconds[] = "600";
  char* arguments[] = {argv0, seconds, nullptr};
  pid_t child = 0;
  ASSERT_EQ(::posix_spawn(&child, "/bin/sleep", nullptr, nullptr, arguments, nullptr), 0);

  // The scan can only see the name once the child has run its program.
  const auto shows_its_name = [child] {
    std::ifstream file("/proc/" + std::to_string(child) + "/cmdline", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return text.rfind(fakes::GAME_AS_WINE_SHOWS_IT, 0) == 0;
  };
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!shows_its_name() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  ASSERT_TRUE(shows_its_name());
  EXPECT_TRUE(game_process_running());

  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

}  // namespace
}  // namespace lv::live
