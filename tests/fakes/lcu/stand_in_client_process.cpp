#include "fakes/lcu/stand_in_client_process.h"

#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

extern char** environ;

namespace lv::fakes {
namespace {

std::string comm_of(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

// cmdline reads as empty for a zombie as well, so a child that has already exited does not count.
bool has_arguments(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline");
  return in.get() != std::ifstream::traits_type::eof();
}

}  // namespace

std::unique_ptr<StandInClientProcess> StandInClientProcess::start(const std::filesystem::path& folder,
                                                                  const std::vector<std::string>& arguments,
                                                                  const std::string& file_name,
                                                                  const std::string& argv0,
                                                                  std::optional<uid_t> run_as) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const auto executable = folder / file_name;
  std::filesystem::copy_file(LV_FAKE_CLIENT_UX_BINARY, executable, std::filesystem::copy_options::overwrite_existing,
                             error);
  if (error) return nullptr;
  std::filesystem::permissions(executable, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
  if (run_as) {
    // The other user must reach the program: every folder above it opens for passing through.
    using std::filesystem::perms;
    std::filesystem::permissions(executable, perms::others_read | perms::others_exec, std::filesystem::perm_options::add,
                                 error);
    // The walk ends at the root: for /tmp/a/b it opens b, a and tmp.
    for (auto up = folder; up.has_relative_path(); up = up.parent_path()) {
      std::filesystem::permissions(up, perms::others_exec, std::filesystem::perm_options::add, error);
    }
  }

  std::vector<std::string> argv_text{argv0.empty() ? executable.string() : argv0};
  argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into argv_text, which must not change from here on. Both are built before the
  // fork, so the child allocates nothing.
  for (auto& item : argv_text) argv.push_back(item.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  if (run_as) {
    pid = ::fork();
    if (pid < 0) return nullptr;
    if (pid == 0) {
      // Groups go first, because after setuid gives up root the process may no longer change them.
      // The user id doubles as group id.
      if (::setgroups(0, nullptr) != 0 || ::setgid(*run_as) != 0 || ::setuid(*run_as) != 0) ::_exit(126);
      ::execve(executable.c_str(), argv.data(), environ);
      ::_exit(127);
    }
  } else if (posix_spawn(&pid, executable.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    return nullptr;
  }
  // Owned before the wait, so giving up at the deadline still kills and reaps the child. A failed
  // exec after the fork ends that way too.
  std::unique_ptr<StandInClientProcess> process(new StandInClientProcess(pid, executable));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The kernel keeps the first 15 bytes of the program's file name. It names the process before it
  // lays out the arguments, so a scan in between would see a client without a command line.
  const std::string expected_name = file_name.substr(0, 15);
  // For "LeagueClientUx.exe" the name to wait for is "LeagueClientUx.".
  while (comm_of(pid) != expected_name || !has_arguments(pid)) {
    if (std::chrono::steady_clock::now() > deadline) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return process;
}

StandInClientProcess::~StandInClientProcess() {
  ::kill(pid_, SIGKILL);
  // Without the wait the killed child would stay in the process table as a zombie.
  int status = 0;
  ::waitpid(pid_, &status, 0);
}

}  // namespace lv::fakes
