// What the upload bookkeeping needs of the page: shared and session storage, web locks, the
// archive lifecycle, a clock, a pause and SHA-256. Tests hand in their own; the app uses the page's.
import { archiveLifecycle, type CurrentLifecycle } from "../archive/lifecycle";
import {
  browserEnumerableStorage,
  browserLocks,
  type EnumerableStorage,
  type LockManagerLike,
  type StorageLike,
} from "../storage/storageLike";

export interface UploadEnv {
  storage: EnumerableStorage | null;
  session: StorageLike | null;
  locks: LockManagerLike | null;
  lifecycle: () => CurrentLifecycle | null;
  now: () => number;
  sleep: (ms: number) => Promise<void>;
  /** Lower-case hex SHA-256 of the text's UTF-8 bytes; null without the web crypto digest. */
  sha256: (text: string) => Promise<string | null>;
}

function browserSession(): StorageLike | null {
  try {
    return typeof window !== "undefined" && window.sessionStorage ? window.sessionStorage : null;
  } catch {
    return null;
  }
}

export async function sha256Hex(text: string): Promise<string | null> {
  try {
    const subtle = typeof crypto !== "undefined" ? crypto.subtle : undefined;
    if (!subtle) return null;
    const digest = await subtle.digest("SHA-256", new TextEncoder().encode(text));
    return [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, "0")).join("");
  } catch {
    return null;
  }
}

export function pageUploadEnv(): UploadEnv {
  return {
    storage: browserEnumerableStorage(),
    session: browserSession(),
    locks: browserLocks(),
    lifecycle: archiveLifecycle,
    now: () => Date.now(),
    sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
    sha256: sha256Hex,
  };
}

/** Every key of the storage; null when they cannot be listed. */
export function listKeys(storage: EnumerableStorage | null): string[] | null {
  if (!storage) return [];
  try {
    const keys: string[] = [];
    for (let index = 0; index < storage.length; index += 1) {
      const key = storage.key(index);
      if (key !== null) keys.push(key);
    }
    return keys;
  } catch {
    return null;
  }
}
