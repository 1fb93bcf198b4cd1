/*
 * Paints one panel completely by running its card painter and then the content painter of the same
 * slot. Both get the same scale, so that their separately computed positions line up.
 */
#include "hud/panels/panel_content.h"

#include "hud/panels/bench_panel.h"
#include "hud/panels/buff_panel.h"
#include "hud/panels/map_panel.h"
#include "hud/panels/panel_cards.h"
#include "hud/panels/relic_panel.h"
#include "hud/panels/skill_panels.h"
#include "hud/panels/tab_panel.h"

namespace lv::hud {

void paint_panel(PanelSlot slot, PanelBuffer& buffer, const HudFrame& frame, const HudModules& modules, double scale) {
  // This cannot move below the content: a kept card overwrites the whole buffer, and a freshly
  // painted one is saved from it, content included.
  paint_panel_card(slot, buffer, frame, modules, scale);
  switch (slot) {
    case SLOT_BENCH:
      return paint_bench_content(buffer, frame, modules, scale);
    case SLOT_SKILL:
      return paint_skill_content(buffer, frame, scale);
    case SLOT_WARDPILL:
      return paint_ward_pill_content(buffer, frame, scale);
    case SLOT_TAB:
      return paint_tab_content(buffer, frame, scale);
    case SLOT_RELIC:
      return paint_relic_content(buffer, frame, scale);
    case SLOT_MAP:
      return paint_map_content(buffer, frame, scale);
    case SLOT_BUFF:
      return paint_buff_content(buffer, frame, scale);
  }
}

}  // namespace lv::hud
