// The items this page holds: taken from the cache when a window stored the wanted version, else
// downloaded, parsed and stored for the other windows.
import {
  FALLBACK_DATA_VERSION,
  currentDataVersion,
  hasCurrentDataVersion,
  isDataVersionAtLeast,
  setCurrentDataVersion,
} from "./dataVersion";
import type { ItemIndex, StaticDataKind } from "../data/ddragonParse";
import { applyItemIndex, hasItemNames } from "./itemTables";
import { isSliceFresh, type ManifestStore, type StaticDataManifest } from "./manifestStore";
import type { DataSyncChannel } from "./syncStatus";

export type ItemsRefresh = "fresh" | "updated" | "error";

export interface ItemsSourceDeps {
  store: ManifestStore;
  status: DataSyncChannel;
  parse: (kind: StaticDataKind, bytes: ArrayBuffer) => Promise<unknown>;
  fetchDocument: (path: string, label: string) => Promise<Response>;
}

export function logStaticDataFailure(error: unknown): void {
  console.warn(`[ddragon] ${error instanceof Error ? error.message : String(error)}`);
}

export function createItemsSource({ store, status, parse, fetchDocument }: ItemsSourceDeps) {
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
    const cached = await store.readSlice<ItemIndex>("items");
    if (!cached || cached.version !== version || !hasItemNames(cached.payload)) return false;
    holdItems(cached.payload, version);
    return true;
  }

  async function downloadItems(version: string): Promise<ItemIndex | null> {
    status.publish({ phase: "downloading", progress: 0.4, version, slice: "items", source: "network" });
    const response = await fetchDocument(`/cdn/${version}/data/en_US/item.json`, "item.json");
    const bytes = await response.arrayBuffer();
    status.publish({ phase: "parsing", progress: 0.58, version, slice: "items", source: "network" });
    return (await parse("items", bytes)) as ItemIndex | null;
  }

  async function refreshItems(version: string): Promise<ItemsRefresh> {
    try {
      if (await holdsCachedItems(await store.readManifest(), version)) return "fresh";
      const index = await downloadItems(version);
      if (!index) return "error";
      holdItems(index, version);
      await store.writeSlice("items", version, index);
      return "updated";
    } catch (error) {
      logStaticDataFailure(error);
      return "error";
    }
  }

  /** Takes the cached items when they are usable, raising the current version to theirs; whether it did. */
  async function applyCachedItems(): Promise<boolean> {
    const cached = await store.readSlice<ItemIndex>("items");
    if (
      !cached ||
      !isDataVersionAtLeast(cached.version, FALLBACK_DATA_VERSION) ||
      !hasItemNames(cached.payload)
    )
      return false;
    holdItems(cached.payload, cached.version);
    if (!hasCurrentDataVersion() || isDataVersionAtLeast(cached.version, currentDataVersion())) {
      setCurrentDataVersion(cached.version);
    }
    return true;
  }

  return { holdsCachedItems, refreshItems, applyCachedItems };
}
