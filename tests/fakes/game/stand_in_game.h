#pragma once
// Runs the stand-in game window (stand_in_game_main.cpp) as a child process on a given X display.
// As Wine shows the game, argv[0] may be a Windows path; or the program runs as a copy named
// "League of Legends.exe". The child ends with the object.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lv::fakes {

// The game's command line as /proc shows it when Wine runs the real game.
inline constexpr const char* GAME_AS_WINE_SHOWS_IT = "C:\\Riot Games\\League of Legends\\Game\\League of Legends.exe";

struct StandInGameOptions {
  std::string display{};  // the X display name (":12")
  int x = 0;
  int y = 0;
  int width = 1280;
  int height = 720;
  std::optional<std::string> title{};       // the game's title when unset
  std::optional<std::string> class_name{};  // "RiotWindowClass" when unset
  bool with_pid = true;                     // _NET_WM_PID set
  bool take_focus = false;
  bool dialog = false;  // a transient dialog that takes the focus (with take_focus)
  bool minimised = false;
  std::string argv0{};  // as /proc shows it; the program's path when empty
  // When set, the program is copied into this folder as "League of Legends.exe" and run from there.
  std::optional<std::filesystem::path> copy_into{};
};

class StandInGame {
 public:
  // Nothing when the program could not start or did not show its window within 10 s.
  static std::unique_ptr<StandInGame> start(const StandInGameOptions& options);
  ~StandInGame();
  StandInGame(const StandInGame&) = delete;
  StandInGame& operator=(const StandInGame&) = delete;

  pid_t pid() const { return pid_; }
  std::uint64_t window() const { return window_; }
  std::uint64_t dialog() const { return dialog_; }
  // Screen positions of the button presses the game window received since the last call, waiting
  // up to `limit` for the first one.
  std::vector<std::pair<int, int>> clicks(std::chrono::milliseconds limit);

 private:
  StandInGame(pid_t pid, int output) : pid_(pid), output_(output) {}
  pid_t pid_;
  int output_;
  std::uint64_t window_ = 0;
  std::uint64_t dialog_ = 0;
  std::string unread_;
};

}  // namespace lv::fakes
