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
//   want_champion_data         = ensure_champion_ability_icons      (icon_cache.h)
//   want_item_icon             = ensure_item_icon                   (icon_cache.h)
//   want_champion_icon         = ensure_champion_icon               (icon_cache.h)
//   want_objective_icon        = ensure_objective_icon              (icon_cache.h)
//   champion_spell_icons       = champion_spell_icon_keys           (icon_cache.h)
#include "hud/draw/raster.h"
#include "hud/draw/text.h"
#include "hud/icons/icon_cache.h"
#include "hud/render/panel_windows.h"
#include "hud/render/render_log.h"
#include "hud/state/build_feed.h"
#include "hud/state/coaching_feeds.h"
#include "hud/state/hud_state.h"
#include "hud/tables/skill_order.h"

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

inline void want_champion_data(std::string_view version, std::string_view champion) {
  ensure_champion_ability_icons(version, champion);
}
inline void want_item_icon(std::string_view version, std::int64_t item_id) { ensure_item_icon(version, item_id); }
inline void want_champion_icon(std::string_view version, std::string_view champion) {
  ensure_champion_icon(version, champion);
}
inline void want_objective_icon(std::string_view version, std::string_view objective_icon_name) {
  ensure_objective_icon(version, objective_icon_name);
}
inline std::optional<SpellIconKeys> champion_spell_icons(std::string_view champion) {
  return champion_spell_icon_keys(champion);
}

}  // namespace lv::hud
