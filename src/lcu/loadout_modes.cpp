/*
 * Looks up loadout modes in the fixed table and builds the uids and refusal texts that go with
 * them.
 */
#include "lcu/loadout_modes.h"

namespace lv::lcu {

Result<LoadoutMode> validate_mode_key(std::string_view mode_key, std::int64_t target_map_id) {
  for (const LoadoutMode& mode : LOADOUT_MODES) {
    if (mode.mode_key != mode_key) continue;
    // The key alone picks the row, so a wrong map is refused at once: "aram" with map 11 fails
    // because its row says 12.
    if (mode.map_id != target_map_id)
      return fail("Import blocked: mode " + std::string(mode_key) + " targets map " + std::to_string(mode.map_id) +
                  ", not " + std::to_string(target_map_id) + ".");
    return mode;
  }
  return fail("Import blocked: unknown game mode.");
}

std::string mode_item_set_uid(const LoadoutMode& mode, std::int64_t champion_id) {
  // Mode "brawl" and champion 22 give "LUMENVAULT_BRAWL_22".
  return "LUMENVAULT_" + std::string(mode.uid_tag) + "_" + std::to_string(champion_id);
}

std::string plain_item_set_uid(std::int64_t champion_id) { return "LUMENVAULT_" + std::to_string(champion_id); }

std::string mode_not_ready_message(std::string_view mode_key) {
  return "Import blocked: mode-specific " + std::string(mode_key) + " loadout content is not ready.";
}

}  // namespace lv::lcu
