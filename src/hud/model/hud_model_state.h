#pragma once
// What the HUD model remembers between ticks; owned by the feed task for its whole life.
#include <vector>

#include "hud/figures/objective_timers.h"
#include "hud/figures/trinket_figures.h"

namespace lv::hud {

struct HudModelState {
  // Creep score per minute, one decimal, at most CS_HISTORY_LIMIT samples; every hidden frame
  // empties it.
  std::vector<double> cs_history;
  BuffEntries buff_entries;
  TrinketTracker trinket_tracker;
  RelicTracker relic_tracker;
};

}  // namespace lv::hud
