#include "fakes/game/stand_in_game.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>
#include <vector>

extern char** environ;

namespace lv::fakes {
namespace {

std::vector<std::string> environment_with_display(const std::string& display) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // Drops the inherited DISPLAY so the entry added below is the only one. The eight compared
    // characters include the '=', so longer names that begin the same way are kept.
    if (std::strncmp(*entry, "DISPLAY=", 8) != 0) entries.emplace_back(*entry);
  }
  entries.push_back("DISPLAY=" + display);
  return entries;
}

// Options left unset produce no flag, and the child then uses its own defaults.
std::vector<std::string> program_arguments(const StandInGameOptions& options) {
  std::vector<std::string> arguments{"--x",      std::to_string(options.x),     "--y",
                                     std::to_string(options.y), "--width", std::to_string(options.width),
                                     "--height", std::to_string(options.height)};
  if (options.title) arguments.insert(arguments.end(), {"--title", *options.title});
  if (options.class_name) arguments.insert(arguments.end(), {"--class", *options.class_name});
  if (!options.with_pid) arguments.push_back("--no-pid");
  if (options.take_focus) arguments.push_back("--focus");
  if (options.dialog) arguments.push_back("--dialog");
  if (options.minimised) arguments.push_back("--minimised");
  return arguments;
}

}  // namespace

std::unique_ptr<StandInGame> StandInGame::start(const StandInGameOptions& options) {
  std::filesystem::path program = LV_STAND_IN_GAME_BINARY;
  if (options.copy_into) {
    std::error_code error;
    std::filesystem::create_directories(*options.copy_into, error);
    const auto copy = *options.copy_into / "League of Legends.exe";
    // The process then runs from a file with the game's name, which a different argv[0] alone
    // would not achieve.
    std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (error) return nullptr;
    program = copy;
  }
  std::vector<std::string> argv_text{options.argv0.empty() ? program.string() : options.argv0};
  for (auto& argument : program_arguments(options)) argv_text.push_back(std::move(argument));
  std::vector<char*> argv;
  // The pointers lead into the strings' own storage, so argv_text must be complete before this
  // loop; growing it later could move the strings.
  for (auto& item : argv_text) argv.push_back(item.data());
  argv.push_back(nullptr);
  auto environment_text = environment_with_display(options.display);
  std::vector<char*> environment;
  for (auto& item : environment_text) environment.push_back(item.data());
  environment.push_back(nullptr);

  int out[2];
  // With O_CLOEXEC the child does not inherit the two pipe ends themselves; the duplicate made as
  // descriptor 1 lacks the flag and survives the exec.
  if (::pipe2(out, O_CLOEXEC) != 0) return nullptr;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environment.data());
  // The parent's write end is closed right after this, since an open copy here would keep read()
  // from reporting the end of output when the child exits.
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return nullptr;
  }
  // From here on an early return also destroys the object, which kills and reaps the child and
  // closes the pipe.
  std::unique_ptr<StandInGame> game(new StandInGame(pid, out[0]));

  std::string printed;
  // Only ends a start that will never succeed: a busy machine has taken over 10 s to map the window.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (printed.find('\n') == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return nullptr;
    pollfd waiting{out[0], POLLIN, 0};
    // The short timeout brings the loop back to the deadline check while the child is silent.
    if (::poll(&waiting, 1, 50) <= 0) continue;
    char buffer[256];
    const ssize_t got = ::read(out[0], buffer, sizeof buffer);
    if (got <= 0) return nullptr;
    printed.append(buffer, static_cast<std::size_t>(got));
  }
  const std::size_t end = printed.find('\n');
  // One read may bring more than the first line; the rest is kept for clicks().
  game->unread_ = printed.substr(end + 1);
  std::istringstream line(printed.substr(0, end));
  std::string word;
  // "ready 41943041 0" gives window 41943041 and no dialog.
  line >> word >> game->window_ >> game->dialog_;
  if (word != "ready" || game->window_ == 0) return nullptr;
  return game;
}

// Waits until a complete line is there or the limit has passed, then takes whatever else has
// already arrived without waiting further.
std::vector<std::pair<int, int>> StandInGame::clicks(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const bool have_line = unread_.find('\n') != std::string::npos;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd waiting{output_, POLLIN, 0};
    // The time left is clamped at 0 because poll() takes a negative timeout as waiting without
    // end.
    if (::poll(&waiting, 1, have_line ? 0 : static_cast<int>(std::max<long long>(0, left.count()))) > 0) {
      char buffer[256];
      const ssize_t got = ::read(output_, buffer, sizeof buffer);
      if (got > 0) {
        unread_.append(buffer, static_cast<std::size_t>(got));
        continue;
      }
    }
    if (have_line || left.count() <= 0) break;
  }
  std::vector<std::pair<int, int>> seen;
  std::size_t end = 0;
  // Takes complete lines only: from "click 10 20\nclick 3" it reports (10, 20) and leaves "click
  // 3" for the next call.
  while ((end = unread_.find('\n')) != std::string::npos) {
    std::istringstream line(unread_.substr(0, end));
    unread_.erase(0, end + 1);
    std::string word;
    int x = 0;
    int y = 0;
    if (line >> word >> x >> y && word == "click") seen.emplace_back(x, y);
  }
  return seen;
}

// The kill comes first because waitpid() blocks until the child has ended; waiting also keeps it
// from staying behind as a zombie.
StandInGame::~StandInGame() {
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  ::close(output_);
}

}  // namespace lv::fakes
