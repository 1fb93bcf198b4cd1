// Build learning from archived matches, its recommendations and discoveries.
//
// Other modules know some of these by other names: learnedOption → LearnedOption,
// shrunkWinRate → shrinkRate, learnedBuildMemory → learnBuilds.
export {
  BuildLearner,
  type FlashKey,
  type ItemTiming,
  type LearnOptions,
  type LearnedBuilds,
  type LearnedChampion,
} from "./buildLearner";
export {
  annotateWithCommunity,
  communityDiscoveries,
  personalDiscoveries,
  timingInsight,
  type CommunityDiscovery,
  type PersonalDiscovery,
} from "./buildDiscoveries";
export {
  bestOption,
  passesEvidence,
  recommendSlot,
  setEnemyLanePartner,
  setLaneConfidence,
  setLanePartner,
  type RecommendOptions,
  type SlotRecommendation,
} from "./buildRecommendations";
export {
  communityOptions,
  mergeServiceBuildStats,
  scopeCommunityToRole,
  type CommunityAggregate,
  type ServiceBuildStats,
} from "./communityAggregate";
export { SLOT_FIELDS, type LearnSlot, type LearnedBucket, type LearnedOption } from "./learnedBuckets";
export { DEFAULT_LEARN_BATCH, learnBuilds, learnBuildsInBatches, type BatchOptions } from "./learnBuilds";
export {
  buildFromRecord,
  countsForMode,
  enemyCompContext,
  optionConfidence,
  patchWeight,
  primaryMinorsFromPerks,
  secondaryPairCode,
  secondaryPairFromCode,
  secondaryPairFromPerks,
  shrinkRate,
  skillMaxCode,
  skillMaxLetters,
  skillOrderFromLevels,
  skillStartCode,
  skillStartLetters,
  spellPairCode,
  spellPairFromCode,
} from "./learningFeatures";
export type { LearningRecord, LearningRosterEntry } from "./learningRecord";
export { localCommunityAggregate, type LocalCommunityAggregate } from "./localCommunity";
