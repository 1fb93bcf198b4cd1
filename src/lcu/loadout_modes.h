#pragma once
// The game modes a loadout can be imported for, with the map each is played on and the tag its
// item sets carry in their uid. The web interface holds the same rows in its own data module.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/result.h"

namespace lv::lcu {

struct LoadoutMode {
  std::string_view mode_key;
  std::string_view uid_tag;
  std::int64_t map_id = 0;
  bool runes_ready = false;
  bool item_sets_ready = false;
  bool spells_ready = false;
};

inline constexpr std::array<LoadoutMode, 7> LOADOUT_MODES{{
    {"sr", "SR", 11, true, true, true},
    {"aram", "ARAM", 12, true, true, true},
    {"mayhem", "MAYHEM", 12, true, true, true},
    {"mayhemClassic", "MAYHEM_CLASSIC", 12, true, true, true},
    {"brawl", "BRAWL", 35, true, true, true},
    {"classic", "CLASSIC", 453, false, false, false},
    {"arena", "ARENA", 30, false, false, false},
}};

// The row of an exactly matching key whose map is `target_map_id`; readiness is each caller's own
// test.
Result<LoadoutMode> validate_mode_key(std::string_view mode_key, std::int64_t target_map_id);

// "LUMENVAULT_" + tag + "_" + champion id.
std::string mode_item_set_uid(const LoadoutMode& mode, std::int64_t champion_id);
// The uid of the older sets that carried no mode tag.
std::string plain_item_set_uid(std::int64_t champion_id);

// "Import blocked: mode-specific <key> loadout content is not ready."
std::string mode_not_ready_message(std::string_view mode_key);

}  // namespace lv::lcu
