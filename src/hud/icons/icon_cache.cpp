#include "hud/icons/icon_cache.h"

#include <algorithm>
#include <thread>

#include "hud/icons/icon_files.h"

namespace lv::hud {
namespace {

// What one loader thread is given. No key list: champion mode, which first reads the champion's
// four spell icon keys and then loads those and the portrait.
struct IconLoadRequest {
  std::string version;
  std::string champion;
  std::optional<std::vector<std::string>> keys;
};

std::string cache_key(std::string_view version, std::string_view icon_key) {
  std::string key;
  key.reserve(version.size() + 1 + icon_key.size());
  key.append(version).append("/").append(icon_key);
  return key;
}

// Drops the least recently drawn icons (never `kept`) until the pixels fit under the cap; the
// dropped icons are handed back so that their memory is freed after the lock is let go.
std::vector<SharedIcon> evict_past_cap(IconCache& cache, const std::string& kept) {
  std::vector<SharedIcon> dropped;
  if (cache.pixel_bytes <= ICON_CACHE_BYTE_CAP) return dropped;
  std::vector<std::pair<std::uint64_t, std::string>> by_age;
  for (const auto& [key, entry] : cache.entries) {
    if (entry.icon && key != kept) by_age.emplace_back(entry.last_drawn, key);
  }
  std::sort(by_age.begin(), by_age.end());
  for (const auto& [drawn, key] : by_age) {
    if (cache.pixel_bytes <= ICON_CACHE_BYTE_CAP) break;
    const auto found = cache.entries.find(key);
    cache.pixel_bytes -= found->second.icon->pixels.size();
    dropped.push_back(std::move(found->second.icon));
    cache.entries.erase(found);
    ICON_EVICTIONS.fetch_add(1);
  }
  return dropped;
}

void store_loaded_icon(const std::string& key, std::optional<DecodedIcon> decoded) {
  SharedIcon icon = decoded ? std::make_shared<const DecodedIcon>(std::move(*decoded)) : nullptr;
  // Replaced and evicted icons are freed here, after the lock is let go.
  std::vector<SharedIcon> released;
  if (auto cache = ICON_CACHE().lock()) {
    IconCache& state = **cache;
    IconCacheEntry& entry = state.entries[key];
    if (entry.icon) state.pixel_bytes -= entry.icon->pixels.size();
    released.push_back(std::move(entry.icon));
    entry.icon = std::move(icon);
    entry.last_drawn = ++state.clock;
    if (entry.icon) {
      state.pixel_bytes += entry.icon->pixels.size();
      for (SharedIcon& dropped : evict_past_cap(state, key)) released.push_back(std::move(dropped));
    }
  }
}

void load_missing_icons(IconLoadRequest request) {
  // Cleared however the thread ends, so that a later miss can start another loader.
  struct BusyRelease {
    ~BusyRelease() { ICON_LOADER_BUSY.store(false); }
  } release;
  try {
    std::vector<std::string> work;
    if (request.keys) {
      work = std::move(*request.keys);
    } else {
      auto spells = fetch_champion_spell_names(request.version, request.champion);
      if (!spells) return;
      if (auto known = CHAMPION_SPELL_ICONS().lock()) (**known)[request.champion] = *spells;
      work.assign(spells->begin(), spells->end());
      work.push_back("champ~" + request.champion);
    }
    for (const std::string& icon_key : work) {
      auto icon = ensure_icon_file(request.version, icon_key);
      store_loaded_icon(cache_key(request.version, icon_key), std::move(icon));
    }
  } catch (...) {
    // Out of memory on the loader: the icons it had not stored are asked again later.
  }
}

// Starts the loader, or drops the request while one runs: the drawing pass asks again next frame.
void spawn_icon_loader(IconLoadRequest request) {
  if (ICON_LOADER_BUSY.exchange(true)) return;
  try {
    std::thread(load_missing_icons, std::move(request)).detach();
  } catch (...) {
    ICON_LOADER_BUSY.store(false);
  }
}

void request_single_icon(std::string_view version, std::string_view champion, std::string icon_key) {
  if (auto cache = ICON_CACHE().lock(); cache && (*cache)->entries.contains(cache_key(version, icon_key))) return;
  spawn_icon_loader(IconLoadRequest{std::string(version), std::string(champion), std::vector{std::move(icon_key)}});
}

}  // namespace

Locked<IconCache>& ICON_CACHE() {
  static Locked<IconCache> cache;
  return cache;
}

Locked<std::unordered_map<std::string, SpellIconKeys>>& CHAMPION_SPELL_ICONS() {
  static Locked<std::unordered_map<std::string, SpellIconKeys>> spells;
  return spells;
}

Locked<std::optional<CompleteChampion>>& CHAMPION_ICONS_COMPLETE() {
  static Locked<std::optional<CompleteChampion>> complete;
  return complete;
}

SharedIcon cached_icon(std::string_view version, std::string_view icon_key) {
  auto cache = ICON_CACHE().lock();
  if (!cache) return nullptr;
  IconCache& state = **cache;
  const auto found = state.entries.find(cache_key(version, icon_key));
  if (found == state.entries.end() || !found->second.icon) return nullptr;
  found->second.last_drawn = ++state.clock;
  return found->second.icon;
}

void ensure_item_icon(std::string_view version, std::int64_t item_id) {
  if (version.empty() || item_id <= 0) return;
  request_single_icon(version, "", "item~" + std::to_string(item_id));
}

void ensure_champion_icon(std::string_view version, std::string_view champion) {
  if (version.empty() || champion.empty()) return;
  request_single_icon(version, champion, "champ~" + std::string(champion));
}

void ensure_objective_icon(std::string_view version, std::string_view objective_icon_name) {
  if (version.empty() || objective_icon_name.empty()) return;
  request_single_icon(version, "", "obj~" + std::string(objective_icon_name));
}

std::optional<SpellIconKeys> champion_spell_icon_keys(std::string_view champion) {
  auto spells = CHAMPION_SPELL_ICONS().lock();
  if (!spells) return std::nullopt;
  const auto found = (*spells)->find(std::string(champion));
  if (found == (*spells)->end()) return std::nullopt;
  return found->second;
}

// The locks are taken one at a time: the spell keys are copied out before the cache is looked at.
void ensure_champion_ability_icons(std::string_view version, std::string_view champion) {
  if (version.empty() || champion.empty()) return;
  if (auto complete = CHAMPION_ICONS_COMPLETE().lock(); complete && **complete && (**complete)->champion == champion &&
                                                        (**complete)->evictions == ICON_EVICTIONS.load()) {
    return;
  }
  const auto spells = champion_spell_icon_keys(champion);
  if (!spells) {
    spawn_icon_loader(IconLoadRequest{std::string(version), std::string(champion), std::nullopt});
    return;
  }
  std::vector<std::string> keys(spells->begin(), spells->end());
  keys.push_back("champ~" + std::string(champion));
  std::vector<std::string> missing;
  std::uint64_t evictions = 0;
  {
    auto cache = ICON_CACHE().lock();
    if (!cache) return;
    // Read under the cache lock, which every eviction holds: it matches the entries seen here.
    evictions = ICON_EVICTIONS.load();
    for (std::string& key : keys) {
      if (!(*cache)->entries.contains(cache_key(version, key))) missing.push_back(std::move(key));
    }
  }
  if (!missing.empty()) {
    spawn_icon_loader(IconLoadRequest{std::string(version), std::string(champion), std::move(missing)});
    return;
  }
  if (auto complete = CHAMPION_ICONS_COMPLETE().lock()) **complete = CompleteChampion{std::string(champion), evictions};
}

std::size_t icon_cache_bytes() {
  auto cache = ICON_CACHE().lock();
  return cache ? (*cache)->pixel_bytes : 0;
}

bool wait_for_icon_loader_idle(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (ICON_LOADER_BUSY.load()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace lv::hud
