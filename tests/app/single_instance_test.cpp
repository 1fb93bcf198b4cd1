/*
 * Exercises the single-instance lock: a launch either becomes the primary and holds an
 * InstanceLock, or finds a primary already there and comes back as HandedOver. Most tests follow
 * one path: take the primary with a key, let it serve a callback, then acquire again with the same
 * key and look at both ends. Each test has its own scratch folder, so locks and sockets of
 * different tests do not meet. The others plant files, locks or a slow client by hand, and the
 * last covers how the runtime folder is chosen.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <mutex>
#include <sys/socket.h>
#include <sys/un.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "app/single_instance.h"
#include "smoke/scratch.h"

namespace lv::app {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::EnvOverride;
using testing_support::ScratchFolder;

using Acquired = std::variant<std::unique_ptr<InstanceLock>, HandedOver>;

// Unwraps the lock, or gives null. A failed acquire is recorded here with EXPECT, because ASSERT
// cannot return from a non-void function; a HandedOver result gives null without a message, so
// callers must check the pointer.
std::unique_ptr<InstanceLock> take_primary(Result<Acquired> acquired) {
  EXPECT_TRUE(acquired.ok()) << acquired.error();
  if (!acquired.ok() || !std::holds_alternative<std::unique_ptr<InstanceLock>>(*acquired)) return nullptr;
  return std::move(std::get<std::unique_ptr<InstanceLock>>(*acquired));
}

TEST(SingleInstance, SecondLaunchIsHandedToTheFirst) {
  ScratchFolder runtime;
  const std::string key = instance_key("/data/Lumenvault");
  auto primary = take_primary(acquire_single_instance(runtime.path(), key, {{}, "/first"}));
  ASSERT_TRUE(primary);
  std::promise<SecondLaunch> received;
  // The callback may run before get_future() is called below; the promise keeps the value until
  // then.
  primary->serve([&](SecondLaunch launch) { received.set_value(std::move(launch)); });

  // The space and the backslash show that arguments arrive as separate, unaltered items and are
  // not joined and split again.
  auto second = acquire_single_instance(runtime.path(), key, {{"--flag", "C:\\file path.txt"}, "/second"});
  ASSERT_TRUE(second.ok()) << second.error();
  EXPECT_TRUE(std::holds_alternative<HandedOver>(*second));
  auto future = received.get_future();
  // Bounded wait: get() alone would hang the test if the callback never ran.
  ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
  const SecondLaunch launch = future.get();
  EXPECT_EQ(launch.arguments, (std::vector<std::string>{"--flag", "C:\\file path.txt"}));
  EXPECT_EQ(launch.working_folder, "/second");

  struct stat info {};
  ASSERT_EQ(::stat(primary->socket_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SingleInstance, EveryLaunchIsAnswered) {
  ScratchFolder runtime;
  const std::string key = instance_key("/data/Lumenvault");
  auto primary = take_primary(acquire_single_instance(runtime.path(), key, {}));
  ASSERT_TRUE(primary);
  std::mutex mutex;
  int seen = 0;
  primary->serve([&](SecondLaunch) {
    std::lock_guard<std::mutex> lock(mutex);
    ++seen;
  });
  std::vector<std::future<bool>> launches;
  for (int i = 0; i < 6; ++i) {
    // The async policy forces a thread per launch; deferred tasks would run one after another
    // inside get() and never compete.
    launches.push_back(std::async(std::launch::async, [&] {
      auto handed = acquire_single_instance(runtime.path(), key, {});
      return handed.ok() && std::holds_alternative<HandedOver>(*handed);
    }));
  }
  for (auto& launch : launches) EXPECT_TRUE(launch.get());
  // Stopping comes before the count is read, since that read does not take the mutex.
  primary->stop();
  EXPECT_EQ(seen, 6);
}

TEST(SingleInstance, KeysSeparateDataFolders) {
  ScratchFolder runtime;
  // The key follows the normalised path, so a "." component makes no difference.
  EXPECT_EQ(instance_key("/a/Lumenvault"), instance_key("/a/./Lumenvault"));
  EXPECT_NE(instance_key("/a/Lumenvault"), instance_key("/tmp/lumenvault-release-smoke-x"));
  // rfind with position 0 tests for a prefix only: for user id 1000 the key must begin with
  // "lumenvault-1000-".
  EXPECT_EQ(instance_key("/a").rfind("lumenvault-" + std::to_string(::geteuid()) + "-", 0), 0u);
  // Both locks are held at once in one runtime folder; with equal keys the second call would be
  // handed over and give null.
  auto normal = take_primary(acquire_single_instance(runtime.path(), instance_key("/a/Lumenvault"), {}));
  auto self_test =
      take_primary(acquire_single_instance(runtime.path(), instance_key("/tmp/lumenvault-release-smoke-x"), {}));
  EXPECT_TRUE(normal);
  EXPECT_TRUE(self_test);
}

TEST(SingleInstance, LeftoverSocketOfADeadHolderIsReplaced) {
  ScratchFolder runtime;
  const std::string key = instance_key("/data");
  // A plain file sits where the socket belongs while nobody holds the lock. The temporary stream
  // closes at the end of the statement, so the file is complete before the acquire.
  std::ofstream(runtime.path() / (key + ".sock")) << "stale";
  auto primary = take_primary(acquire_single_instance(runtime.path(), key, {}));
  ASSERT_TRUE(primary);
  primary->stop();
  // The stopped primary object still exists here, so this passes only if stop() itself gives up
  // the lock.
  auto next = take_primary(acquire_single_instance(runtime.path(), key, {}));
  EXPECT_TRUE(next);
}

TEST(SingleInstance, SilentHolderIsAnErrorAfterWaiting) {
  ScratchFolder runtime;
  const std::string key = instance_key("/data");
  // Plays a holder that has the lock but listens on no socket. flock belongs to the open file
  // description, so it also conflicts with a second open in this same process.
  const int holder = ::open((runtime.path() / (key + ".lock")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  auto blocked = acquire_single_instance(runtime.path(), key, {}, 300ms);
  ASSERT_FALSE(blocked.ok());
  EXPECT_NE(blocked.error().find("does not answer"), std::string::npos) << blocked.error();
  ::close(holder);
  // Closing the only descriptor dropped the flock; the lock file left on disk must not block a new
  // primary.
  EXPECT_TRUE(take_primary(acquire_single_instance(runtime.path(), key, {})));
}

// A stranger on the socket that sends a byte every 2.5 s: the next launch is still taken at once,
// and the stranger is cut off once its time for the whole message is up.
TEST(SingleInstance, ATricklingPeerHoldsUpNoLaunch) {
  ScratchFolder runtime;
  const std::string key = instance_key("/data");
  auto primary = take_primary(acquire_single_instance(runtime.path(), key, {}));
  ASSERT_TRUE(primary);
  std::promise<void> served;
  primary->serve([&](SecondLaunch) { served.set_value(); });

  const int stranger = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address was zeroed and at most size - 1 bytes are copied, so the path stays
  // null-terminated.
  std::strncpy(address.sun_path, primary->socket_path().c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::connect(stranger, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  std::atomic<bool> stop{false};
  std::promise<void> cut_off;
  std::thread trickle([&] {
    while (!stop.load()) {
      // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the test
      // program; with it, send fails and that failure is the sign of being cut off.
      if (::send(stranger, "{", 1, MSG_NOSIGNAL) != 1) {
        cut_off.set_value();
        return;
      }
      // The 2.5 s pause is 25 slices of 100 ms, so the thread notices the stop flag within about
      // one slice and join() is quick.
      for (int slice = 0; slice < 25 && !stop.load(); ++slice) std::this_thread::sleep_for(100ms);
    }
  });

  auto second = acquire_single_instance(runtime.path(), key, {});
  ASSERT_TRUE(second.ok()) << second.error();
  EXPECT_TRUE(std::holds_alternative<HandedOver>(*second));
  EXPECT_EQ(served.get_future().wait_for(60s), std::future_status::ready);
  EXPECT_EQ(cut_off.get_future().wait_for(60s), std::future_status::ready) << "the stranger was never cut off";
  stop.store(true);
  trickle.join();
  ::close(stranger);
}

TEST(SingleInstance, RuntimeFolder) {
  ScratchFolder temp;
  EnvOverride env;
  // The test never creates "run": the variable's path is expected back as it stands.
  env.set("XDG_RUNTIME_DIR", (temp.path() / "run").string());
  EXPECT_EQ(*instance_runtime_folder(), temp.path() / "run");
  // Without XDG_RUNTIME_DIR the folder is made under TMPDIR with the user id in its name, such as
  // lumenvault-runtime-1000.
  env.unset("XDG_RUNTIME_DIR");
  env.set("TMPDIR", temp.path().string());
  const fs::path own = temp.path() / ("lumenvault-runtime-" + std::to_string(::geteuid()));
  auto made = instance_runtime_folder();
  ASSERT_TRUE(made.ok()) << made.error();
  EXPECT_EQ(*made, own);
  struct stat info {};
  ASSERT_EQ(::stat(own.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // Opening the existing folder to everyone must make the next call fail; it may neither use the
  // folder nor quietly tighten it.
  ASSERT_EQ(::chmod(own.c_str(), 0777), 0);
  EXPECT_FALSE(instance_runtime_folder().ok());
}

}  // namespace
}  // namespace lv::app
