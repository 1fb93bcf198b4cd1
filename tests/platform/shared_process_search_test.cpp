// Two searches of the process table over one listing, with a real child process to find.
#include "platform/shared_process_search.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/process_image.h"

namespace lv::platform {
namespace {

constexpr const char* SOUGHT_NAME = "lv-shared-search-sought";

bool is_sought(long process_id) {
  const auto arguments = process_arguments(process_id);
  return arguments && !arguments->empty() && arguments->front() == SOUGHT_NAME;
}

// A child whose argv[0] is the sought name, seen in /proc before start() returns.
class SoughtChild {
 public:
  static std::unique_ptr<SoughtChild> start() {
    std::string argv0 = SOUGHT_NAME;
    std::string seconds = "600";
    char* arguments[] = {argv0.data(), seconds.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, "/bin/sleep", nullptr, nullptr, arguments, nullptr) != 0) return nullptr;
    auto made = std::unique_ptr<SoughtChild>(new SoughtChild(child));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!is_sought(child) && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    return is_sought(child) ? std::move(made) : nullptr;
  }
  ~SoughtChild() {
    ::kill(id_, SIGKILL);
    ::waitpid(id_, nullptr, 0);
  }

 private:
  explicit SoughtChild(pid_t id) : id_(id) {}
  pid_t id_;
};

// One search as its owner sees it: the answers handed over by the other's listings.
struct Owner {
  std::shared_ptr<std::optional<bool>> noted = std::make_shared<std::optional<bool>>();
  ProcessSearchId id = add_process_search(
      {is_sought, [] { return YoungProcessScan::Clock::now(); }, [answer = noted](bool found) { *answer = found; }});
};

TEST(SharedProcessSearch, OneListingAnswersEverySearch) {
  Owner client;
  Owner game;
  const auto now = YoungProcessScan::Clock::now();

  EXPECT_FALSE(search_processes(game.id, now));
  EXPECT_EQ(*client.noted, std::optional<bool>(false));
  EXPECT_FALSE(game.noted->has_value()) << "the search that listed answers its caller only";

  // Started after both searches first looked: the next listing of either finds it for both.
  auto child = SoughtChild::start();
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(search_processes(game.id, now));
  EXPECT_EQ(*client.noted, std::optional<bool>(true));
  EXPECT_TRUE(search_processes(client.id, now));
  EXPECT_EQ(*game.noted, std::optional<bool>(true));

  child.reset();
  EXPECT_FALSE(search_processes(client.id, now));
  EXPECT_EQ(*game.noted, std::optional<bool>(false));
}

}  // namespace
}  // namespace lv::platform
