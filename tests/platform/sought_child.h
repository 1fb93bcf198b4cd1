#pragma once
// A child process whose argv[0] is a given name, for the searches of the process table to find.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/process_image.h"

namespace lv::platform::testing {

// `stem` with this test process's id: CTest runs the cases of one file as parallel processes, and
// one case must not find the child another case started.
inline std::string name_for_this_process(const std::string& stem) { return stem + "-" + std::to_string(::getpid()); }

inline bool process_named(long process_id, const std::string& name) {
  const auto arguments = process_arguments(process_id);
  return arguments && !arguments->empty() && arguments->front() == name;
}

// Runs /bin/sleep as `name`; start() returns once /proc shows the name, or nothing. Ends with the object.
class SoughtChild {
 public:
  static std::unique_ptr<SoughtChild> start(std::string name) {
    std::string duration = "600";
    char* arguments[] = {name.data(), duration.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, "/bin/sleep", nullptr, nullptr, arguments, nullptr) != 0) return nullptr;
    auto made = std::unique_ptr<SoughtChild>(new SoughtChild(child));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!process_named(child, name) && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    return process_named(child, name) ? std::move(made) : nullptr;
  }
  ~SoughtChild() {
    ::kill(id_, SIGKILL);
    ::waitpid(id_, nullptr, 0);
  }

 private:
  explicit SoughtChild(pid_t id) : id_(id) {}
  pid_t id_;
};

}  // namespace lv::platform::testing
