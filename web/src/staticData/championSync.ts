// Keeps the champion slice of the static data current: the cached slice at start, then once per
// page, under the cross-window refresh lease, a download when the cache is behind.
import { releaseRefreshLease, tryAcquireRefreshLease } from "../api/stores";
import { mergeChampionData, type ChampionInfo } from "../data/champions/catalogue";
import { FALLBACK_DATA_VERSION, compareDataVersions, isDataVersionAtLeast } from "./dataVersion";
import { checkChampionRecord, type ChampionRecord } from "../data/ddragonParse";
import { pageStaticDataLoader, type StaticDataLoader } from "./loader";
import type { DataSyncPatch, DataSyncSource } from "./syncStatus";

export interface ChampionSyncState {
  version: string;
  championCount: number;
  source: DataSyncSource;
}

export const REFRESH_LEASE_TTL_MS = 120_000;
export const REFRESH_LEASE_WAIT_MS = 45_000;
export const REFRESH_LEASE_RETRY_MS = 250;

export interface RefreshLease {
  tryAcquire(owner: string, ttlMs: number): Promise<boolean>;
  release(owner: string): Promise<void>;
}

export interface ChampionSyncOptions {
  loader?: StaticDataLoader;
  lease?: RefreshLease;
  now?: () => number;
  owner?: string;
  apply?: (records: readonly ChampionInfo[]) => void;
}

const commandLease: RefreshLease = {
  tryAcquire: (owner, ttlMs) => tryAcquireRefreshLease(owner, ttlMs),
  release: (owner) => releaseRefreshLease(owner),
};

function randomOwner(): string {
  const cryptoApi = typeof crypto === "undefined" ? undefined : crypto;
  if (cryptoApi && typeof cryptoApi.randomUUID === "function") return `webview:${cryptoApi.randomUUID()}`;
  return `webview:${Date.now()}-${Math.random().toString(36).slice(2)}`;
}

const sleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

// Cached and downloaded records pass the same check; a record that fails it is dropped, so the
// built-in one stays in use.
const championList = (payload: unknown): ChampionInfo[] =>
  Array.isArray(payload)
    ? payload.map(checkChampionRecord).filter((record): record is ChampionRecord => record !== null)
    : [];

export function createChampionSync(options: ChampionSyncOptions = {}) {
  const loader = options.loader ?? pageStaticDataLoader();
  const lease = options.lease ?? commandLease;
  const now = options.now ?? (() => Date.now());
  const owner = options.owner ?? randomOwner();
  const apply = options.apply ?? mergeChampionData;
  const publish = (patch: DataSyncPatch) =>
    loader.status.publish({ critical: false, slice: "champions", ...patch });

  let lastState: ChampionSyncState | null = null;
  let bootRun: Promise<ChampionSyncState> | null = null;
  let refreshRun: Promise<ChampionSyncState> | null = null;
  let leaseChain: Promise<unknown> = Promise.resolve();

  async function readUsableSlice(minimum: string) {
    const cached = await loader.readSlice<unknown>("champions");
    if (!cached) return null;
    const records = championList(cached.payload);
    if (records.length === 0 || !isDataVersionAtLeast(cached.version, minimum)) return null;
    return { version: cached.version, records };
  }

  function withRefreshLease<T>(task: () => Promise<T>, fallback: () => Promise<T>): Promise<T> {
    const run = leaseChain.then(async () => {
      const deadline = now() + REFRESH_LEASE_WAIT_MS;
      for (;;) {
        // A lease that cannot be asked counts as obtained: it must never block a refresh.
        const held = await lease.tryAcquire(owner, REFRESH_LEASE_TTL_MS).catch(() => true);
        if (held) break;
        if (now() >= deadline) return fallback();
        await sleep(REFRESH_LEASE_RETRY_MS);
      }
      try {
        return await task();
      } finally {
        await lease.release(owner).catch(() => undefined);
      }
    });
    leaseChain = run.catch(() => undefined);
    return run;
  }

  async function refreshTask(): Promise<ChampionSyncState> {
    let version: string | null = null;
    try {
      version = await loader.ensureLatestDataVersion();
      const cached = await loader.readSlice<unknown>("champions");
      const cachedRecords = cached && cached.version === version ? championList(cached.payload) : [];
      if (cachedRecords.length > 0) {
        apply(cachedRecords);
        lastState = { version, championCount: cachedRecords.length, source: "cache" };
        const status = loader.status.get();
        const itemsJustUpdated = status.phase === "updated" && status.source === "network";
        publish({
          phase: itemsJustUpdated ? "updated" : "idle",
          progress: 1,
          version,
          source: itemsJustUpdated ? "network" : "cache",
        });
        return lastState;
      }
      publish({ phase: "downloading", progress: 0.72, version, source: "network" });
      const response = await loader.fetchPath(`/cdn/${version}/data/en_US/champion.json`);
      if (!response.ok) throw new Error(`champion.json request failed (${response.status})`);
      const bytes = await response.arrayBuffer();
      publish({ phase: "parsing", progress: 0.86, version, source: "network" });
      const records = championList(await loader.parse("champions", bytes));
      if (records.length === 0) throw new Error("champion.json contained no champions");
      apply(records);
      await loader.writeSlice("champions", version, records);
      lastState = { version, championCount: records.length, source: "network" };
      publish({ phase: "updated", progress: 1, version, source: "network" });
      return lastState;
    } catch (error) {
      console.warn(`[ddragon] ${error instanceof Error ? error.message : String(error)}`);
      const known = lastState ?? {
        version: version ?? FALLBACK_DATA_VERSION,
        championCount: 0,
        source: "baked" as const,
      };
      publish({ phase: "error", progress: 1, version: known.version, source: known.source });
      return known;
    }
  }

  async function refreshFallback(): Promise<ChampionSyncState> {
    const cached = await readUsableSlice(FALLBACK_DATA_VERSION);
    if (cached) {
      apply(cached.records);
      lastState = { version: cached.version, championCount: cached.records.length, source: "cache" };
    }
    const known = lastState ?? { version: FALLBACK_DATA_VERSION, championCount: 0, source: "baked" as const };
    publish({ phase: "idle", progress: 1, version: known.version, source: known.source });
    return known;
  }

  function refreshChampionData(): Promise<ChampionSyncState> {
    refreshRun ??= withRefreshLease(refreshTask, refreshFallback);
    return refreshRun;
  }

  async function boot(): Promise<ChampionSyncState> {
    const [itemVersion, cached] = await Promise.all([
      loader.ensureCachedDataVersion(),
      readUsableSlice(FALLBACK_DATA_VERSION),
    ]);
    if (cached) apply(cached.records);
    const version =
      cached && compareDataVersions(cached.version, itemVersion) > 0 ? cached.version : itemVersion;
    const state: ChampionSyncState = {
      version,
      championCount: cached ? cached.records.length : 0,
      source: cached ? "cache" : "baked",
    };
    lastState = state;
    publish({ phase: "cache", progress: 0.2, version, source: state.source });
    void refreshChampionData();
    return state;
  }

  function bootChampionData(): Promise<ChampionSyncState> {
    const first = bootRun === null;
    bootRun ??= boot();
    if (first) return bootRun;
    return bootRun.then((state) => lastState ?? state);
  }

  return { bootChampionData, refreshChampionData, withRefreshLease, owner };
}

const pageSync = createChampionSync();

export const bootChampionData = pageSync.bootChampionData;
export const refreshChampionData = pageSync.refreshChampionData;
export const withRefreshLease = pageSync.withRefreshLease;
