// The match archive: where it lives, its records and ledgers, the clear, the sync and the hook.
export * from "./adviceLedger";
export * from "./backends";
export * from "./backfill";
export * from "./channels";
export * from "./clientRecord";
export * from "./errors";
export * from "./files";
export * from "./front";
export * from "./lifecycle";
export * from "./lpLedger";
export * from "./matchRecord";
export * from "./matchStore";
export * from "./recordTypes";
export * from "./syncState";
export * from "./timeline";
export * from "./useArchive";
