// The static-data loader: the version check against the CDN's version list, once from the cache and
// once from the network per page, and the status it publishes on the way.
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
import type { StaticDataKind } from "../data/ddragonParse";
import { createItemsSource, logStaticDataFailure, type ItemsRefresh } from "./itemsSource";
import { createManifestStore } from "./manifestStore";
import { parseStaticData } from "./parseLauncher";
import { browserLocks, type LockManagerLike } from "../storage/storageLike";
import { dataSyncChannel, type DataSyncChannel } from "./syncStatus";

// A window skips the version list when another one checked it this recently.
export const VERSION_CHECK_SKIP_MS = 30_000;

export interface StaticDataLoaderOptions {
  fetch?: (url: string) => Promise<Response>;
  backend?: () => CacheBackend;
  now?: () => number;
  parse?: (kind: StaticDataKind, bytes: ArrayBuffer) => Promise<unknown>;
  status?: DataSyncChannel;
  // The web locks shared by the windows; the browser's by default, none with null.
  locks?: LockManagerLike | null;
}

const newer = (a: string, b: string) => (compareDataVersions(a, b) >= 0 ? a : b);

const PUBLISHED_REFRESH = {
  fresh: { phase: "idle", source: "cache" },
  updated: { phase: "updated", source: "network" },
  error: { phase: "error", source: "cache" },
} as const satisfies Record<ItemsRefresh, { phase: string; source: string }>;

async function newestListedVersion(
  fetchDocument: (path: string, label: string) => Promise<Response>,
): Promise<string> {
  const response = await fetchDocument("/api/versions.json", "versions.json");
  const list: unknown = await response.json();
  const first = Array.isArray(list) ? list[0] : undefined;
  if (typeof first !== "string" || first === "") throw new Error("versions.json was empty");
  if (!isSafeDataVersion(first)) throw new Error("versions.json held no usable version");
  return first;
}

export function createStaticDataLoader(options: StaticDataLoaderOptions = {}) {
  const now = () => (options.now ?? Date.now)();
  const status = options.status ?? dataSyncChannel;
  const parse = options.parse ?? parseStaticData;
  const fetchPath = (path: string) =>
    (options.fetch ?? ((url: string) => globalThis.fetch(url)))(staticDataUrl(path));
  const store = createManifestStore({
    backend: () => (options.backend ?? chooseCacheBackend)(),
    now,
    locks: () => (options.locks === undefined ? browserLocks() : options.locks),
  });

  async function fetchDocument(path: string, label: string): Promise<Response> {
    const response = await fetchPath(path);
    if (!response.ok) throw new Error(`${label} request failed (${response.status})`);
    return response;
  }

  const items = createItemsSource({ store, status, parse, fetchDocument });

  async function runCachedVersion(): Promise<string> {
    status.publish({
      phase: "cache",
      progress: 0.08,
      version: currentDataVersion(),
      slice: "items",
      source: hasCurrentDataVersion() ? "cache" : "baked",
    });
    const used = await items.applyCachedItems();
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

  // The version another window checked a moment ago, when this page can hold its items from the cache.
  async function recentlyCheckedVersion(cachedVersion: string): Promise<string | null> {
    const manifest = await store.readManifest();
    const known = manifest.version;
    if (
      known !== null &&
      now() - manifest.checkedAt < VERSION_CHECK_SKIP_MS &&
      isDataVersionAtLeast(known, cachedVersion) &&
      (await items.holdsCachedItems(manifest, known))
    )
      return known;
    return null;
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
      const known = await recentlyCheckedVersion(cachedVersion);
      if (known !== null) {
        setCurrentDataVersion(known);
        status.publish({ phase: "idle", progress: 0.65, version: known, slice: "items", source: "cache" });
        return known;
      }
      const target = newer(await newestListedVersion(fetchDocument), cachedVersion);
      await store.markVersionChecked(target);
      const refreshed = await items.refreshItems(target);
      setCurrentDataVersion(target);
      status.publish({ ...PUBLISHED_REFRESH[refreshed], progress: 0.65, version: target, slice: "items" });
      return target;
    } catch (error) {
      logStaticDataFailure(error);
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
    ...store,
    refreshItems: items.refreshItems,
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
