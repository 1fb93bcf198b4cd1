#pragma once
// The game-knowledge tables under src/hud/tables/, compiled into the program as text; the
// champion names' table is the live data's (live/champion_aliases.json).
#include <string_view>

#include "live/champion_keys.h"

namespace lv::hud {

using live::embedded_champion_aliases_json;
std::string_view embedded_item_gold_costs_json();
std::string_view embedded_skill_orders_json();

}  // namespace lv::hud
