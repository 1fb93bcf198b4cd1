// Web storage keys and lock names of the anonymous upload bookkeeping, shared by every window.
export const SESSION_SENT_KEY = "lumenvault-anon-meta-sent";
export const OLDER_META_SENT_IDS_KEY = "lumenvault-anon-meta-sent-ids";
export const META_ACKED_IDS_KEY = "lumenvault-anon-meta-acked-ids-v2";
export const SYNERGY_ACKED_IDS_KEY = "lumenvault-anon-synergy-acked-ids-v1";
export const META_ACKED_PREFIX = "lumenvault-anon-meta-acked-bloom-v1";
export const SYNERGY_ACKED_PREFIX = "lumenvault-anon-synergy-acked-bloom-v1";
export const META_PENDING_KEY = "lumenvault-anon-meta-pending-batches-v1";
export const SYNERGY_PENDING_KEY = "lumenvault-anon-synergy-pending-batches-v1";
export const DECISION_PENDING_KEY = "lumenvault-anon-match-decision-pending-v1";
export const META_QUARANTINE_KEY = "lumenvault-anon-meta-quarantine-v5";
export const SYNERGY_QUARANTINE_KEY = "lumenvault-anon-synergy-quarantine-v2";
export const DECISION_QUARANTINE_KEY = "lumenvault-anon-match-decision-quarantine-v1";
export const META_QUARANTINE_PREFIX = `${META_QUARANTINE_KEY}-bloom-v1`;
export const SYNERGY_QUARANTINE_PREFIX = `${SYNERGY_QUARANTINE_KEY}-bloom-v1`;
export const RECEIPTS_KEY = "lumenvault-upload-receipt-v1";
/** Per batch token: how many runs got an answer that was not exact (or could not rebuild it). */
export const ATTEMPTS_KEY = "lumenvault-anon-upload-attempts-v1";

export const BINDING_KEY = "lumenvault-anon-upload-archive-clear-v1";
export const UPLOAD_LOCK = "lumenvault-anon-pool-upload-v2";
export const LEASE_PREFIX = `${UPLOAD_LOCK}:lease:`;

/** The decision pending list of one archive generation (the bare key for the empty marker). */
export const decisionPendingKey = (marker: string) =>
  marker === "" ? DECISION_PENDING_KEY : `${DECISION_PENDING_KEY}:${marker}`;
