// lv-game-window: probes the desktop once for the game's window, as the HUD does on each tick, and
// prints the answer as one JSON line {"x", "y", "width", "height", "scale", "foreground"}, or null.
// For development and the probe's tests.
#include <cstdio>
#include <string_view>

#include "game_window/game_window.h"

int main(int argc, char** argv) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s\n", argc > 0 ? argv[0] : "lv-game-window");
    return std::string_view(argv[1]) == "--help" ? 0 : 2;
  }
  std::printf("%s\n", lv::game_window::game_window_rect_json(lv::game_window::find_game_window_rect()).dump().c_str());
  return 0;
}
