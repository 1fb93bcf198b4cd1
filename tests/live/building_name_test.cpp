/*
 * Runs read_building_name over one table of names in two forms, one with T1/T2 and a lane letter,
 * the other with TOrder/TChaos and a lane number, plus names that are no building.
 */
#include "live/building_name.h"

#include <gtest/gtest.h>

namespace lv::live {
namespace {

// The team part decides how the lane is read: L1 is top in "Barracks_T1_L1" but mid in
// "Turret_TChaos_L1_P3_3468090163_0".
TEST(BuildingName, BothFormsOfTowersAndInhibitors) {
  using K = BuildingKind;
  using T = BuildingTeam;
  // An outer nullopt means no building at all; a known kind may still lack its team or lane, as
  // "Turret" does.
  struct Case {
    const char* name;
    std::optional<BuildingName> expected;
  };
  const Case cases[] = {
      {"Turret_T2_L_03_A", BuildingName{K::tower, T::chaos, Lane::top}},
      {"Turret_T1_C_05_A", BuildingName{K::tower, T::order, Lane::mid}},
      {"Turret_T1_R_02_A", BuildingName{K::tower, T::order, Lane::bottom}},
      {"Turret_T1_C_01_A", BuildingName{K::tower, T::order, Lane::mid}},
      {"Barracks_T2_R1", BuildingName{K::inhibitor, T::chaos, Lane::bottom}},
      {"Barracks_T1_L1", BuildingName{K::inhibitor, T::order, Lane::top}},
      {"Barracks_T2_C1", BuildingName{K::inhibitor, T::chaos, Lane::mid}},
      // The current form numbers the lanes from the bottom: L0 is never top, L1 never top.
      {"Turret_TOrder_L0_P3_1785214417_0", BuildingName{K::tower, T::order, Lane::bottom}},
      {"Turret_TChaos_L1_P3_3468090163_0", BuildingName{K::tower, T::chaos, Lane::mid}},
      {"Turret_TOrder_L2_P3_4167452351_0", BuildingName{K::tower, T::order, Lane::top}},
      {"Barracks_TChaos_L0_P1_22", BuildingName{K::inhibitor, T::chaos, Lane::bottom}},
      {"Inhib_TOrder_L2_P1_1785214417", BuildingName{K::inhibitor, T::order, Lane::top}},
      {"Turret_TChaos_L7_P3_1_0", BuildingName{K::tower, T::chaos, std::nullopt}},
      // A lane number without a team that tells the form is read as neither.
      {"Turret_X_L1", BuildingName{K::tower, std::nullopt, std::nullopt}},
      {"Turret", BuildingName{K::tower, std::nullopt, std::nullopt}},
      {"Fire", std::nullopt},
      {"", std::nullopt},
      {"SRU_Baron", std::nullopt},
  };
  // The name is streamed because the loop goes on after a mismatch and the message must tell which
  // row failed.
  for (const Case& c : cases) EXPECT_EQ(read_building_name(c.name), c.expected) << c.name;
}

}  // namespace
}  // namespace lv::live
