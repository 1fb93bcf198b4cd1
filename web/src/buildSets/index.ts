// The draft engine's tables: what the draft views import.
export * from "./runeIds";
export * from "./matchupPlan";
export * from "./lanes";
export * from "./statsMerge";
export * from "./matchupTable";
export * from "./sliceReader";
export * from "./timing";
export * from "./duo";
export * from "./enemyScan";
export * from "./mobility";
export * from "./runeTables";
export * from "./runePages";
export * from "./spells";
export * from "./skills";
export * from "./packages";
export * from "./adaptation";
