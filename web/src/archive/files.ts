// Names the archive shares with the native store and with every other window: file names, web
// storage keys and web lock names.
export const MATCHES_FILE = "matches-v1.ndjson";
export const STATE_FILE = "state-v1.json";
export const ADVICE_FILE = "advice-v1.ndjson";
export const LP_FILE = "lp-v1.ndjson";
export const EXPORT_FILE = "export-v1.json";

/** The five archive files, in the order the native store deletes them. */
export const ARCHIVE_FILES: readonly string[] = [MATCHES_FILE, STATE_FILE, ADVICE_FILE, LP_FILE, EXPORT_FILE];

export const EPOCH_KEY = "lumenvault-synergy-epoch-v1";
export const BUST_KEY = "lumenvault-synergy-bust-v1";
export const CLEAR_COMPLETE_KEY = "lumenvault-archive-clear-complete-v1";
export const CLEAR_PENDING_KEY = "lumenvault-archive-clear-pending-v1";
export const SYNERGY_SNAPSHOT_KEY = "lumenvault-synergy-snapshot-v2";

export const ARCHIVE_WRITE_LOCK = "lumenvault-archive-write";
export const CLEAR_FLOW_LOCK = "lumenvault-archive-clear-flow";
export const SNAPSHOT_WRITE_LOCK = "lumenvault-synergy-snapshot-write";

/** Native chunk size: no single command answer holds the whole match file. */
export const CHUNK_BYTES = 262_144;
