#pragma once
// Every process-wide HUD name in one place, for the model, the render pass, the panels and the
// commands. Some things are known under two names by different parts of the HUD; both names
// reach the one store or function here, so nothing is kept twice:
//   PANEL_SIGNATURES / store_panel_signature / clear_panel_signature
//       = HUD_PANEL_KEYS / panel_key_changed / drop_panel_key      (panel_windows.h)
//   draw_line                  = stroke_segment                     (raster.h)
//   draw_text_shadowed         = draw_shadowed_text                 (text.h)
//   draw_hud_text              = hud_font_cache                     (text.h)
//   drag_layout_offset         = nudge_hud_layout                   (hud_state.h)
//   step_layout_scale          = step_hud_scale                     (hud_state.h)
#include "hud/hud_state.h"
#include "hud/panel_windows.h"
#include "hud/raster.h"
#include "hud/render_log.h"
#include "hud/text.h"

namespace lv::hud {

inline Locked<PanelKeys>& PANEL_SIGNATURES() { return HUD_PANEL_KEYS(); }

}  // namespace lv::hud
