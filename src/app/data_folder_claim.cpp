/*
 * Takes the data folder's lock for this process, or hands this launch to the process holding it,
 * retrying until the patience runs out. An empty optional means this process goes on starting; a
 * HandedOver means the holder took the launch.
 */
#include "app/data_folder_claim.h"

#include <thread>

#include "util/folder_lock.h"

namespace lv::app {

Result<std::optional<HandedOver>> claim_data_folder(const std::filesystem::path& folder,
                                                    const std::filesystem::path& own_socket,
                                                    const SecondLaunch& launch,
                                                    std::chrono::milliseconds patience) {
  if (folder.empty()) return std::optional<HandedOver>();  // no data folder: nothing to share
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    auto held = hold_folder_lock(folder, own_socket.string());
    if (held) return std::optional<HandedOver>();
    // Only a folder in use is worth retrying; another lock error returns at once.
    if (held.error().rfind(FOLDER_IN_USE, 0) != 0) return std::move(held).take_error();
    // The holder writes its address just after taking the lock: a moment may pass without one.
    const std::string holder_socket = folder_lock_note(folder);
    // The own address is skipped so that a launch is not handed to itself.
    if (!holder_socket.empty() && holder_socket != own_socket.string() && hand_over_to(holder_socket, launch)) {
      return std::optional<HandedOver>(HandedOver{});
    }
    // Checked after the attempt, so zero patience still gives one full try.
    if (std::chrono::steady_clock::now() >= deadline) {
      return fail(held.error() + ", and it cannot be reached from this session; close it first");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace lv::app
