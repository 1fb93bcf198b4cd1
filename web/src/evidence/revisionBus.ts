// The revision bus of one evidence store: a record in web storage that other windows hear as a
// storage event, and listeners in this page. A window that hears of a revision it lacks refetches.
import { isRevision } from "../stats/revision";
import { browserStorage, readText, writeText, type StorageLike } from "../storage/storageLike";

export interface RevisionRecord {
  key: string;
  /** null means: changed, fetch again. */
  revision: string | null;
  nonce: string;
}

export type RevisionListener = (record: RevisionRecord) => void;

export interface RevisionBus {
  readonly storageKey: string;
  publishRevision(key: string, revision: string | null, force?: boolean): void;
  subscribeRevisions(listener: RevisionListener): () => void;
  /** Parses a stored text; anything invalid is null. */
  parseRecord(text: string | null): RevisionRecord | null;
}

let nonceCounter = 0;
const nextNonce = (): string => `${Date.now().toString(36)}-${(nonceCounter += 1).toString(36)}`;

export function parseRevisionRecord(text: string | null): RevisionRecord | null {
  if (text === null) return null;
  try {
    const value = JSON.parse(text) as Partial<RevisionRecord> | null;
    if (!value || typeof value.key !== "string" || typeof value.nonce !== "string") return null;
    if (value.revision !== null && !isRevision(value.revision)) return null;
    return { key: value.key, revision: value.revision, nonce: value.nonce };
  } catch {
    return null;
  }
}

export function createRevisionBus(
  storageKey: string,
  storage: () => StorageLike | null = browserStorage,
): RevisionBus {
  const listeners = new Set<RevisionListener>();
  return {
    storageKey,
    parseRecord: parseRevisionRecord,
    publishRevision(key, revision, force = false) {
      // Every reader drops a revision of another form: storing it would only repeat the write and
      // the storage event on each publish.
      if (revision !== null && !isRevision(revision)) return;
      const record: RevisionRecord = { key, revision, nonce: nextNonce() };
      for (const listener of [...listeners]) {
        try {
          listener(record);
        } catch {
          // One broken listener must not keep the others from hearing the revision.
        }
      }
      const target = storage();
      const stored = parseRevisionRecord(readText(target, storageKey));
      // An identical record is not rewritten, so it raises no storage event elsewhere.
      if (!force && stored && stored.key === key && stored.revision === revision) return;
      writeText(target, storageKey, JSON.stringify(record));
    },
    subscribeRevisions(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

/** In-page records and other windows' storage events of the bus, as one subscription. */
export function listenRevisions(bus: RevisionBus, listener: RevisionListener): () => void {
  const stopBus = bus.subscribeRevisions(listener);
  const onStorage = (event: StorageEvent) => {
    if (event.key !== bus.storageKey) return;
    const record = bus.parseRecord(event.newValue);
    if (record) listener(record);
  };
  if (typeof window !== "undefined") window.addEventListener("storage", onStorage);
  return () => {
    stopBus();
    if (typeof window !== "undefined") window.removeEventListener("storage", onStorage);
  };
}

export const communityMetaBus = createRevisionBus("lumenvault-community-meta-revision-v1");
export const globalMatchupBus = createRevisionBus("lumenvault-global-matchup-revision-v2");
export const globalSynergyBus = createRevisionBus("lumenvault-global-synergy-revision-v3");
