// The static-data cache on disk: the manifest that names each slice's version, and the slice files.
// Every change reads the manifest and writes it back, one at a time in this page and across windows.
import type { CacheBackend } from "./cacheBackends";
import { compareDataVersions, isSafeDataVersion } from "./dataVersion";
import type { LockManagerLike } from "../storage/storageLike";
import type { DataSyncSlice } from "./syncStatus";

export const MANIFEST_FILE = "ddragon-manifest-v1.json";
export const SLICE_FILES: Readonly<Record<DataSyncSlice, string>> = {
  champions: "ddragon-champions-v1.json",
  items: "ddragon-items-v1.json",
  runes: "ddragon-runes-v1.json",
};

// Every window changes the manifest under this web lock.
const MANIFEST_LOCK = "lumenvault-ddragon-manifest";

export interface SliceEntry {
  version: string;
  at: number;
}

export interface StaticDataManifest {
  v: 3;
  version: string | null;
  checkedAt: number;
  slices: Record<string, SliceEntry>;
}

export interface CachedSlice<T = unknown> {
  version: string;
  payload: T;
}

export interface ManifestStoreDeps {
  backend: () => CacheBackend;
  now: () => number;
  locks: () => LockManagerLike | null;
}

export const defaultManifest = (): StaticDataManifest => ({ v: 3, version: null, checkedAt: 0, slices: {} });

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export const isSliceFresh = (manifest: StaticDataManifest, slice: DataSyncSlice, version: string): boolean =>
  Object.hasOwn(manifest.slices, slice) && manifest.slices[slice]?.version === version;

/** The manifest a stored text holds, any part it cannot trust put back to the default. */
function manifestOfText(text: string | null): StaticDataManifest {
  if (!text) return defaultManifest();
  const parsed: unknown = JSON.parse(text);
  if (!isRecord(parsed) || parsed.v !== 3) return defaultManifest();
  const manifest = { ...defaultManifest(), ...parsed } as StaticDataManifest;
  if (!isRecord(manifest.slices)) manifest.slices = {};
  // The manifest's version goes into addresses; only a dotted number may.
  if (!isSafeDataVersion(manifest.version)) manifest.version = null;
  if (typeof manifest.checkedAt !== "number" || !Number.isFinite(manifest.checkedAt)) manifest.checkedAt = 0;
  return manifest;
}

const raiseVersion = (manifest: StaticDataManifest, version: string) => {
  if (compareDataVersions(version, manifest.version) > 0) manifest.version = version;
};

// A lock that cannot be had must never stop a write: the work then runs without it.
function underLock<T>(locks: LockManagerLike | null, work: () => Promise<T>): Promise<T> {
  if (!locks) return work();
  let started = false;
  const locked = () => {
    started = true;
    return work();
  };
  return locks.request(MANIFEST_LOCK, { mode: "exclusive" }, locked).catch((error: unknown) => {
    if (started) throw error;
    return work();
  });
}

export function createManifestStore({ backend, now, locks }: ManifestStoreDeps) {
  async function readManifest(): Promise<StaticDataManifest> {
    try {
      return manifestOfText(await backend().read(MANIFEST_FILE));
    } catch {
      return defaultManifest();
    }
  }

  async function writeManifest(manifest: StaticDataManifest): Promise<void> {
    try {
      await backend().write(MANIFEST_FILE, JSON.stringify({ ...manifest, v: 3 }));
    } catch {
      // The manifest stays as it was; the next check simply downloads again.
    }
  }

  async function readSlice<T = unknown>(slice: DataSyncSlice): Promise<CachedSlice<T> | null> {
    try {
      const manifest = await readManifest();
      const entry = Object.hasOwn(manifest.slices, slice) ? manifest.slices[slice] : undefined;
      if (!entry || !isSafeDataVersion(entry.version)) return null;
      const text = await backend().read(SLICE_FILES[slice]);
      if (!text) return null;
      const payload = JSON.parse(text) as T | null;
      if (payload === null) return null;
      return { version: entry.version, payload };
    } catch {
      return null;
    }
  }

  // A writer that read before another wrote would otherwise put back a copy without the other's
  // slice, hence the chain here and the web lock across windows. `first` runs under the lock
  // before the read.
  let manifestChain: Promise<unknown> = Promise.resolve();

  function changeManifest(change: (manifest: StaticDataManifest) => void, first?: () => Promise<void>) {
    const run = manifestChain.then(() =>
      underLock(locks(), async () => {
        await first?.();
        const manifest = await readManifest();
        change(manifest);
        await writeManifest(manifest);
      }),
    );
    manifestChain = run.catch(() => undefined);
    return run;
  }

  async function writeSlice(slice: DataSyncSlice, version: string, payload: unknown): Promise<void> {
    try {
      const text = JSON.stringify(payload);
      // The slice file goes under the lock too, so its text and its entry come from one writer.
      await changeManifest(
        (manifest) => {
          manifest.slices = { ...manifest.slices, [slice]: { version, at: now() } };
          raiseVersion(manifest, version);
        },
        () => backend().write(SLICE_FILES[slice], text),
      );
    } catch {
      // The data stays in memory for this page.
    }
  }

  function markVersionChecked(version: string): Promise<void> {
    return changeManifest((manifest) => {
      manifest.checkedAt = now();
      raiseVersion(manifest, version);
    });
  }

  return { readManifest, readSlice, writeSlice, markVersionChecked };
}

export type ManifestStore = ReturnType<typeof createManifestStore>;
