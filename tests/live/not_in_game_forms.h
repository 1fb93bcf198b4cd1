/*
 * Holds the exact JSON texts that the command tests expect when no game is running.
 */
#pragma once
// The not-in-game answers of the live-data commands, written out by hand.
namespace lv::live::test {

// Compared as a string, so the order of the members matters as much as their values: unknown
// readings are null, while the champion key is an empty string and the item list an empty array.
inline constexpr const char* NOT_IN_GAME_OVERLAY =
    R"({"in_game":false,"game_mode":null,"champion":null,"champion_key":"","level":null,"cs":null,"kills":null,"deaths":null,)"
    R"("assists":null,"current_gold":null,"local_known":false,"own_health":null,"own_health_max":null,)"
    R"("own_resource":null,"own_resource_max":null,"own_items":[],"own_has_smite":false,"game_time":null,)"
    R"("q_level":null,"w_level":null,"e_level":null,"r_level":null,"trinket_item_id":null,"trinket_count":null,)"
    R"("trinket_ready":null,"map_terrain":null,"map_number":null})";
inline constexpr const char* NOT_IN_GAME_ROSTER = R"({"in_game":false,"game_mode":null,"players":[],"game_time":null})";

// Built from the two forms above, so the combined answer cannot drift from the single ones.
inline std::string not_in_game_hud() {
  return std::string(R"({"overlay":)") + NOT_IN_GAME_OVERLAY + R"(,"roster":)" + NOT_IN_GAME_ROSTER +
         R"(,"objectives":[]})";
}

}  // namespace lv::live::test
