#pragma once
// The sample figures of a preview frame: force mode without a running match, so that the panels
// can be placed and judged before a game.
#include <array>
#include <cstdint>
#include <string_view>

namespace lv::hud::preview {

inline constexpr std::int64_t CS = 184;
inline constexpr double CS_GAME_TIME = 1428.0;
inline constexpr std::array<double, 8> CS_HISTORY = {6.8, 7.0, 7.3, 7.1, 7.6, 7.8, 7.7, 8.1};

inline constexpr std::int64_t KILLS = 7;
inline constexpr std::int64_t DEATHS = 2;
inline constexpr std::int64_t ASSISTS = 9;
inline constexpr std::array<std::int64_t, 3> ITEM_IDS = {1055, 3006, 6672};
inline constexpr std::int64_t ITEMS_GOLD = 8825;
inline constexpr std::int64_t OPPONENT_ITEMS_GOLD = 7442;
inline constexpr std::int64_t CS_DIFF = 12;
inline constexpr double OPPONENT_CS_PER_MIN = 7.2;
inline constexpr double KILL_PARTICIPATION = 37.0;
inline constexpr double OPPONENT_KILL_PARTICIPATION = 35.0;
inline constexpr double OPPONENT_KDA = 2.8;
inline constexpr std::int64_t OPPONENT_LEVEL = 10;

// Also the skill panel's champion whenever the snapshot names none.
inline constexpr std::string_view SKILL_CHAMPION = "Jinx";
inline constexpr std::uint64_t LEVEL = 11;
inline constexpr std::int64_t Q_RANK = 5;
inline constexpr std::int64_t W_RANK = 3;
inline constexpr std::int64_t E_RANK = 1;
inline constexpr std::int64_t R_RANK = 1;
inline constexpr std::string_view ROUTE_TEXT = "Red Brambleback \u00b7 ~1:35";

inline constexpr std::int64_t WARD_CHARGES = 1;
inline constexpr std::int64_t WARD_RECHARGE_SECS = 74;

// Team figures, when both team lists are empty.
inline constexpr std::array<std::int64_t, 5> TAB_ROW_DIFF = {1383, 825, 0, -200, 520};
inline constexpr std::int64_t ORDER_GOLD = 25978;
inline constexpr std::int64_t CHAOS_GOLD = 24050;
inline constexpr std::int64_t ORDER_KILLS = 18;
inline constexpr std::int64_t CHAOS_KILLS = 10;
inline constexpr double ORDER_AVERAGE_LEVEL = 1.0;
inline constexpr double CHAOS_AVERAGE_LEVEL = 1.0;

}  // namespace lv::hud::preview
