// Where the archive lives: the native files inside the desktop shell, IndexedDB in a plain browser,
// memory when the page has neither. Every backend offers the same operations.
import type { ArchiveTicket } from "../api/fallbacks";
import {
  archiveAppend,
  archiveBegin,
  archiveClearAll,
  archiveRead,
  archiveReadChunk,
  archiveRelease,
  archiveRemove,
  archiveStat,
  archiveTransaction,
  archiveWrite,
  type ArchiveWriteEntry,
} from "../api/stores";
import { isDesktopShell } from "../shell/presence";
import { ARCHIVE_FILES, CHUNK_BYTES } from "./files";

export type BackendKind = "native" | "indexeddb" | "memory";
export type Ticket = ArchiveTicket | null;

export interface ArchiveBackend {
  kind: BackendKind;
  read(name: string): Promise<string>;
  readAll?(names: readonly string[]): Promise<Record<string, string>>;
  readChunks(name: string): AsyncIterable<string>;
  append(name: string, text: string, ticket: Ticket): Promise<void>;
  write(name: string, text: string, ticket: Ticket): Promise<void>;
  writeAll(entries: readonly ArchiveWriteEntry[], ticket: Ticket): Promise<void>;
  transact?(
    names: readonly string[],
    fn: (texts: Record<string, string>) => readonly ArchiveWriteEntry[],
  ): Promise<void>;
  remove(name: string, ticket: Ticket): Promise<void>;
  begin?(): Promise<Ticket>;
  release?(ticket: Ticket): Promise<void>;
  clearAll?(): Promise<void>;
  info(name: string): Promise<{ bytes: number; path: string | null }>;
}

/** A torn tail (a last line without its end) must not swallow the next record. */
export const appendOnFreshLine = (stored: string, text: string) =>
  stored.length > 0 && !stored.endsWith("\n") ? `\n${text}` : text;

function* slices(text: string): Generator<string> {
  for (let start = 0; start < text.length; start += CHUNK_BYTES) yield text.slice(start, start + CHUNK_BYTES);
}

// ---- native ----

async function* nativeChunks(name: string): AsyncGenerator<string> {
  let offset = 0;
  for (;;) {
    const chunk = await archiveReadChunk(name, offset, CHUNK_BYTES);
    if (chunk.text !== "") yield chunk.text;
    if (chunk.eof) return;
    if (chunk.nextOffset <= offset) throw new Error("Arşiv chunk okuması ilerlemedi");
    offset = chunk.nextOffset;
  }
}

/** Whether the native file ends in the middle of a line; read from its last byte only. */
async function nativeTailIsOpen(name: string): Promise<boolean> {
  const stat = await archiveStat(name);
  if (!stat || !stat.exists || stat.bytes <= 0) return false;
  try {
    const chunk = await archiveReadChunk(name, stat.bytes - 1, 1);
    return !chunk.text.endsWith("\n");
  } catch {
    // The last byte inside a multi-byte character does not read alone: not a line end.
    return true;
  }
}

export const nativeBackend: ArchiveBackend = {
  kind: "native",
  read: (name) => archiveRead(name),
  readChunks: nativeChunks,
  async append(name, text, ticket) {
    const open = await nativeTailIsOpen(name);
    await archiveAppend(name, open ? `\n${text}` : text, ticket);
  },
  write: (name, text, ticket) => archiveWrite(name, text, ticket),
  writeAll: (entries, ticket) => archiveTransaction(entries, ticket),
  remove: (name, ticket) => archiveRemove(name, ticket),
  begin: () => archiveBegin(),
  release: (ticket) => archiveRelease(ticket),
  async clearAll() {
    await archiveClearAll();
  },
  async info(name) {
    const stat = await archiveStat(name);
    return stat ? { bytes: stat.bytes, path: stat.path } : { bytes: 0, path: null };
  },
};

// ---- IndexedDB ----

export const ARCHIVE_DATABASE = "lumenvault-archive";
const STORE = "files";

function openDatabase(): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(ARCHIVE_DATABASE, 1);
    request.onupgradeneeded = () => {
      if (!request.result.objectStoreNames.contains(STORE)) request.result.createObjectStore(STORE);
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(new Error("IndexedDB open failed"));
    request.onblocked = () => reject(new Error("IndexedDB open blocked"));
  });
}

const textOf = (value: unknown) => (typeof value === "string" ? value : "");

/** Runs `body` in one transaction; resolves with its result once the transaction completed. */
async function inTransaction<T>(
  mode: IDBTransactionMode,
  failed: string,
  aborted: string,
  body: (store: IDBObjectStore, done: (value: T) => void) => void,
): Promise<T> {
  const db = await openDatabase();
  try {
    return await new Promise<T>((resolve, reject) => {
      const transaction = db.transaction(STORE, mode);
      let result: T;
      transaction.oncomplete = () => resolve(result);
      transaction.onerror = () => reject(new Error(failed));
      transaction.onabort = () => reject(new Error(aborted));
      try {
        body(transaction.objectStore(STORE), (value) => {
          result = value;
        });
      } catch {
        transaction.abort();
      }
    });
  } finally {
    db.close();
  }
}

function readValues(names: readonly string[], failed: string, aborted: string) {
  return inTransaction<Record<string, string>>("readonly", failed, aborted, (store, done) => {
    const texts: Record<string, string> = {};
    for (const name of names) {
      const request = store.get(name);
      request.onsuccess = () => {
        texts[name] = textOf(request.result);
        done(texts);
      };
    }
    if (names.length === 0) done(texts);
  });
}

function putAll(entries: readonly ArchiveWriteEntry[]) {
  return inTransaction<void>(
    "readwrite",
    "IndexedDB transaction failed",
    "IndexedDB transaction aborted",
    (store) => {
      for (const entry of entries) store.put(entry.text, entry.name);
    },
  );
}

export const indexedDbBackend: ArchiveBackend = {
  kind: "indexeddb",
  async read(name) {
    const texts = await readValues(
      [name],
      `IndexedDB read failed: ${name}`,
      `IndexedDB read failed: ${name}`,
    );
    return texts[name] ?? "";
  },
  readAll: (names) => readValues(names, "IndexedDB snapshot read failed", "IndexedDB snapshot read aborted"),
  async *readChunks(name) {
    yield* slices(await indexedDbBackend.read(name));
  },
  append: (name, text) =>
    inTransaction<void>(
      "readwrite",
      "IndexedDB transaction failed",
      "IndexedDB transaction aborted",
      (store) => {
        const request = store.get(name);
        request.onsuccess = () => {
          const stored = textOf(request.result);
          store.put(stored + appendOnFreshLine(stored, text), name);
        };
      },
    ),
  write: (name, text) => putAll([{ name, text }]),
  writeAll: (entries) => putAll(entries),
  transact: (names, fn) =>
    inTransaction<void>(
      "readwrite",
      "IndexedDB transaction failed",
      "IndexedDB transaction aborted",
      (store) => {
        const texts: Record<string, string> = {};
        let left = names.length;
        const finish = () => {
          for (const entry of fn(texts)) store.put(entry.text, entry.name);
        };
        if (left === 0) finish();
        for (const name of names) {
          const request = store.get(name);
          request.onsuccess = () => {
            texts[name] = textOf(request.result);
            left -= 1;
            if (left === 0) finish();
          };
        }
      },
    ),
  // The key stays, holding nothing: the file reads as empty.
  remove: (name) => putAll([{ name, text: "" }]),
  clearAll: () =>
    inTransaction<void>("readwrite", "IndexedDB clear failed", "IndexedDB clear aborted", (store) => {
      for (const name of ARCHIVE_FILES) store.delete(name);
    }),
  async info(name) {
    return { bytes: (await indexedDbBackend.read(name)).length, path: null };
  },
};

// ---- memory ----

const memoryFiles = new Map<string, string>();

export const memoryBackend: ArchiveBackend = {
  kind: "memory",
  read: async (name) => memoryFiles.get(name) ?? "",
  async *readChunks(name) {
    yield* slices(memoryFiles.get(name) ?? "");
  },
  async append(name, text) {
    const stored = memoryFiles.get(name) ?? "";
    memoryFiles.set(name, stored + appendOnFreshLine(stored, text));
  },
  write: async (name, text) => {
    memoryFiles.set(name, text);
  },
  writeAll: async (entries) => {
    for (const entry of entries) memoryFiles.set(entry.name, entry.text);
  },
  remove: async (name) => {
    memoryFiles.delete(name);
  },
  info: async (name) => ({ bytes: (memoryFiles.get(name) ?? "").length, path: null }),
};

const hasIndexedDb = (): boolean => {
  try {
    return typeof indexedDB !== "undefined" && indexedDB !== null;
  } catch {
    return false;
  }
};

/** Chosen at every use: a page can gain or lose the bridge. */
export function archiveBackend(): ArchiveBackend {
  if (isDesktopShell()) return nativeBackend;
  return hasIndexedDb() ? indexedDbBackend : memoryBackend;
}
