#pragma once
// The texts the render pass compares to tell whether a panel, or the whole frame, must be drawn
// again. Each joins every input of its panel's drawing; two equal texts draw the same pixels.
#include <string>

#include "hud/model/hud_frame.h"
#include "hud/state/hud_state.h"

namespace lv::hud {

struct PanelSignatures {
  std::string bench;
  std::string skill;
  std::string wardpill;
  std::string tab;
  std::string relic;
  std::string map;
  std::string buff;
};

// `layout` is the one the pass uses (neutral while the layout is fixed); `modules` are the
// switches the painters read at paint time.
PanelSignatures panel_signatures(const HudFrame& frame, const HudLayout& layout, const HudModules& modules);

// Every panel's signature and the nudges of the movable panels. The relic and ward-pill
// signatures belong to it too: their panels show or hide on input no other panel shares.
std::string frame_key(const PanelSignatures& signatures, const HudLayout& layout);

}  // namespace lv::hud
