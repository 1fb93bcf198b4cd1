// Web storage in memory for tests, in insertion order like the browser's, with switches that make
// reads, writes or key listing throw as a full or blocked storage does.
import type { EnumerableStorage } from "../../src/storage/storageLike";

export interface MemoryStorage extends EnumerableStorage {
  entries: Map<string, string>;
  failReads: boolean;
  failWrites: boolean;
  failListing: boolean;
  /** Keys whose reads throw. */
  failReadKeys: RegExp | null;
  /** Keys whose writes throw. */
  failWriteKeys: Set<string>;
  writes: string[];
}

export function memoryStorage(initial: Record<string, string> = {}): MemoryStorage {
  const entries = new Map(Object.entries(initial));
  const storage: MemoryStorage = {
    entries,
    failReads: false,
    failWrites: false,
    failListing: false,
    failReadKeys: null,
    failWriteKeys: new Set(),
    writes: [],
    get length() {
      if (storage.failListing) throw new Error("storage listing blocked");
      return entries.size;
    },
    key(index) {
      if (storage.failListing) throw new Error("storage listing blocked");
      return [...entries.keys()][index] ?? null;
    },
    getItem(key) {
      if (storage.failReads || storage.failReadKeys?.test(key)) throw new Error("storage read blocked");
      return entries.get(key) ?? null;
    },
    setItem(key, value) {
      if (storage.failWrites || storage.failWriteKeys.has(key)) throw new Error("QuotaExceededError");
      storage.writes.push(key);
      entries.set(key, String(value));
    },
    removeItem(key) {
      if (storage.failWrites) throw new Error("storage write blocked");
      entries.delete(key);
    },
  };
  return storage;
}
