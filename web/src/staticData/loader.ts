// The static-data loader: the cache manifest and its slices, the version check against the CDN's
// version list, the items refresh and the status it publishes.
import { staticDataUrl } from "../config/addresses";
import { chooseCacheBackend, type CacheBackend } from "./cacheBackends";
import {
  FALLBACK_DATA_VERSION,
  compareDataVersions,
  currentDataVersion,
  hasCurrentDataVersion,
  isDataVersionAtLeast,
  isSafeDataVersion,
  setCurrentDataVersion,
} from "./dataVersion";
import type { ItemIndex, StaticDataKind } from "../data/ddragonParse";
import { applyItemIndex, hasItemNames } from "./itemTables";
import { parseStaticData } from "./parseLauncher";
import { browserLocks, type LockManagerLike } from "../storage/storageLike";
import { dataSyncChannel, type DataSyncChannel, type DataSyncSlice } from "./syncStatus";

export const MANIFEST_FILE = "ddragon-manifest-v1.json";
export const SLICE_FILES: Readonly<Record<DataSyncSlice, string>> = {
  champions: "ddragon-champions-v1.json",
  items: "ddragon-items-v1.json",
  runes: "ddragon-runes-v1.json",
};

// Every window changes the manifest under this web lock.
const MANIFEST_LOCK = "lumenvault-ddragon-manifest";

// A window skips the version list when another one checked it this recently.
export const VERSION_CHECK_SKIP_MS = 30_000;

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

export type ItemsRefresh = "fresh" | "updated" | "error";

export interface StaticDataLoaderOptions {
  fetch?: (url: string) => Promise<Response>;
  backend?: () => CacheBackend;
  now?: () => number;
  parse?: (kind: StaticDataKind, bytes: ArrayBuffer) => Promise<unknown>;
  status?: DataSyncChannel;
  // The web locks shared by the windows; the browser's by default, none with null.
  locks?: LockManagerLike | null;
}

export const defaultManifest = (): StaticDataManifest => ({ v: 3, version: null, checkedAt: 0, slices: {} });

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export const isSliceFresh = (manifest: StaticDataManifest, slice: DataSyncSlice, version: string): boolean =>
  Object.hasOwn(manifest.slices, slice) && manifest.slices[slice]?.version === version;

const newer = (a: string, b: string) => (compareDataVersions(a, b) >= 0 ? a : b);

function logFailure(error: unknown): void {
  console.warn(`[ddragon] ${error instanceof Error ? error.message : String(error)}`);
}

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

export function createStaticDataLoader(options: StaticDataLoaderOptions = {}) {
  const backend = () => (options.backend ?? chooseCacheBackend)();
  const now = () => (options.now ?? Date.now)();
  const status = options.status ?? dataSyncChannel;
  const parse = options.parse ?? parseStaticData;
  const locks = () => (options.locks === undefined ? browserLocks() : options.locks);
  const fetchPath = (path: string) =>
    (options.fetch ?? ((url: string) => globalThis.fetch(url)))(staticDataUrl(path));

  async function readManifest(): Promise<StaticDataManifest> {
    try {
      const text = await backend().read(MANIFEST_FILE);
      if (!text) return defaultManifest();
      const parsed: unknown = JSON.parse(text);
      if (!isRecord(parsed) || parsed.v !== 3) return defaultManifest();
      const manifest = { ...defaultManifest(), ...parsed } as StaticDataManifest;
      if (!isRecord(manifest.slices)) manifest.slices = {};
      // The manifest's version goes into addresses; only a dotted number may.
      if (!isSafeDataVersion(manifest.version)) manifest.version = null;
      if (typeof manifest.checkedAt !== "number" || !Number.isFinite(manifest.checkedAt))
        manifest.checkedAt = 0;
      return manifest;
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

  // Every change reads the manifest and writes it back, one change at a time in this page and
  // across windows under the web lock: a writer that read before another wrote would otherwise put
  // back a copy without the other's slice. `first` runs under the lock before the read.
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

  const raiseVersion = (manifest: StaticDataManifest, version: string) => {
    if (compareDataVersions(version, manifest.version) > 0) manifest.version = version;
  };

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

  async function fetchDocument(path: string, label: string): Promise<Response> {
    const response = await fetchPath(path);
    if (!response.ok) throw new Error(`${label} request failed (${response.status})`);
    return response;
  }

  // The version of the items this page holds, once it applied any from the cache or the network.
  let heldItems: string | null = null;

  function holdItems(index: ItemIndex, version: string): void {
    applyItemIndex(index);
    heldItems = version;
  }

  // Whether this page holds the items of `version`, taking them from the cache when another window
  // stored them after this page looked there.
  async function holdsCachedItems(manifest: StaticDataManifest, version: string): Promise<boolean> {
    if (!isSliceFresh(manifest, "items", version)) return false;
    if (heldItems === version) return true;
    const cached = await readSlice<ItemIndex>("items");
    if (!cached || cached.version !== version || !hasItemNames(cached.payload)) return false;
    holdItems(cached.payload, version);
    return true;
  }

  async function refreshItems(version: string): Promise<ItemsRefresh> {
    try {
      if (await holdsCachedItems(await readManifest(), version)) return "fresh";
      status.publish({ phase: "downloading", progress: 0.4, version, slice: "items", source: "network" });
      const response = await fetchDocument(`/cdn/${version}/data/en_US/item.json`, "item.json");
      const bytes = await response.arrayBuffer();
      status.publish({ phase: "parsing", progress: 0.58, version, slice: "items", source: "network" });
      const index = (await parse("items", bytes)) as ItemIndex | null;
      if (!index) return "error";
      holdItems(index, version);
      await writeSlice("items", version, index);
      return "updated";
    } catch (error) {
      logFailure(error);
      return "error";
    }
  }

  async function runCachedVersion(): Promise<string> {
    const hadVersion = hasCurrentDataVersion();
    status.publish({
      phase: "cache",
      progress: 0.08,
      version: currentDataVersion(),
      slice: "items",
      source: hadVersion ? "cache" : "baked",
    });
    let used = false;
    const cached = await readSlice<ItemIndex>("items");
    if (
      cached &&
      isDataVersionAtLeast(cached.version, FALLBACK_DATA_VERSION) &&
      hasItemNames(cached.payload)
    ) {
      holdItems(cached.payload, cached.version);
      used = true;
      if (!hasCurrentDataVersion() || isDataVersionAtLeast(cached.version, currentDataVersion())) {
        setCurrentDataVersion(cached.version);
      }
    }
    if (!hasCurrentDataVersion()) setCurrentDataVersion(FALLBACK_DATA_VERSION);
    const version = currentDataVersion();
    status.publish({
      phase: "cache",
      progress: 0.18,
      version,
      slice: "items",
      source: used ? "cache" : "baked",
    });
    return version;
  }

  async function newestListedVersion(): Promise<string> {
    const response = await fetchDocument("/api/versions.json", "versions.json");
    const list: unknown = await response.json();
    const first = Array.isArray(list) ? list[0] : undefined;
    if (typeof first !== "string" || first === "") throw new Error("versions.json was empty");
    if (!isSafeDataVersion(first)) throw new Error("versions.json held no usable version");
    return first;
  }

  async function runLatestVersion(): Promise<string> {
    const cachedVersion = await ensureCachedDataVersion();
    status.publish({
      phase: "checking",
      progress: 0.25,
      version: cachedVersion,
      slice: null,
      source: "cache",
    });
    try {
      const manifest = await readManifest();
      const known = manifest.version;
      if (
        known !== null &&
        now() - manifest.checkedAt < VERSION_CHECK_SKIP_MS &&
        isDataVersionAtLeast(known, cachedVersion) &&
        (await holdsCachedItems(manifest, known))
      ) {
        setCurrentDataVersion(known);
        status.publish({ phase: "idle", progress: 0.65, version: known, slice: "items", source: "cache" });
        return known;
      }
      const target = newer(await newestListedVersion(), cachedVersion);
      await markVersionChecked(target);
      const refreshed = await refreshItems(target);
      setCurrentDataVersion(target);
      if (refreshed === "error") {
        status.publish({ phase: "error", progress: 0.65, version: target, slice: "items", source: "cache" });
      } else if (refreshed === "updated") {
        status.publish({
          phase: "updated",
          progress: 0.65,
          version: target,
          slice: "items",
          source: "network",
        });
      } else {
        status.publish({ phase: "idle", progress: 0.65, version: target, slice: "items", source: "cache" });
      }
      return target;
    } catch (error) {
      logFailure(error);
      status.publish({ phase: "error", progress: 1, version: cachedVersion, slice: null, source: "cache" });
      return cachedVersion;
    }
  }

  let cachedRun: Promise<string> | null = null;
  let latestRun: Promise<string> | null = null;

  function ensureCachedDataVersion(): Promise<string> {
    cachedRun ??= runCachedVersion();
    return cachedRun;
  }

  function ensureLatestDataVersion(): Promise<string> {
    latestRun ??= runLatestVersion();
    return latestRun;
  }

  async function loadStaticData(): Promise<string> {
    await ensureCachedDataVersion();
    return ensureLatestDataVersion();
  }

  return {
    readManifest,
    readSlice,
    writeSlice,
    markVersionChecked,
    refreshItems,
    ensureCachedDataVersion,
    ensureLatestDataVersion,
    loadStaticData,
    status,
    parse,
    fetchPath,
  };
}

export type StaticDataLoader = ReturnType<typeof createStaticDataLoader>;

// The loader of this page.
const pageLoader = createStaticDataLoader();

export const ensureCachedDataVersion = pageLoader.ensureCachedDataVersion;
export const loadStaticData = pageLoader.loadStaticData;

export function pageStaticDataLoader(): StaticDataLoader {
  return pageLoader;
}
