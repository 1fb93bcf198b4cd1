// Evidence of the statistics service shared between windows: revision buses, the community meta
// and global stores, and the population gate.
export * from "./revisionBus";
export * from "./communityMetaDocument";
export * from "./communityMetaStore";
export * from "./globalEvidence";
export * from "./populationGate";
export * from "./evidenceCodec";
export * from "./lobbyEvidence";
export * from "./useLobbyEvidence";
