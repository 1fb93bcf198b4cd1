/*
 * Checks the three answers of claim_data_folder: an empty optional when this process now holds the
 * folder, a filled one when the launch was handed to the holder, and an error when the holder
 * cannot be reached. OtherHolder plays the foreign process by locking the file through its own
 * descriptor, and instance_in supplies the listening instance whose socket path goes into the
 * holder's note.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "app/data_folder_claim.h"
#include "smoke/scratch.h"
#include "util/folder_lock.h"

namespace lv::app {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::ScratchFolder;

// Holds `folder` as another process would: its own descriptor, its own note.
struct OtherHolder {
  int fd = -1;
  OtherHolder(const fs::path& folder, const std::string& note) {
    // flock ties the lock to the open file, not to the process, so this separate open conflicts
    // with the claim just as a foreign process would. O_TRUNC drops an earlier holder's note.
    fd = ::open((folder / FOLDER_LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(::write(fd, note.data(), note.size()), static_cast<ssize_t>(note.size()));
  }
  // Closing releases the lock, so the next holder's LOCK_NB attempt on the same folder can
  // succeed.
  ~OtherHolder() { ::close(fd); }
};

// Null on an error and also when the call yields something other than the lock itself.
std::unique_ptr<InstanceLock> instance_in(const fs::path& runtime, const fs::path& data) {
  auto acquired = acquire_single_instance(runtime, instance_key(data), {});
  if (!acquired.ok() || !std::holds_alternative<std::unique_ptr<InstanceLock>>(*acquired)) return nullptr;
  return std::move(std::get<std::unique_ptr<InstanceLock>>(*acquired));
}

TEST(DataFolderClaim, AFreeFolderIsTakenAndNamesTheHoldersSocket) {
  ScratchFolder data;
  const fs::path folder = data.path() / "Lumenvault";
  auto claimed = claim_data_folder(folder, "/run/own.sock", {});
  ASSERT_TRUE(claimed.ok()) << claimed.error();
  EXPECT_FALSE(claimed->has_value());
  EXPECT_TRUE(holds_folder_lock(folder));
  EXPECT_EQ(folder_lock_note(folder), "/run/own.sock");
  // Taken again by the same process (the archive's writers do): still this process's.
  EXPECT_TRUE(claim_data_folder(folder, "/run/own.sock", {}).ok());
}

// The folder held by an instance started from another session, with another runtime folder.
TEST(DataFolderClaim, AHeldFolderHandsOverOrNamesTheFolder) {
  ScratchFolder data, first_runtime, second_runtime;
  const fs::path folder = data.path();
  auto first = instance_in(first_runtime.path(), folder);
  ASSERT_TRUE(first);
  std::promise<SecondLaunch> received;
  first->serve([&](SecondLaunch launch) { received.set_value(std::move(launch)); });
  {
    OtherHolder holder(folder, first->socket_path().string());
    auto handed = claim_data_folder(folder, second_runtime.path() / "own.sock", {{"--x"}, "/second"}, 200ms);
    ASSERT_TRUE(handed.ok()) << handed.error();
    EXPECT_TRUE(handed->has_value());
    auto future = received.get_future();
    ASSERT_EQ(future.wait_for(60s), std::future_status::ready);
    EXPECT_EQ(future.get().working_folder, "/second");
  }
  // Neither an empty note nor the path of a socket nobody made leads to an instance, so both end
  // in the same refusal.
  for (const std::string& note : {std::string(), (second_runtime.path() / "gone.sock").string()}) {
    OtherHolder holder(folder, note);
    auto refused = claim_data_folder(folder, second_runtime.path() / "own.sock", {}, 200ms);
    ASSERT_FALSE(refused.ok()) << "note: " << note;
    EXPECT_EQ(refused.error(), std::string(FOLDER_IN_USE) + folder.string() +
                                   ", and it cannot be reached from this session; close it first");
  }
}

}  // namespace
}  // namespace lv::app
