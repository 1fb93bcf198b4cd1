/*
 * Builds the cache keys for portrait, ability and item icons and looks them up under the frame's
 * data version. Drawing and the presence marks can share these lookups, so a mark describes the
 * icon that would be drawn; null means there is none to draw yet.
 */
#include "hud/panels/panel_icons.h"

#include "hud/icons/icon_cache.h"

namespace lv::hud {

SharedIcon champion_portrait(const HudFrame& frame) {
  if (frame.champion_key.empty() || frame.data_version.empty()) return nullptr;
  return cached_icon(frame.data_version, "champ~" + frame.champion_key);
}

std::array<std::string, 4> ability_icon_keys(const HudFrame& frame) {
  if (std::optional<SpellIconKeys> keys = champion_spell_icon_keys(frame.champion_key)) return *keys;
  return {frame.champion_key + "Q", frame.champion_key + "W", frame.champion_key + "E", frame.champion_key + "R"};
}

SharedIcon ability_icon(const HudFrame& frame, const std::string& key) {
  if (frame.data_version.empty() || key.empty()) return nullptr;
  return cached_icon(frame.data_version, key);
}

SharedIcon item_icon(const HudFrame& frame, std::int64_t item_id) {
  if (frame.data_version.empty()) return nullptr;
  return cached_icon(frame.data_version, "item~" + std::to_string(item_id));
}

std::string champion_icon_marks(const HudFrame& frame) {
  // The result has five marks in every case, so a position stands for the same icon with or
  // without a champion.
  std::string marks(1, champion_portrait(frame) ? '1' : '0');
  if (frame.champion_key.empty() || frame.data_version.empty()) return marks + "0000";
  for (const std::string& key : ability_icon_keys(frame)) marks += ability_icon(frame, key) ? '1' : '0';
  return marks;
}

}  // namespace lv::hud
