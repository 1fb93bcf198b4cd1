// The sync checkpoints by account in state-v1.json.
import type { SyncState } from "./recordTypes";

export const SKIPPED_KEPT = 500;

export const defaultSyncState = (owner: string): SyncState => ({
  v: 6,
  owner,
  deepOffset: 0,
  exhausted: false,
  lastSyncAt: 0,
  skipped: [],
});

const objectOrNull = (value: unknown): Record<string, unknown> | null =>
  typeof value === "object" && value !== null && !Array.isArray(value)
    ? (value as Record<string, unknown>)
    : null;

const versionFits = (entry: Record<string, unknown>) => entry.v === 6 || entry.v === undefined;

/** A stored checkpoint over the default, with the owner forced and each field checked. */
function mergedState(owner: string, entry: Record<string, unknown>): SyncState {
  const base = defaultSyncState(owner);
  const offset = entry.deepOffset;
  return {
    v: 6,
    owner,
    deepOffset:
      typeof offset === "number" && Number.isSafeInteger(offset) && offset >= 0 ? offset : base.deepOffset,
    exhausted: typeof entry.exhausted === "boolean" ? entry.exhausted : base.exhausted,
    lastSyncAt:
      typeof entry.lastSyncAt === "number" && Number.isFinite(entry.lastSyncAt)
        ? entry.lastSyncAt
        : base.lastSyncAt,
    skipped: Array.isArray(entry.skipped)
      ? entry.skipped.filter((id): id is string => typeof id === "string").slice(-SKIPPED_KEPT)
      : base.skipped,
  };
}

/** The owner's checkpoint from the state file's text; the default when there is none. */
export function parseSyncState(text: string, owner: string): SyncState {
  if (text.trim() === "") return defaultSyncState(owner);
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return defaultSyncState(owner);
  }
  const top = objectOrNull(parsed);
  if (top === null) return defaultSyncState(owner);
  const byOwner = objectOrNull(top.byOwner);
  if (byOwner !== null) {
    const entry = objectOrNull(byOwner[owner]);
    return entry !== null && versionFits(entry) ? mergedState(owner, entry) : defaultSyncState(owner);
  }
  return top.owner === owner && versionFits(top) ? mergedState(owner, top) : defaultSyncState(owner);
}

export class CorruptStateFile extends Error {
  constructor() {
    super("state dosyası bozuk; diğer hesapların checkpoint'i silinmez");
    this.name = "CorruptStateFile";
  }
}

/** Every account's checkpoint of the stored text; a text that does not parse is never replaced. */
export function checkpointsOf(text: string): Record<string, unknown> {
  if (text.trim() === "") return {};
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    throw new CorruptStateFile();
  }
  const top = objectOrNull(parsed);
  if (top === null) return {};
  const byOwner = objectOrNull(top.byOwner);
  if (byOwner !== null) return { ...byOwner };
  return typeof top.owner === "string" ? { [top.owner]: top } : {};
}

export const stateFileText = (byOwner: Record<string, unknown>) => JSON.stringify({ v: 6, byOwner });
