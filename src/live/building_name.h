#pragma once
// What a tower or inhibitor name in an objective event says: which team lost it and in which
// lane. The game has written these names in two forms:
//   older:   Turret_T2_L_03_A, Barracks_T2_R1      team T1/T2, lane letter L top, C mid, R bottom
//   current: Turret_TOrder_L0_P3_<n>_0, Barracks_TChaos_L1_..., Inhib_TChaos_L1_...
//            team TOrder/TChaos, lane number 0 bottom, 1 mid, 2 top
// "L1" is therefore top in the older form and mid in the current one; the team's spelling tells
// the forms apart.
#include <optional>
#include <string_view>

namespace lv::live {

enum class BuildingKind { tower, inhibitor };
enum class BuildingTeam { order, chaos };
enum class Lane { top, mid, bottom };

struct BuildingName {
  BuildingKind kind = BuildingKind::tower;
  // The team that owned the building; absent when the name does not say.
  std::optional<BuildingTeam> team;
  std::optional<Lane> lane;

  bool operator==(const BuildingName&) const = default;
};

// Nothing for a text that is not a tower or inhibitor name.
std::optional<BuildingName> read_building_name(std::string_view name);

}  // namespace lv::live
