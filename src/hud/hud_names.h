#pragma once
// Every process-wide HUD name in one place, for the model, the render pass, the panels and the
// commands. Some things are known under two names by different parts of the HUD; both names
// reach the one store or function here, so nothing is kept twice:
//   PANEL_SIGNATURES / store_panel_signature / clear_panel_signature
//       = HUD_PANEL_KEYS / panel_key_changed / drop_panel_key      (panel_windows.h; only a new
//         empty signature differs: store_panel_signature counts it as changed)
//   draw_line                  = stroke_segment                     (raster.h)
//   draw_text_shadowed         = draw_shadowed_text                 (text.h)
//   draw_hud_text              = hud_font_cache                     (text.h)
//   drag_layout_offset         = nudge_hud_layout                   (hud_state.h)
//   step_layout_scale          = step_hud_scale                     (hud_state.h)
//   HUD_ITEM_UPGRADES          = HUD_UPGRADES                       (build_feed.h)
//   store_item_upgrades        = store_hud_upgrades                 (build_feed.h)
//   is_build_item_owned        = item_step_owned                    (build_feed.h)
//   build_has_pending_step     = build_step_missing                 (build_feed.h)
//   build_skill_panel          = next_skill_to_level                (skill_order.h)
//   NextBenchRowKey            = NextBuildStep                      (content_keys.h)
#include "hud/build_feed.h"
#include "hud/coaching_feeds.h"
#include "hud/hud_state.h"
#include "hud/panel_windows.h"
#include "hud/raster.h"
#include "hud/render_log.h"
#include "hud/skill_order.h"
#include "hud/text.h"

namespace lv::hud {

inline Locked<PanelKeys>& PANEL_SIGNATURES() { return HUD_PANEL_KEYS(); }
inline Locked<ItemUpgrades>& HUD_ITEM_UPGRADES() { return HUD_UPGRADES(); }
inline Status store_item_upgrades(const std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>>& rows) {
  return store_hud_upgrades(rows);
}
inline bool is_build_item_owned(std::int64_t id, std::span<const std::int64_t> held) {
  return item_step_owned(id, held);
}
inline bool build_has_pending_step(std::span<const std::int64_t> held) { return build_step_missing(held); }
inline std::optional<std::string> build_skill_panel(std::string_view champion, const AbilityRanks& ranks,
                                                    std::int64_t level) {
  return next_skill_to_level(champion, ranks, level);
}

}  // namespace lv::hud
