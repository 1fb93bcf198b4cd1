// The build-set engine parts the companion feed reads, imported together once a draft is live.
export { itemPrioritiesFor } from "../buildSets/itemPriorities";
export { loadoutPackages } from "../buildSets/packages";
export { bestDiscovery, communityAggregateOf } from "../buildSets/roomDiscovery";
