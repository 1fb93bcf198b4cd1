// The statistics service client and the query rules it shares with the service.
export * from "./queryRules";
export { synergyRevision } from "./canonicalSynergy";
export { evidenceSliceRevision } from "./evidenceSlice";
export { isRevision } from "./revision";
export {
  RiotDataProvider,
  type TierRole,
} from "./RiotDataProvider";
