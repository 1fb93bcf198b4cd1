// lv-isolated-run: runs a test in network, PID and mount namespaces of its own, so tests that take
// the game's fixed port or start a stand-in client process (which every process scan would see)
// can run side by side. Where namespaces are not available it holds a file lock per named
// resource instead, so such tests run one after another as they would under CTest's own locks.
//
// Usage: lv-isolated-run --lock-folder <folder> [--lock <name>]... -- <program> [arguments]...
//
// Inside, the loopback interface is up and /proc shows only the test's own processes. The X server
// stays reachable through its socket file in /tmp/.X11-unix (its abstract socket is not, being per
// network namespace); Unix sockets under the file system cross the boundary as before.
#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Request {
  std::string lock_folder;
  std::vector<std::string> locks;
  std::vector<char*> program;  // null-terminated, for execv
};

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "lv-isolated-run: %s: %s\n", what.c_str(), std::strerror(errno));
  std::_Exit(125);
}

bool parse(int argc, char** argv, Request& request) {
  int at = 1;
  for (; at < argc; ++at) {
    const std::string option = argv[at];
    if (option == "--") break;
    if (at + 1 >= argc) return false;
    if (option == "--lock-folder") {
      request.lock_folder = argv[++at];
    } else if (option == "--lock") {
      request.locks.emplace_back(argv[++at]);
    } else {
      return false;
    }
  }
  if (at + 1 >= argc) return false;
  for (++at; at < argc; ++at) request.program.push_back(argv[at]);
  request.program.push_back(nullptr);
  return true;
}

bool write_file(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// Without root a user namespace of our own grants the rights the other namespaces need; our user
// is root inside it and itself outside.
bool enter_user_namespace() {
  if (::geteuid() == 0) return true;
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWUSER) != 0) return false;
  return write_file("/proc/self/setgroups", "deny") && write_file("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
         write_file("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

bool bring_loopback_up() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  bool up = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
  request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP | IFF_RUNNING);
  up = up && ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
  ::close(fd);
  return up;
}

// Net and mount namespaces for the calling process; the next child starts a PID namespace.
bool enter_namespaces() {
  if (!enter_user_namespace()) return false;
  if (::unshare(CLONE_NEWNET | CLONE_NEWNS | CLONE_NEWPID) != 0) return false;
  // The /proc mounted inside must not show up outside.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  return bring_loopback_up();
}

bool mount_own_proc() { return ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) == 0; }

// Whether the namespaces can be made here: tried in a child, so this process stays as it was.
bool namespaces_work() {
  const pid_t probe = ::fork();
  if (probe < 0) return false;
  if (probe == 0) {
    if (!enter_namespaces()) std::_Exit(1);
    const pid_t first = ::fork();
    if (first < 0) std::_Exit(1);
    if (first == 0) std::_Exit(mount_own_proc() ? 0 : 1);
    int status = 0;
    if (::waitpid(first, &status, 0) != first) std::_Exit(1);
    std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
  }
  int status = 0;
  if (::waitpid(probe, &status, 0) != probe) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

volatile pid_t forward_to = 0;

void forward(int signal_number) {
  if (forward_to > 0) ::kill(forward_to, signal_number);
}

void forward_signals_to(pid_t child) {
  forward_to = child;
  struct sigaction action {};
  action.sa_handler = forward;
  ::sigemptyset(&action.sa_mask);
  for (int signal_number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) ::sigaction(signal_number, &action, nullptr);
}

// The exit status of `child` as this process's own: its code, or 128 plus the signal that ended it.
int wait_for(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) fail("waiting for the test");
  }
  if (WIFSIGNALED(status)) {
    std::fprintf(stderr, "lv-isolated-run: the test ended on signal %d\n", WTERMSIG(status));
    return 128 + WTERMSIG(status);
  }
  return WEXITSTATUS(status);
}

// The first process of the PID namespace: runs the test, adopts and reaps the orphans the test
// leaves, and on leaving takes every process left in the namespace with it.
[[noreturn]] void run_as_first_process(const Request& request) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (!mount_own_proc()) fail("mounting /proc");
  const pid_t test = ::fork();
  if (test < 0) fail("starting the test");
  if (test == 0) {
    ::execv(request.program[0], request.program.data());
    fail(std::string("running ") + request.program[0]);
  }
  forward_signals_to(test);
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(-1, &status, 0);
    if (ended < 0 && errno == EINTR) continue;
    if (ended < 0) fail("waiting for the test");
    if (ended != test) continue;
    if (WIFSIGNALED(status)) {
      std::fprintf(stderr, "lv-isolated-run: the test ended on signal %d\n", WTERMSIG(status));
      std::_Exit(128 + WTERMSIG(status));
    }
    std::_Exit(WEXITSTATUS(status));
  }
}

int run_isolated(const Request& request) {
  if (!enter_namespaces()) fail("entering the namespaces");
  const pid_t first = ::fork();
  if (first < 0) fail("starting the namespace's first process");
  if (first == 0) run_as_first_process(request);
  forward_signals_to(first);
  return wait_for(first);
}

// Without namespaces: one test at a time per resource, through lock files that every runner of
// the build shares. Locks are taken in name order, so two runners never wait on each other.
[[noreturn]] void run_under_locks(Request request) {
  std::sort(request.locks.begin(), request.locks.end());
  if (::mkdir(request.lock_folder.c_str(), 0755) != 0 && errno != EEXIST) fail("making " + request.lock_folder);
  for (const auto& name : request.locks) {
    const std::string path = request.lock_folder + "/" + name + ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);  // kept open (and locked) into the test
    if (fd < 0) fail("opening " + path);
    while (::flock(fd, LOCK_EX) != 0) {
      if (errno != EINTR) fail("locking " + path);
    }
  }
  ::execv(request.program[0], request.program.data());
  fail(std::string("running ") + request.program[0]);
}

bool lists_tests_only(const Request& request) {
  return std::any_of(request.program.begin(), request.program.end() - 1,
                     [](const char* argument) { return std::strcmp(argument, "--gtest_list_tests") == 0; });
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  if (!parse(argc, argv, request) || request.lock_folder.empty()) {
    std::fprintf(stderr, "usage: lv-isolated-run --lock-folder <folder> [--lock <name>]... -- <program> [arguments]...\n");
    return 125;
  }
  // Listing the cases touches nothing that needs keeping apart.
  if (lists_tests_only(request)) {
    ::execv(request.program[0], request.program.data());
    fail(std::string("running ") + request.program[0]);
  }
  if (namespaces_work()) return run_isolated(request);
  run_under_locks(std::move(request));
}
