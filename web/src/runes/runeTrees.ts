// The rune trees of the draft room: the `runes` slice of the static-data cache, refreshed from the
// CDN under the cross-window refresh lease, with the progress shown by the data-sync indicator.
import { staticDataUrl } from "../config/addresses";
import { withRefreshLease } from "../staticData/championSync";
import { currentDataVersion } from "../staticData/dataVersion";
import type { RuneTree } from "../data/ddragonParse";
import { isSliceFresh } from "../staticData/manifestStore";
import { pageStaticDataLoader, type StaticDataLoader } from "../staticData/loader";
import type { DataSyncPatch } from "../staticData/syncStatus";

export type { RuneTree } from "../data/ddragonParse";

type LeaseRunner = <T>(task: () => Promise<T>, fallback: () => Promise<T>) => Promise<T>;

export interface RuneTreeStoreOptions {
  loader?: StaticDataLoader;
  withLease?: LeaseRunner;
  version?: () => string;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** A usable payload: a non-empty list of trees, each with an id, key, icon and at least 4 slots. */
export function isValidRunePayload(payload: unknown): payload is RuneTree[] {
  return (
    Array.isArray(payload) &&
    payload.length > 0 &&
    payload.every(
      (tree) =>
        isRecord(tree) &&
        typeof tree.id === "number" &&
        Number.isFinite(tree.id) &&
        typeof tree.key === "string" &&
        typeof tree.icon === "string" &&
        Array.isArray(tree.slots) &&
        tree.slots.length >= 4 &&
        tree.slots.every((slot) => Array.isArray(slot)),
    )
  );
}

export function runeIconUrl(icon: string): string {
  return staticDataUrl(`/cdn/img/${icon.replace(/^\/+/, "")}`);
}

export function createRuneTreeStore(options: RuneTreeStoreOptions = {}) {
  const loader = options.loader ?? pageStaticDataLoader();
  const withLease: LeaseRunner = options.withLease ?? withRefreshLease;
  const version = options.version ?? currentDataVersion;
  const publish = (patch: DataSyncPatch) =>
    loader.status.publish({ critical: false, slice: "runes", ...patch });

  let trees: RuneTree[] | null = null;
  let loadRun: Promise<RuneTree[] | null> | null = null;
  let refreshRun: Promise<RuneTree[] | null> | null = null;

  async function readCached(): Promise<{ version: string; trees: RuneTree[] } | null> {
    const cached = await loader.readSlice<unknown>("runes");
    if (!cached || !isValidRunePayload(cached.payload)) return null;
    return { version: cached.version, trees: cached.payload };
  }

  async function refreshTask(): Promise<RuneTree[] | null> {
    try {
      const wanted = version();
      if (isSliceFresh(await loader.readManifest(), "runes", wanted)) {
        const held = trees ?? (await readCached())?.trees ?? null;
        if (held) {
          trees = held;
          publish({ phase: "idle", progress: 1, version: wanted, source: "cache" });
          return trees;
        }
      }
      publish({ phase: "downloading", progress: 0.45, version: wanted, source: "network" });
      const response = await loader.fetchPath(`/cdn/${wanted}/data/en_US/runesReforged.json`);
      if (!response.ok) throw new Error(`runesReforged.json request failed (${response.status})`);
      const bytes = await response.arrayBuffer();
      publish({ phase: "parsing", progress: 0.75, version: wanted, source: "network" });
      const parsed = await loader.parse("runes", bytes);
      if (isValidRunePayload(parsed)) {
        trees = parsed;
        await loader.writeSlice("runes", wanted, parsed);
        publish({ phase: "updated", progress: 1, version: wanted, source: "network" });
      } else {
        // An empty parse keeps what this page already had.
        publish({ phase: "idle", progress: 1, version: wanted, source: trees ? "cache" : null });
      }
      return trees;
    } catch (error) {
      console.warn(`[ddragon] ${error instanceof Error ? error.message : String(error)}`);
      publish({ phase: "error", progress: 1, version: null, source: trees ? "cache" : null });
      return trees;
    }
  }

  // Another window holds the lease: it is downloading, so the cache is what it will leave us.
  async function leaseFallback(): Promise<RuneTree[] | null> {
    const cached = await readCached().catch(() => null);
    if (cached) trees = cached.trees;
    publish(
      trees
        ? { phase: "idle", progress: 1, version: cached?.version ?? null, source: "cache" }
        : { phase: "error", progress: 1, version: null, source: null },
    );
    return trees;
  }

  function refreshRuneTrees(): Promise<RuneTree[] | null> {
    refreshRun ??= withLease(refreshTask, leaseFallback).finally(() => {
      refreshRun = null;
    });
    return refreshRun;
  }

  async function loadTask(): Promise<RuneTree[] | null> {
    try {
      publish({ phase: "cache", progress: 0.15, version: null, source: "cache" });
      const cached = await readCached();
      if (cached) {
        trees = cached.trees;
        publish({ phase: "idle", progress: 1, version: cached.version, source: "cache" });
        void refreshRuneTrees();
        return trees;
      }
      return await refreshRuneTrees();
    } catch {
      return trees;
    }
  }

  function loadRuneTrees(): Promise<RuneTree[] | null> {
    if (trees) return Promise.resolve(trees);
    loadRun ??= loadTask().finally(() => {
      loadRun = null;
    });
    return loadRun;
  }

  return { loadRuneTrees, refreshRuneTrees, currentRuneTrees: () => trees };
}

const pageStore = createRuneTreeStore();

export const loadRuneTrees = pageStore.loadRuneTrees;
export const currentRuneTrees = pageStore.currentRuneTrees;
