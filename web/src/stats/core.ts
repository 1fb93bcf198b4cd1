// The statistics service client and the query rules it shares with the service.
export * from "./queryRules";
export { canonicalSynergyJson, synergyRevision } from "./canonicalSynergy";
export { evidenceSliceRevision, evidenceSliceText, type EvidenceSliceInput } from "./evidenceSlice";
export { isRevision } from "./revision";
export { REGION_TABLE, DEFAULT_REGION, isRegion, regionLabel, type RegionRow } from "./regions";
export {
  REQUEST_TIMEOUT_MS,
  RiotDataProviderRequestError,
  readRetryAfter,
  type RequestOptions,
} from "./requestCore";
export {
  RiotDataProvider,
  type AnonymousRejection,
  type CommunityMetaOptions,
  type TierRole,
} from "./RiotDataProvider";
