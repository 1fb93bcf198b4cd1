// The one seam for web storage: the browser's own storage, or any stand-in with the same three
// methods. Reading it never throws; a storage that is switched off reads as missing.
export interface StorageLike {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

/** A storage whose keys can be listed; every member may throw, as the browser's may. */
export interface EnumerableStorage extends StorageLike {
  readonly length: number;
  key(index: number): string | null;
}

/** The part of the Web Locks API the stores use: exclusive locks, optionally only when free. */
export interface LockManagerLike {
  request<T>(
    name: string,
    options: { mode?: "exclusive" | "shared"; ifAvailable?: boolean },
    callback: (lock: unknown) => T | Promise<T>,
  ): Promise<T>;
}

/** The browser's web locks, or null where the platform has none. */
export function browserLocks(): LockManagerLike | null {
  try {
    const locks = typeof navigator !== "undefined" ? navigator.locks : undefined;
    return locks && typeof locks.request === "function" ? (locks as LockManagerLike) : null;
  } catch {
    return null;
  }
}

export function browserStorage(): StorageLike | null {
  return browserEnumerableStorage();
}

/** The browser's local storage with its key listing, or null where it is switched off. */
export function browserEnumerableStorage(): EnumerableStorage | null {
  try {
    return typeof window !== "undefined" && window.localStorage ? window.localStorage : null;
  } catch {
    return null;
  }
}

export function readText(storage: StorageLike | null, key: string): string | null {
  try {
    return storage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

/** True when the value was stored. */
export function writeText(storage: StorageLike | null, key: string, value: string): boolean {
  try {
    if (!storage) return false;
    storage.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

export function removeKey(storage: StorageLike | null, key: string): void {
  try {
    storage?.removeItem(key);
  } catch {
    // A storage that refuses removal keeps its value; readers validate it anyway.
  }
}

export function readJson(storage: StorageLike | null, key: string): unknown {
  const text = readText(storage, key);
  if (text === null) return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}
