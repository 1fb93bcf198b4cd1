// Where static data is cached: the native file cache inside the desktop shell, the browser
// database outside it, page memory as the last resort. Chosen again on every call.
import { isDesktopShell } from "../api/invoke";
import { cacheClear, cacheRead, cacheStat, cacheWrite } from "../api/stores";

export interface CacheInfo {
  bytes: number;
  path: string | null;
}

export interface CacheBackend {
  readonly kind: "native" | "indexeddb" | "memory";
  read(name: string): Promise<string>;
  write(name: string, text: string): Promise<void>;
  clear(): Promise<void>;
  info(name: string): Promise<CacheInfo>;
}

export const nativeCacheBackend: CacheBackend = {
  kind: "native",
  read: (name) => cacheRead(name),
  write: (name, text) => cacheWrite(name, text),
  async clear() {
    await cacheClear();
  },
  async info(name) {
    const stat = await cacheStat(name);
    return { bytes: stat?.bytes ?? 0, path: stat?.path ?? null };
  },
};

const DATABASE_NAME = "lumenvault-ddragon";
const STORE_NAME = "files";

function openDatabase(factory: IDBFactory): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = factory.open(DATABASE_NAME, 1);
    request.onupgradeneeded = () => {
      if (!request.result.objectStoreNames.contains(STORE_NAME)) request.result.createObjectStore(STORE_NAME);
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error ?? new Error("indexedDB open failed"));
  });
}

function settleRequest<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error ?? new Error("indexedDB request failed"));
  });
}

function settleTransaction(transaction: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error ?? new Error("indexedDB transaction failed"));
    transaction.onabort = () => reject(transaction.error ?? new Error("indexedDB transaction aborted"));
  });
}

export function indexedDbCacheBackend(factory: IDBFactory): CacheBackend {
  let database: Promise<IDBDatabase> | null = null;
  const open = () => {
    database ??= openDatabase(factory).catch((error: unknown) => {
      database = null;
      throw error;
    });
    return database;
  };
  const read = async (name: string): Promise<string> => {
    try {
      const db = await open();
      const value = await settleRequest(
        db.transaction(STORE_NAME, "readonly").objectStore(STORE_NAME).get(name),
      );
      return typeof value === "string" ? value : "";
    } catch {
      return "";
    }
  };
  return {
    kind: "indexeddb",
    read,
    async write(name, text) {
      const db = await open();
      const transaction = db.transaction(STORE_NAME, "readwrite");
      const store = transaction.objectStore(STORE_NAME);
      store.put(text, name);
      store.put(text.length, `bytes:${name}`);
      await settleTransaction(transaction);
    },
    async clear() {
      try {
        const db = await open();
        const transaction = db.transaction(STORE_NAME, "readwrite");
        transaction.objectStore(STORE_NAME).clear();
        await settleTransaction(transaction);
      } catch {
        // Nothing to clear is as good as cleared.
      }
    },
    async info(name) {
      try {
        const db = await open();
        const stored = await settleRequest(
          db.transaction(STORE_NAME, "readonly").objectStore(STORE_NAME).get(`bytes:${name}`),
        );
        if (typeof stored === "number" && stored > 0) return { bytes: stored, path: null };
      } catch {
        // Fall back to measuring the text itself.
      }
      return { bytes: (await read(name)).length, path: null };
    },
  };
}

export function memoryCacheBackend(): CacheBackend {
  const files = new Map<string, string>();
  return {
    kind: "memory",
    read: async (name) => files.get(name) ?? "",
    write: async (name, text) => {
      files.set(name, text);
    },
    clear: async () => files.clear(),
    info: async (name) => ({ bytes: (files.get(name) ?? "").length, path: null }),
  };
}

let pageMemory: CacheBackend | null = null;
let pageDatabase: { factory: IDBFactory; backend: CacheBackend } | null = null;

export function chooseCacheBackend(): CacheBackend {
  if (isDesktopShell()) return nativeCacheBackend;
  const factory = typeof indexedDB === "undefined" ? undefined : indexedDB;
  if (factory) {
    if (pageDatabase?.factory !== factory)
      pageDatabase = { factory, backend: indexedDbCacheBackend(factory) };
    return pageDatabase.backend;
  }
  pageMemory ??= memoryCacheBackend();
  return pageMemory;
}
