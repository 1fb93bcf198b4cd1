import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { championDocument, itemDocument } from "../../test/cdn/documents";
import { installFakeBridge } from "../../test/fakeBridge";
import { createWebLocks } from "../../test/archive/webLocks";
import type { LockManagerLike } from "../storage/storageLike";
import { setStaticDataAddresses } from "../config/addresses";
import {
  championIdByKey,
  championInfo,
  resetChampionCatalogue,
  type ChampionInfo,
} from "../data/champions/catalogue";
import { memoryCacheBackend, type CacheBackend } from "./cacheBackends";
import { createChampionSync, REFRESH_LEASE_TTL_MS, type RefreshLease } from "./championSync";
import { setCurrentDataVersion } from "./dataVersion";
import { resetItemTables } from "./itemTables";
import { parseChampions } from "../data/ddragonParse";
import { createStaticDataLoader } from "./loader";
import { MANIFEST_FILE, SLICE_FILES } from "./manifestStore";
import { createDataSyncChannel, type DataSyncStatus } from "./syncStatus";

const CDN = "http://cdn.test";
// A real-time limit for waits on work that only promises carry, however busy the machine.
const SETTLED = { timeout: 20_000 };

const ROUTES: Record<string, () => unknown> = {
  "/api/versions.json": () => ["16.17.1", "16.16.1", "0.151.101", "lolpatch_7.20"],
  "/cdn/16.17.1/data/en_US/item.json": () => itemDocument("16.17.1"),
  "/cdn/16.17.1/data/en_US/champion.json": () => championDocument("16.17.1"),
};

// The native side as every window sees it: one cache and one refresh lease, with the web locks of
// their one web context.
function sharedNative() {
  const backend = memoryCacheBackend();
  const locks = createWebLocks() as unknown as LockManagerLike;
  let holder: { owner: string; until: number } | null = null;
  const attempts: string[] = [];
  const releases: string[] = [];
  const lease: RefreshLease = {
    async tryAcquire(owner, ttlMs) {
      attempts.push(owner);
      const now = Date.now();
      if (holder && holder.owner !== owner && holder.until > now) return false;
      holder = { owner, until: now + ttlMs };
      return true;
    },
    async release(owner) {
      releases.push(owner);
      if (holder?.owner === owner) holder = null;
    },
  };
  return { backend, lease, locks, attempts, releases, holder: () => holder };
}

interface WindowOptions {
  backend: CacheBackend;
  lease: RefreshLease;
  locks?: LockManagerLike;
  owner: string;
  gate?: Promise<void>;
  failing?: Record<string, number>;
  now?: () => number;
}

type Step = Pick<DataSyncStatus, "phase" | "progress" | "slice" | "source" | "version">;

function openWindow({ backend, lease, locks, owner, gate, failing = {}, now }: WindowOptions) {
  const requested: string[] = [];
  const fetch = async (url: string) => {
    const path = url.replace(CDN, "");
    requested.push(path);
    if (path.endsWith("champion.json") && gate) await gate;
    const status = failing[path];
    if (status) return new Response(null, { status });
    const body = ROUTES[path];
    return body ? new Response(JSON.stringify(body())) : new Response(null, { status: 404 });
  };
  const status = createDataSyncChannel();
  const steps: Step[] = [];
  status.subscribe(({ phase, progress, slice, source, version }) =>
    steps.push({ phase, progress, slice, source, version }),
  );
  steps.length = 0;
  const applied: ChampionInfo[][] = [];
  const loader = createStaticDataLoader({ fetch, backend: () => backend, status, locks, now });
  const sync = createChampionSync({
    loader,
    lease,
    owner,
    apply: (records) => void applied.push([...records]),
  });
  return { sync, loader, requested, steps, applied, status };
}

// Records as the parser makes them, the way a window stores them in the cache.
const parsedRecord = (id: string) => {
  const record = parseChampions(championDocument("16.16.1")).find((entry) => entry.id === id);
  if (!record) throw new Error(`no ${id} in the test document`);
  return record;
};

const championSteps = (steps: Step[]) => steps.filter((step) => step.slice === "champions");

let warnings: string[];

beforeEach(() => {
  setStaticDataAddresses({ cdn: CDN });
  setCurrentDataVersion(null);
  resetItemTables();
  warnings = [];
  vi.spyOn(console, "warn").mockImplementation((text: string) => void warnings.push(text));
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  setStaticDataAddresses({});
  resetChampionCatalogue();
  delete window.__LUMENVAULT__;
});

describe("champion data sync", () => {
  it("downloads, applies and stores the champions of the newest version", async () => {
    const native = sharedNative();
    const page = openWindow({ ...native, owner: "webview:a" });
    expect(await page.sync.bootChampionData()).toEqual({
      version: "16.16.1",
      championCount: 0,
      source: "baked",
    });
    expect(await page.sync.refreshChampionData()).toEqual({
      version: "16.17.1",
      championCount: 4,
      source: "network",
    });
    expect(championSteps(page.steps)).toEqual([
      { phase: "cache", progress: 0.2, slice: "champions", source: "baked", version: "16.16.1" },
      { phase: "downloading", progress: 0.72, slice: "champions", source: "network", version: "16.17.1" },
      { phase: "parsing", progress: 0.86, slice: "champions", source: "network", version: "16.17.1" },
      { phase: "updated", progress: 1, slice: "champions", source: "network", version: "16.17.1" },
    ]);
    expect(page.status.get().critical).toBe(false);
    expect(page.applied.at(-1)?.map((record) => record.id)).toEqual(["jinx", "monkey-king", "kayn", "lux"]);
    const manifest = JSON.parse(await native.backend.read(MANIFEST_FILE));
    expect(manifest.slices.champions.version).toBe("16.17.1");
    expect(JSON.parse(await native.backend.read(SLICE_FILES.champions))).toHaveLength(4);
    expect(native.releases).toEqual(["webview:a"]);
    expect(native.holder()).toBeNull();
    expect(await page.sync.bootChampionData()).toMatchObject({ source: "network", championCount: 4 });
  });

  it("lets one window refresh under the lease while another waits, then serves the other from the cache", async () => {
    vi.useFakeTimers();
    const native = sharedNative();
    let open!: () => void;
    const gate = new Promise<void>((resolve) => (open = resolve));
    const first = openWindow({ ...native, owner: "webview:first", gate });
    const second = openWindow({ ...native, owner: "webview:second" });

    await first.sync.bootChampionData();
    await vi.waitFor(
      () => expect(first.requested).toContain("/cdn/16.17.1/data/en_US/champion.json"),
      SETTLED,
    );
    await second.sync.bootChampionData();
    const secondRefresh = second.sync.refreshChampionData();

    await vi.advanceTimersByTimeAsync(2_000);
    const waited = native.attempts.filter((owner) => owner === "webview:second").length;
    expect(waited).toBeGreaterThanOrEqual(8);
    expect(second.requested).toEqual([]);

    open();
    await first.sync.refreshChampionData();
    await vi.advanceTimersByTimeAsync(250);
    expect(await secondRefresh).toEqual({ version: "16.17.1", championCount: 4, source: "cache" });
    // The first window checked the version list moments ago and stored both slices.
    expect(second.requested).toEqual([]);
    expect(championSteps(second.steps).at(-1)).toMatchObject({ phase: "idle", progress: 1, source: "cache" });
    expect(first.requested.filter((path) => path.endsWith("champion.json"))).toHaveLength(1);
    expect(native.releases).toEqual(["webview:first", "webview:second"]);
  });

  // An overlay page opened a minute later checks the version list while the main window stores the
  // champions it downloaded. The overlay's manifest read answers late, as on a loaded machine: only
  // once the main window stored the champions, or waits to.
  it("keeps the champions listed when another window checks the version as they are stored", async () => {
    const native = sharedNative();
    let mainStoring!: () => void;
    const storing = new Promise<void>((resolve) => (mainStoring = resolve));
    let armed = false;
    const mainLocks: LockManagerLike = {
      request(name, options, callback) {
        if (armed) mainStoring();
        return native.locks.request(name, options, callback);
      },
    };
    const mainBackend: CacheBackend = {
      ...native.backend,
      async write(name, text) {
        await native.backend.write(name, text);
        if (name === MANIFEST_FILE && text.includes('"champions"')) mainStoring();
      },
    };
    let overlayReading!: () => void;
    const reading = new Promise<void>((resolve) => (overlayReading = resolve));
    const overlayBackend: CacheBackend = {
      ...native.backend,
      async read(name) {
        const text = await native.backend.read(name);
        if (name === MANIFEST_FILE && overlay.requested.includes("/api/versions.json")) {
          overlayReading();
          await storing;
        }
        return text;
      },
    };
    let open!: () => void;
    const gate = new Promise<void>((resolve) => (open = resolve));
    const main = openWindow({
      ...native,
      backend: mainBackend,
      locks: mainLocks,
      owner: "webview:main",
      gate,
    });
    const overlay = openWindow({
      ...native,
      backend: overlayBackend,
      owner: "webview:overlay",
      now: () => Date.now() + 60_000,
    });

    await main.sync.bootChampionData();
    const mainRefresh = main.sync.refreshChampionData();
    await vi.waitFor(
      () => expect(main.requested).toContain("/cdn/16.17.1/data/en_US/champion.json"),
      SETTLED,
    );
    const overlayRun = overlay.loader.loadStaticData();
    await reading;
    armed = true;
    open();
    await Promise.all([mainRefresh, overlayRun]);

    const manifest = JSON.parse(await native.backend.read(MANIFEST_FILE));
    expect(manifest.slices.champions?.version).toBe("16.17.1");
    expect(manifest.slices.items?.version).toBe("16.17.1");
    expect(main.requested.filter((path) => path.endsWith("champion.json"))).toHaveLength(1);
  });

  it("falls back to the cache when the lease stays taken for 45 s", async () => {
    vi.useFakeTimers();
    const native = sharedNative();
    await native.lease.tryAcquire("webview:other", REFRESH_LEASE_TTL_MS);
    native.attempts.length = 0;
    await native.backend.write(
      MANIFEST_FILE,
      JSON.stringify({
        v: 3,
        version: "16.16.1",
        checkedAt: 0,
        slices: { champions: { version: "16.16.1", at: 1 } },
      }),
    );
    await native.backend.write(SLICE_FILES.champions, JSON.stringify([parsedRecord("jinx")]));
    const page = openWindow({ ...native, owner: "webview:late" });
    const refresh = page.sync.refreshChampionData();
    await vi.advanceTimersByTimeAsync(44_900);
    expect(page.steps).toEqual([]);
    await vi.advanceTimersByTimeAsync(200);
    expect(await refresh).toEqual({ version: "16.16.1", championCount: 1, source: "cache" });
    expect(native.attempts.length).toBeGreaterThanOrEqual(180);
    expect(native.attempts.length).toBeLessThanOrEqual(182);
    expect(page.requested).toEqual([]);
    expect(page.applied).toHaveLength(1);
    expect(championSteps(page.steps)).toEqual([
      { phase: "idle", progress: 1, slice: "champions", source: "cache", version: "16.16.1" },
    ]);
    expect(native.releases).toEqual([]);
  });

  it("does not apply a cached slice older than the built-in data at boot", async () => {
    const native = sharedNative();
    await native.backend.write(
      MANIFEST_FILE,
      JSON.stringify({
        v: 3,
        version: "16.15.1",
        checkedAt: 0,
        slices: { champions: { version: "16.15.1", at: 1 } },
      }),
    );
    await native.backend.write(
      SLICE_FILES.champions,
      JSON.stringify([{ ...parsedRecord("jinx"), name: "Old Jinx" }]),
    );
    const page = openWindow({ ...native, owner: "webview:a", failing: { "/api/versions.json": 503 } });
    expect(await page.sync.bootChampionData()).toEqual({
      version: "16.16.1",
      championCount: 0,
      source: "baked",
    });
    expect(page.applied).toEqual([]);
  });

  it("drops cached records that the parser would not have made and keeps the built-in ones", async () => {
    const native = sharedNative();
    await native.backend.write(
      MANIFEST_FILE,
      JSON.stringify({
        v: 3,
        version: "16.16.1",
        checkedAt: 0,
        slices: { champions: { version: "16.16.1", at: 1 } },
      }),
    );
    const jinx = parsedRecord("jinx");
    const damaged = [
      { ...jinx, role: "Support" },
      { ...jinx, color: "#000000" },
      { ...jinx, tags: ["tanks"] },
      { ...jinx, id: "lux" },
      { ...jinx, damageType: "True" },
      { ...jinx, botlaneViable: false },
      { ...jinx, riotTags: "Marksman" },
      { ...jinx, name: 7 },
      "jinx",
      null,
    ];
    await native.backend.write(SLICE_FILES.champions, JSON.stringify([...damaged, parsedRecord("lux")]));
    const page = openWindow({ ...native, owner: "webview:a", failing: { "/api/versions.json": 503 } });
    expect(await page.sync.bootChampionData()).toMatchObject({ championCount: 1, source: "cache" });
    expect(page.applied).toEqual([[parsedRecord("lux")]]);
  });

  it("ends in the error phase with the network down and keeps the catalogue", async () => {
    const native = sharedNative();
    const page = openWindow({
      ...native,
      owner: "webview:a",
      failing: { "/cdn/16.17.1/data/en_US/champion.json": 502 },
    });
    await page.sync.bootChampionData();
    expect(await page.sync.refreshChampionData()).toEqual({
      version: "16.16.1",
      championCount: 0,
      source: "baked",
    });
    expect(championSteps(page.steps).at(-1)).toEqual({
      phase: "error",
      progress: 1,
      slice: "champions",
      source: "baked",
      version: "16.16.1",
    });
    expect(warnings).toContain("[ddragon] champion.json request failed (502)");
    expect(page.applied).toEqual([]);
    expect(native.releases).toEqual(["webview:a"]);
  });

  it("refuses an empty champion list", async () => {
    const native = sharedNative();
    const page = openWindow({ ...native, owner: "webview:a" });
    const loader = createStaticDataLoader({
      fetch: async (url) =>
        url.endsWith("champion.json")
          ? new Response('{"data":{}}')
          : new Response(JSON.stringify(["16.16.1"])),
      backend: () => native.backend,
      status: page.status,
    });
    const sync = createChampionSync({ loader, lease: native.lease, owner: "webview:b", apply: () => {} });
    await sync.refreshChampionData();
    expect(warnings).toContain("[ddragon] champion.json contained no champions");
  });

  it("runs leased calls of one page one after another", async () => {
    const native = sharedNative();
    const page = openWindow({ ...native, owner: "webview:a" });
    const order: string[] = [];
    let finishFirst!: () => void;
    const first = page.sync.withRefreshLease(
      () =>
        new Promise<string>((resolve) => (finishFirst = () => resolve("first"))).finally(() =>
          order.push("first"),
        ),
      async () => "fallback",
    );
    const second = page.sync.withRefreshLease(
      async () => {
        order.push("second");
        return "second";
      },
      async () => "fallback",
    );
    await vi.waitFor(() => expect(finishFirst).toBeTypeOf("function"), SETTLED);
    expect(order).toEqual([]);
    finishFirst();
    expect(await Promise.all([first, second])).toEqual(["first", "second"]);
    expect(order).toEqual(["first", "second"]);
  });

  it("merges into the live catalogue by default and takes the lease outside the shell", async () => {
    const backend = memoryCacheBackend();
    const loader = createStaticDataLoader({
      fetch: async (url) => {
        const body = ROUTES[url.replace(CDN, "")];
        return body ? new Response(JSON.stringify(body())) : new Response(null, { status: 404 });
      },
      backend: () => backend,
      status: createDataSyncChannel(),
    });
    const sync = createChampionSync({ loader });
    expect(sync.owner).toMatch(/^webview:[A-Za-z0-9:_-]{1,119}$/);
    expect(await sync.refreshChampionData()).toMatchObject({ source: "network", championCount: 4 });
    expect(championInfo("jinx")).toMatchObject({ role: "ADC", color: "#e465a8", key: "222" });
    expect(championIdByKey("141")).toBe("kayn");
  });

  it("runs the task when asking for the lease throws, and survives a failing release", async () => {
    const lease: RefreshLease = {
      tryAcquire: () => Promise.reject(new Error("lost")),
      release: () => Promise.reject(new Error("lost")),
    };
    const page = openWindow({ backend: memoryCacheBackend(), lease, owner: "webview:a" });
    expect(await page.sync.refreshChampionData()).toMatchObject({ source: "network", championCount: 4 });
  });

  it("counts a failing lease command as obtained inside the shell", async () => {
    const bridge = installFakeBridge({
      answers: {
        ddragon_refresh_try_acquire: { error: "invalid ddragon refresh lease owner" },
        ddragon_refresh_release: { value: null },
        ddragon_cache_read: { value: "" },
        ddragon_cache_write: { value: null },
      },
    });
    const loader = createStaticDataLoader({
      fetch: async () => new Response(null, { status: 503 }),
      status: createDataSyncChannel(),
    });
    const sync = createChampionSync({ loader, owner: "webview:shell", apply: () => {} });
    await sync.refreshChampionData();
    expect(bridge.calls.map((call) => call.cmd)).toContain("ddragon_refresh_try_acquire");
    expect(bridge.calls.find((call) => call.cmd === "ddragon_refresh_release")?.args).toEqual({
      owner: "webview:shell",
    });
    expect(bridge.calls.find((call) => call.cmd === "ddragon_refresh_try_acquire")?.args).toEqual({
      owner: "webview:shell",
      ttlMs: 120_000,
    });
    bridge.uninstall();
  });
});
