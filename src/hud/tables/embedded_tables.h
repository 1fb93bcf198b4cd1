#pragma once
// The three game-knowledge tables under src/hud/tables/, compiled into the program as text.
#include <string_view>

namespace lv::hud {

std::string_view embedded_champion_aliases_json();
std::string_view embedded_item_gold_costs_json();
std::string_view embedded_skill_orders_json();

}  // namespace lv::hud
