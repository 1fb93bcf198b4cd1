// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { itemDocument } from "../../test/cdn/documents";
import { setStaticDataAddresses } from "../config/addresses";
import { memoryCacheBackend, type CacheBackend } from "./cacheBackends";
import {
  compareDataVersions,
  currentDataVersion,
  isDataVersionAtLeast,
  setCurrentDataVersion,
} from "./dataVersion";
import { parseItems, type ItemIndex } from "../data/ddragonParse";
import { resetItemTables } from "./itemTables";
import { createWebLocks } from "../../test/archive/webLocks";
import type { LockManagerLike } from "../storage/storageLike";
import { createStaticDataLoader, type StaticDataLoader } from "./loader";
import { defaultManifest, MANIFEST_FILE, SLICE_FILES } from "./manifestStore";
import { itemGold, itemName } from "./lookups";
import { createDataSyncChannel, type DataSyncStatus } from "./syncStatus";

const CDN = "http://cdn.test";
const NOW = 1_700_000_000_000;

type Route = { status: number; body?: unknown };

function fakeFetch(routes: Record<string, Route>) {
  const requested: string[] = [];
  const fetch = async (url: string): Promise<Response> => {
    requested.push(url.replace(CDN, ""));
    const route = routes[url.replace(CDN, "")] ?? { status: 404 };
    return new Response(route.body === undefined ? null : JSON.stringify(route.body), {
      status: route.status,
    });
  };
  return { fetch, requested };
}

function setup(routes: Record<string, Route> = {}, backend: CacheBackend = memoryCacheBackend()) {
  const status = createDataSyncChannel();
  const published: Array<Omit<DataSyncStatus, "revision" | "critical">> = [];
  status.subscribe(({ phase, progress, version, slice, source }) =>
    published.push({ phase, progress, version, slice, source }),
  );
  published.length = 0;
  const { fetch, requested } = fakeFetch(routes);
  const clock = { now: NOW };
  const loader = createStaticDataLoader({ fetch, backend: () => backend, now: () => clock.now, status });
  return { loader, backend, status, published, requested, clock };
}

const itemIndex = (names: Record<string, string>): ItemIndex =>
  parseItems({
    data: Object.fromEntries(Object.entries(names).map(([id, name]) => [id, { name }])),
  }) as ItemIndex;

async function seed(backend: CacheBackend, manifest: object, items?: { version: string; index: ItemIndex }) {
  await backend.write(MANIFEST_FILE, JSON.stringify(manifest));
  if (items) await backend.write(SLICE_FILES.items, JSON.stringify(items.index));
}

let warnings: string[];

beforeEach(() => {
  setStaticDataAddresses({ cdn: CDN });
  setCurrentDataVersion(null);
  resetItemTables();
  warnings = [];
  vi.spyOn(console, "warn").mockImplementation((text: string) => void warnings.push(text));
});

afterEach(() => {
  setStaticDataAddresses({});
  vi.restoreAllMocks();
});

describe("version order", () => {
  it.each([
    ["16.16.1", "16.16.10", -1],
    ["16.9.1", "16.16.1", -1],
    ["16.16", "16.16.0", 0],
    ["16.16.1", "16.16.beta", -1],
    ["16.16.b", "16.16.a", 1],
    ["", "", 0],
    ["", "1", -1],
    ["1", "", 1],
    ["0.151.101", "16.16.1", -1],
  ])("%s against %s is %i", (a, b, order) => {
    expect(compareDataVersions(a, b)).toBe(order);
  });

  it("needs a non-empty version to be at least another", () => {
    expect(isDataVersionAtLeast("", "")).toBe(false);
    expect(isDataVersionAtLeast("16.16.1", "16.16.1")).toBe(true);
  });
});

describe("manifest and slices", () => {
  it.each([
    ["an older format", JSON.stringify({ v: 2, version: "16.17.1", checkedAt: 5, slices: {} })],
    ["broken JSON", "{"],
    ["a list", "[]"],
    ["nothing", ""],
  ])("reads %s as the default", async (_name, text) => {
    const { loader, backend } = setup();
    await backend.write(MANIFEST_FILE, text);
    expect(await loader.readManifest()).toEqual(defaultManifest());
  });

  it("replaces bad slices and a version that is not a dotted number", async () => {
    const { loader, backend } = setup();
    await seed(backend, { v: 3, version: "../../x", checkedAt: 7, slices: "none" });
    expect(await loader.readManifest()).toEqual({ v: 3, version: null, checkedAt: 7, slices: {} });
  });

  it("writes a slice with its manifest entry and raises the manifest's version", async () => {
    const { loader, backend } = setup();
    await loader.writeSlice("runes", "16.17.1", [{ id: 1 }]);
    await loader.writeSlice("items", "16.16.1", { byName: {} });
    expect(JSON.parse(await backend.read(MANIFEST_FILE))).toEqual({
      v: 3,
      version: "16.17.1",
      checkedAt: 0,
      slices: { runes: { version: "16.17.1", at: NOW }, items: { version: "16.16.1", at: NOW } },
    });
    expect(await loader.readSlice("runes")).toEqual({ version: "16.17.1", payload: [{ id: 1 }] });
    expect(await loader.readSlice("champions")).toBeNull();
  });

  it("ignores a failing cache when writing", async () => {
    const backend: CacheBackend = {
      ...memoryCacheBackend(),
      write: () => Promise.reject(new Error("ddragon cache commit failed: disk full")),
    };
    const { loader } = setup({}, backend);
    await expect(loader.writeSlice("items", "16.17.1", {})).resolves.toBeUndefined();
  });
});

// The native cache of a loaded machine: a manifest read answers long after it read the file, so
// writers started together all read it before any of them writes it back.
function slowManifestReads(shared: CacheBackend): CacheBackend {
  return {
    ...shared,
    async read(name) {
      const text = await shared.read(name);
      if (name === MANIFEST_FILE) for (let turn = 0; turn < 50; turn++) await Promise.resolve();
      return text;
    },
  };
}

describe("manifest writers at the same time", () => {
  const writers: Array<(loader: StaticDataLoader) => Promise<void>> = [
    (loader) => loader.writeSlice("items", "16.17.1", { byName: {} }),
    (loader) => loader.writeSlice("champions", "16.17.1", [{ id: "jinx" }]),
    (loader) => loader.markVersionChecked("16.17.1"),
    (loader) => loader.writeSlice("runes", "16.17.1", [{ id: 8000 }]),
  ];
  const everyChange = {
    v: 3,
    version: "16.17.1",
    checkedAt: NOW,
    slices: {
      items: { version: "16.17.1", at: NOW },
      champions: { version: "16.17.1", at: NOW },
      runes: { version: "16.17.1", at: NOW },
    },
  };

  it.each([
    ["one page", 1],
    ["two windows", 2],
    ["four windows", 4],
  ])("keeps every writer's change in %s", async (_name, windows) => {
    const backend = slowManifestReads(memoryCacheBackend());
    const locks = createWebLocks() as unknown as LockManagerLike;
    const loaders = Array.from({ length: windows }, () =>
      createStaticDataLoader({ backend: () => backend, now: () => NOW, locks }),
    );
    await Promise.all(writers.map((write, index) => write(loaders[index % windows]!)));
    expect(JSON.parse(await backend.read(MANIFEST_FILE))).toEqual(everyChange);
  });

  it("still writes when the web lock cannot be had", async () => {
    const backend = memoryCacheBackend();
    const locks: LockManagerLike = { request: () => Promise.reject(new Error("SecurityError")) };
    const loader = createStaticDataLoader({ backend: () => backend, now: () => NOW, locks });
    await Promise.all(writers.map((write) => write(loader)));
    expect(JSON.parse(await backend.read(MANIFEST_FILE))).toEqual(everyChange);
  });
});

describe("cached version", () => {
  it("keeps the baked tables when the items slice is older than the built-in data", async () => {
    const { loader, backend, published } = setup();
    await seed(
      backend,
      { v: 3, version: "16.15.1", checkedAt: 0, slices: { items: { version: "16.15.1", at: 1 } } },
      {
        version: "16.15.1",
        index: itemIndex({ "1001": "Old Boots" }),
      },
    );
    expect(await loader.ensureCachedDataVersion()).toBe("16.16.1");
    expect(itemName(1001)).toBe("Boots");
    expect(published).toEqual([
      { phase: "cache", progress: 0.08, version: "16.16.1", slice: "items", source: "baked" },
      { phase: "cache", progress: 0.18, version: "16.16.1", slice: "items", source: "baked" },
    ]);
  });

  it("uses a newer items slice and its version", async () => {
    const { loader, backend, published } = setup();
    await seed(
      backend,
      { v: 3, version: "16.17.1", checkedAt: 0, slices: { items: { version: "16.17.1", at: 1 } } },
      {
        version: "16.17.1",
        index: itemIndex({ "1001": "Fresh Boots" }),
      },
    );
    expect(await loader.ensureCachedDataVersion()).toBe("16.17.1");
    expect(await loader.ensureCachedDataVersion()).toBe("16.17.1");
    expect(itemName(1001)).toBe("Fresh Boots");
    expect(published.at(-1)).toEqual({
      phase: "cache",
      progress: 0.18,
      version: "16.17.1",
      slice: "items",
      source: "cache",
    });
    expect(published).toHaveLength(2);
  });
});

describe("latest version", () => {
  const freshManifest = (checkedAt: number) => ({
    v: 3,
    version: "16.17.1",
    checkedAt,
    slices: { items: { version: "16.17.1", at: 1 } },
  });

  it("skips the version list when another window checked it 10 s ago", async () => {
    const { loader, backend, published, requested } = setup();
    await seed(backend, freshManifest(NOW - 10_000), {
      version: "16.17.1",
      index: itemIndex({ "1001": "Boots" }),
    });
    expect(await loader.loadStaticData()).toBe("16.17.1");
    expect(requested).toEqual([]);
    expect(currentDataVersion()).toBe("16.17.1");
    expect(published.slice(2)).toEqual([
      { phase: "checking", progress: 0.25, version: "16.17.1", slice: null, source: "cache" },
      { phase: "idle", progress: 0.65, version: "16.17.1", slice: "items", source: "cache" },
    ]);
  });

  it("asks the version list again after 30 s and finds the items fresh", async () => {
    const { loader, backend, published, requested } = setup({
      "/api/versions.json": { status: 200, body: ["16.17.1", "16.16.1", "0.151.101", "lolpatch_7.20"] },
    });
    await seed(backend, freshManifest(NOW - 30_000), {
      version: "16.17.1",
      index: itemIndex({ "1001": "Boots" }),
    });
    expect(await loader.ensureLatestDataVersion()).toBe("16.17.1");
    expect(requested).toEqual(["/api/versions.json"]);
    expect(published.at(-1)).toEqual({
      phase: "idle",
      progress: 0.65,
      version: "16.17.1",
      slice: "items",
      source: "cache",
    });
    expect((await loader.readManifest()).checkedAt).toBe(NOW);
  });

  it("downloads and stores the items of a newer version", async () => {
    const { loader, published, requested } = setup({
      "/api/versions.json": { status: 200, body: ["16.17.1", "16.16.1"] },
      "/cdn/16.17.1/data/en_US/item.json": { status: 200, body: itemDocument("16.17.1") },
    });
    expect(await loader.loadStaticData()).toBe("16.17.1");
    expect(requested).toEqual(["/api/versions.json", "/cdn/16.17.1/data/en_US/item.json"]);
    expect(published).toEqual([
      { phase: "cache", progress: 0.08, version: "16.16.1", slice: "items", source: "baked" },
      { phase: "cache", progress: 0.18, version: "16.16.1", slice: "items", source: "baked" },
      { phase: "checking", progress: 0.25, version: "16.16.1", slice: null, source: "cache" },
      { phase: "downloading", progress: 0.4, version: "16.17.1", slice: "items", source: "network" },
      { phase: "parsing", progress: 0.58, version: "16.17.1", slice: "items", source: "network" },
      { phase: "updated", progress: 0.65, version: "16.17.1", slice: "items", source: "network" },
    ]);
    expect(itemName(7050)).toBe("Gangplank Placeholder");
    expect(itemGold(3031)).toBe(3450);
    const manifest = await loader.readManifest();
    expect(manifest).toMatchObject({
      version: "16.17.1",
      checkedAt: NOW,
      slices: { items: { version: "16.17.1" } },
    });
    expect((await loader.readSlice<ItemIndex>("items"))?.payload.namesById["7050"]).toBe(
      "Gangplank Placeholder",
    );
  });

  it("keeps a cached version newer than the CDN's", async () => {
    const { loader, backend, published, requested } = setup({
      "/api/versions.json": { status: 200, body: ["16.16.1", "16.15.1"] },
    });
    await seed(backend, freshManifest(NOW - 60_000), {
      version: "16.17.1",
      index: itemIndex({ "1001": "Boots" }),
    });
    expect(await loader.loadStaticData()).toBe("16.17.1");
    expect(requested).toEqual(["/api/versions.json"]);
    expect(published.at(-1)).toMatchObject({ phase: "idle", version: "16.17.1" });
  });

  it("never takes an old 0.151 entry for the newest version", async () => {
    const { loader, requested } = setup({
      "/api/versions.json": { status: 200, body: ["0.151.101", "lolpatch_7.20"] },
      "/cdn/16.16.1/data/en_US/item.json": { status: 200, body: itemDocument("16.16.1") },
    });
    expect(await loader.loadStaticData()).toBe("16.16.1");
    expect(requested).toEqual(["/api/versions.json", "/cdn/16.16.1/data/en_US/item.json"]);
    expect((await loader.readManifest()).version).toBe("16.16.1");
  });

  it("refreshes the items of a kept cached version when they are not fresh", async () => {
    const { loader, backend, requested } = setup({
      "/api/versions.json": { status: 200, body: ["16.16.1"] },
      "/cdn/16.17.1/data/en_US/item.json": { status: 200, body: itemDocument("16.17.1") },
    });
    setCurrentDataVersion("16.17.1");
    await seed(backend, { v: 3, version: null, checkedAt: 0, slices: {} });
    expect(await loader.loadStaticData()).toBe("16.17.1");
    expect(requested).toEqual(["/api/versions.json", "/cdn/16.17.1/data/en_US/item.json"]);
  });

  it.each([
    ["an empty list", { status: 200, body: [] }, "[ddragon] versions.json was empty"],
    ["a first entry that is not text", { status: 200, body: [16] }, "[ddragon] versions.json was empty"],
    ["an error status", { status: 503 }, "[ddragon] versions.json request failed (503)"],
    [
      "a first entry that is no version",
      { status: 200, body: ["lolpatch_7.20"] },
      "[ddragon] versions.json held no usable version",
    ],
    [
      "a path in place of a version",
      { status: 200, body: ["16.17.1/../../x"] },
      "[ddragon] versions.json held no usable version",
    ],
  ])("ends in the error phase for %s and keeps the version in use", async (_name, route, warning) => {
    const { loader, published, requested } = setup({ "/api/versions.json": route });
    expect(await loader.loadStaticData()).toBe("16.16.1");
    expect(published.at(-1)).toEqual({
      phase: "error",
      progress: 1,
      version: "16.16.1",
      slice: null,
      source: "cache",
    });
    expect(warnings).toEqual([warning]);
    expect(requested).toEqual(["/api/versions.json"]);
    expect(currentDataVersion()).toBe("16.16.1");
  });

  it("reports a failed item download and still moves to the newer version", async () => {
    const { loader, published } = setup({ "/api/versions.json": { status: 200, body: ["16.17.1"] } });
    expect(await loader.loadStaticData()).toBe("16.17.1");
    expect(published.at(-1)).toEqual({
      phase: "error",
      progress: 0.65,
      version: "16.17.1",
      slice: "items",
      source: "cache",
    });
    expect(warnings).toEqual(["[ddragon] item.json request failed (404)"]);
    expect(itemName(1001)).toBe("Boots");
  });

  // Windows open together share the file cache: another window may store the items between this
  // page's look into the cache and its version check.
  it.each([
    ["skips the version list", NOW - 10_000],
    ["finds the items fresh after the version list", NOW - 60_000],
  ])("takes the items another window stored meanwhile when it %s", async (_name, checkedAt) => {
    const shared = memoryCacheBackend();
    let manifestReads = 0;
    const backend: CacheBackend = {
      ...shared,
      async read(name) {
        const text = await shared.read(name);
        if (name === MANIFEST_FILE && ++manifestReads === 1) {
          await seed(shared, freshManifest(checkedAt), {
            version: "16.17.1",
            index: parseItems(itemDocument("16.17.1")) as ItemIndex,
          });
        }
        return text;
      },
    };
    const { loader, requested } = setup(
      { "/api/versions.json": { status: 200, body: ["16.17.1"] } },
      backend,
    );
    expect(await loader.loadStaticData()).toBe("16.17.1");
    expect(requested).not.toContain("/cdn/16.17.1/data/en_US/item.json");
    expect(itemGold(3031)).toBe(3450);
    expect(itemName(7050)).toBe("Gangplank Placeholder");
  });

  it("downloads the items again when the manifest names a slice file that is gone", async () => {
    const { loader, backend, requested } = setup({
      "/api/versions.json": { status: 200, body: ["16.17.1"] },
      "/cdn/16.17.1/data/en_US/item.json": { status: 200, body: itemDocument("16.17.1") },
    });
    await seed(backend, freshManifest(NOW - 10_000));
    expect(await loader.loadStaticData()).toBe("16.17.1");
    expect(requested).toEqual(["/api/versions.json", "/cdn/16.17.1/data/en_US/item.json"]);
    expect(itemGold(3031)).toBe(3450);
  });

  it("checks the CDN at most once per page", async () => {
    const { loader, requested } = setup({ "/api/versions.json": { status: 500 } });
    await loader.loadStaticData();
    await loader.loadStaticData();
    await loader.ensureLatestDataVersion();
    expect(requested).toEqual(["/api/versions.json"]);
  });
});

describe("status record", () => {
  it("raises the revision, clamps progress and survives a failing listener", () => {
    const channel = createDataSyncChannel();
    const seen: number[] = [];
    channel.subscribe(() => {
      throw new Error("broken");
    });
    const stop = channel.subscribe((status) => seen.push(status.revision));
    channel.publish({ phase: "checking", progress: 4 });
    expect(channel.get()).toMatchObject({ phase: "checking", progress: 1, revision: 1 });
    channel.publish({ phase: "error" });
    expect(channel.get().progress).toBe(1);
    stop();
    channel.publish({ progress: -2 });
    expect(channel.get()).toMatchObject({ progress: 0, revision: 3 });
    expect(seen).toEqual([0, 1, 2]);
    expect(Object.isFrozen(channel.get())).toBe(true);
  });
});
