// The built-in build knowledge of data patch 16.16.1: champion table, archetypes, templates,
// item rules and the build path generator.
//
// Other modules know some of these by other names: itemPaths → generateBuilds,
// championArchetype → archetypeFor, isMeleeChampion → isMelee.
export { archetypeFor, botLaneArchetype } from "./archetypeFor";
export {
  AP_ARCHETYPES,
  BOT_LANE_ARCHETYPES,
  FIGHTER_ARCHETYPES,
  ROLE_ARCHETYPES,
  SUPPORT_CLASS_ARCHETYPES,
  UTILITY_SUPPORT_ARCHETYPES,
  type Archetype,
} from "./archetypeTables";
export { capBuildLength } from "./buildLists";
export { generateBuilds, type EnemyContext, type GeneratedBuild } from "./buildGenerator";
export { PATH_NAMES, allTemplates, templatesFor, type BuildTemplate, type PathName } from "./buildTemplates";
export {
  CHAMPION_BUILD_TABLE,
  championBuildRow,
  type ChampionTableRow,
  type SuggestedArchetype,
} from "./championBuildTable";
export { MELEE_CHAMPIONS, isMelee } from "./championRange.generated";
export { firstRecallFor } from "./firstRecall";
export {
  EXCLUSIVE_GROUPS,
  SURVIVAL_ITEMS,
  isBootsItem,
  isSurvivalItem,
  itemNormalForm,
  itemsClash,
} from "./itemRules";
