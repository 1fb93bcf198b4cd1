#pragma once
// The HUD's champion, ability, item and objective icons in memory. The drawing pass never waits:
// an ensure call at most starts the one background loader, and cached_icon answers from memory.
// Every result, icon or failure, is kept per static-data version; decoded pixels are held under
// ICON_CACHE_BYTE_CAP by dropping the least recently drawn icons, which then reload from their files.
//
// Icon keys: "champ~" + champion key (portrait), "item~" + item id, "obj~" + objective icon name, or
// a spell icon key alone (ability). Cache keys: version + "/" + icon key.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "hud/icons/icon_png.h"
#include "hud/icons/icon_sources.h"
#include "util/locked.h"

namespace lv::hud {

inline constexpr std::size_t ICON_CACHE_BYTE_CAP = 64 * 1024 * 1024;

struct IconCacheEntry {
  SharedIcon icon;               // null: the load failed and is not asked again
  std::uint64_t last_drawn = 0;  // the cache's clock when last drawn or stored
};

struct IconCache {
  std::unordered_map<std::string, IconCacheEntry> entries;  // absent: never loaded, or evicted
  std::size_t pixel_bytes = 0;
  std::uint64_t clock = 0;
};

// The last champion whose portrait and four abilities were all found present, and the cache's
// eviction count then: an eviction since makes the champion be looked at again.
struct CompleteChampion {
  std::string champion;
  std::uint64_t evictions = 0;
};

// Process-wide state, created empty on first use. No function holds two of these locks at once.
Locked<IconCache>& ICON_CACHE();
Locked<std::unordered_map<std::string, SpellIconKeys>>& CHAMPION_SPELL_ICONS();
Locked<std::optional<CompleteChampion>>& CHAMPION_ICONS_COMPLETE();
// Set while the icon loader thread runs; at most one runs at a time.
inline std::atomic<bool> ICON_LOADER_BUSY{false};
// Icons dropped for the cap, ever; changed only under the ICON_CACHE lock.
inline std::atomic<std::uint64_t> ICON_EVICTIONS{0};

// For the drawing pass (main thread). An empty version makes every ensure call do nothing.
// The icon stored under version + "/" + key; null when absent, failed, or the lock is poisoned.
SharedIcon cached_icon(std::string_view version, std::string_view icon_key);
void ensure_item_icon(std::string_view version, std::int64_t item_id);
void ensure_champion_icon(std::string_view version, std::string_view champion);
void ensure_objective_icon(std::string_view version, std::string_view objective_icon_name);
// The champion's portrait and four ability icons; first reads the champion's spell list.
void ensure_champion_ability_icons(std::string_view version, std::string_view champion);
// A copy of the champion's four spell icon keys; none before its document was read.
std::optional<SpellIconKeys> champion_spell_icon_keys(std::string_view champion);

// Decoded pixel bytes held now (0 when the lock is poisoned).
std::size_t icon_cache_bytes();
// Waits until no loader runs; false when one still runs after `timeout`.
bool wait_for_icon_loader_idle(std::chrono::milliseconds timeout);

}  // namespace lv::hud
