#pragma once
// Where one HUD tick's panels go inside the game area: the skill hint, the ward pill and the
// scoreboard rows beside the game's own HUD, and the bench with the relic list, the objective map
// and the buff timers stacked from its corner.
#include "hud/model/hud_frame.h"
#include "hud/state/hud_state.h"

namespace lv::hud {

// The game area in physical pixels; none decides the hidden frame of a missing window.
struct GameArea {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool foreground = false;
};

// The skill hint above the ability bar, the ward pill beside it and the scoreboard's rows, all
// placed by the game's own HUD scale `u`.
void place_game_hud_neighbours(HudFrame& out, const GameArea& area, double u, bool ward_shown);

// The bench in its corner and the relic list, objective map and buff timers stacked from it, each
// kept inside the game area; `s` is the bench column's scale, `u` the game HUD's.
void place_bench_column(HudFrame& out, const GameArea& area, const HudModules& modules, double s, double u,
                        bool tab_up, bool force);

}  // namespace lv::hud
