/*
 * The child's two output streams share one pipe, which is drained to its end before the child is
 * reaped, so output larger than the pipe's buffer cannot block both sides.
 */
#pragma once
// Runs the lv-invoke developer tool (LV_INVOKE_PATH) in its own process with this process's
// environment, collecting its exit code and everything it printed.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace lv::lcu::test {

struct ToolRun {
  // Stays -1 when the pipe or spawn fails or a signal ends the tool.
  int exit_code = -1;
  std::string out;
};

inline ToolRun run_tool(const std::vector<std::string>& arguments) {
  int pipe_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 clears close-on-exec on the copies, so the tool keeps only descriptors 1 and 2 of the
  // pipe.
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 2);
  std::vector<std::string> texts{LV_INVOKE_PATH};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, LV_INVOKE_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[1]);
  ToolRun result;
  char buffer[4096];
  // Ends only once every write end is closed, the parent's own included.
  for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) result.out.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe_ends[0]);
  if (spawned != 0) return result;
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  return result;
}

}  // namespace lv::lcu::test
