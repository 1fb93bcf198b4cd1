// The module `synergyMeta`: how well two champions do on the same team, from the player's archive
// and the verified community documents, as shrunk win rates, deltas and lane-duo scores.
export { ROLE_ORDER } from "../stats/queryRules";
export { teamComposition } from "../uploads/uploadRows";
export { aggregateSynergy, type AggregateOptions } from "./aggregateSynergy";
export { mergeCommunitySlices, parseCommunitySynergy } from "./communitySynergy";
export { overlayCommunitySynergy } from "./overlaySynergy";
export {
  directedPairList,
  laneDuoScore,
  laneDuoScore as measuredDuoScore,
  pairList,
  partnersFor,
  rolePairList,
  type LaneDuoScore,
} from "./synergyLists";
export { pairKey, rolePairKey } from "./synergyMath";
export * from "./synergyTypes";
