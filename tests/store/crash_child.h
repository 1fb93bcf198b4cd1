/*
 * Forks, starts the helper binary with its options, command and JSON payload, and reads its
 * standard output through a pipe until the pipe closes, then reaps it. The fault-list form turns
 * each fault into an option pair and hands over to the general form, so both give the same kind of
 * result.
 */
#pragma once
// Runs the crash helper as a child process and collects what it printed and how it ended.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/json.h"

namespace lv::store::testing {

// exit_code stays -1 when a signal ended the child, and killed is set for SIGKILL alone, so an
// abort leaves killed false and exit_code -1. A helper that could not be started ends with 127.
struct ChildResult {
  bool killed = false;
  int exit_code = -1;
  std::string output;
};

// `options` go before the command: "--fault op:nth:action[:at_byte]" pairs, "--kill-at call:tear".
inline ChildResult run_helper_with(std::vector<std::string> options, const std::string& command, const Json& payload) {
  std::vector<std::string> args = {STORE_CRASH_HELPER};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(command);
  args.push_back(payload.dump());
  // These pointers lead into the strings of args, so args must be complete by now and stay
  // unchanged until execv. The closing null is required by execv.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe_fds[1], STDOUT_FILENO);
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  ChildResult result;
  char buffer[4096];
  // The output is drained before waitpid, because a child blocked on a full pipe would never exit.
  // End of file arrives only once the parent's own write end is closed too.
  for (ssize_t got; (got = ::read(pipe_fds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    result.output.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  return result;
}

// The faults rename:3:eio and rename:4:kill become --fault rename:3:eio --fault rename:4:kill.
inline ChildResult run_helper(const std::vector<std::string>& faults, const std::string& command, const Json& payload) {
  std::vector<std::string> options;
  for (const auto& fault : faults) {
    options.push_back("--fault");
    options.push_back(fault);
  }
  return run_helper_with(std::move(options), command, payload);
}

}  // namespace lv::store::testing
