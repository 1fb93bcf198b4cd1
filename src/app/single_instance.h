#pragma once
// One running instance per user and data folder: a lock file plus a Unix socket in the user's
// runtime folder. A later launch finds the lock taken, hands its arguments to the holder over the
// socket and ends; the holder brings its main window to the front.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "util/result.h"

namespace lv::app {

struct SecondLaunch {
  std::vector<std::string> arguments;
  std::string working_folder;
};

// $XDG_RUNTIME_DIR, else a private folder of this user in the temp folder (created 0700).
Result<std::filesystem::path> instance_runtime_folder();
// "lumenvault-<uid>-<hash of the data folder>": a self-test root and the normal data folder give
// different keys, so a self-test run never hands over to a normal instance.
std::string instance_key(const std::filesystem::path& data_folder);

class InstanceLock {
 public:
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Starts answering later launches on a thread of its own; `on_second_launch` runs there.
  void serve(std::function<void(SecondLaunch)> on_second_launch);
  // Stops answering and releases the lock.
  void stop();

  const std::filesystem::path& socket_path() const { return socket_path_; }

 private:
  friend struct InstanceAcquirer;
  InstanceLock(int lock_fd, int listen_fd, std::filesystem::path socket_path);
  struct PendingPeer;
  void accept_loop();
  bool accept_peer(std::vector<PendingPeer>& peers);
  void read_peer(PendingPeer& peer);

  int lock_fd_ = -1;
  int listen_fd_ = -1;
  std::filesystem::path socket_path_;
  std::function<void(SecondLaunch)> on_second_launch_;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
};

struct HandedOver {};

// Hands `launch` to the instance listening at `socket_path`; true once it confirmed receipt.
bool hand_over_to(const std::filesystem::path& socket_path, const SecondLaunch& launch);

// Takes the lock (this process is the instance) or hands `launch` to the instance that holds it.
// Waits up to `patience` for a holder that has the lock but does not answer yet.
Result<std::variant<std::unique_ptr<InstanceLock>, HandedOver>> acquire_single_instance(
    const std::filesystem::path& runtime_folder, const std::string& key, const SecondLaunch& launch,
    std::chrono::milliseconds patience = std::chrono::seconds(10));

}  // namespace lv::app
