// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { runesDocument } from "../../test/cdn/documents";
import { setStaticDataAddresses } from "../config/addresses";
import { memoryCacheBackend, type CacheBackend } from "../staticData/cacheBackends";
import { createChampionSync, type RefreshLease } from "../staticData/championSync";
import { parseRunes, type RuneTree } from "../data/ddragonParse";
import { createStaticDataLoader } from "../staticData/loader";
import { MANIFEST_FILE, SLICE_FILES } from "../staticData/manifestStore";
import { createDataSyncChannel } from "../staticData/syncStatus";
import { applyRuneEdit, editStateFromPage, pageFromEditState, type RuneEditState } from "./runeEdit";
import { createRuneTreeStore, runeIconUrl } from "./runeTrees";

const CDN = "http://cdn.test";
const VERSION = "16.17.1";
const RUNES_PATH = `/cdn/${VERSION}/data/en_US/runesReforged.json`;

beforeEach(() => {
  setStaticDataAddresses({ cdn: CDN });
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});

afterEach(() => {
  vi.restoreAllMocks();
  setStaticDataAddresses({});
});

// Three real trees by their game ids, each row holding the game's rune ids.
const tree = (id: number, rows: number[][]): RuneTree => ({
  id,
  key: `T${id}`,
  name: `Tree ${id}`,
  icon: `perk-images/Styles/${id}.png`,
  slots: rows.map((row) => row.map((rune) => ({ id: rune, name: `Rune ${rune}`, icon: `r/${rune}.png` }))),
});

const TREES = [
  tree(8000, [
    [8005, 8008],
    [9101, 9111, 8009],
    [9104, 9105, 9103],
    [8014, 8017, 8299],
  ]),
  tree(8100, [
    [8112, 8128],
    [8126, 8139, 8143],
    [8137, 8140, 8141],
    [8135, 8105, 8106],
  ]),
  tree(8200, [
    [8214, 8229],
    [8224, 8226, 8275],
    [8210, 8234, 8233],
    [8237, 8232, 8236],
  ]),
];

const PAGE = {
  name: "Lumenvault",
  primaryStyleId: 8000,
  subStyleId: 8100,
  selectedPerkIds: [8005, 9111, 9104, 8014, 8126, 8135, 5008, 5008, 5011],
};

describe("rune edit state", () => {
  const start = () => editStateFromPage(TREES, PAGE) as RuneEditState;

  it("reads a page and writes the same page back", () => {
    expect(start().secondaryPicks).toEqual([
      { row: 1, id: 8126 },
      { row: 3, id: 8135 },
    ]);
    expect(pageFromEditState(start(), "Lumenvault")).toEqual(PAGE);
    expect(editStateFromPage(TREES, { ...PAGE, subStyleId: 8900 })).toBeNull();
  });

  it.each([
    {
      name: "the secondary tree made primary takes the first other tree of the order",
      action: { kind: "primaryTree", treeId: 8100 } as const,
      order: [8000, 8100, 8200],
      expected: {
        primaryId: 8100,
        secondaryId: 8000,
        keystone: null,
        minors: [null, null, null],
        secondaryPicks: [],
      },
    },
    {
      name: "another primary keeps the secondary and its picks",
      action: { kind: "primaryTree", treeId: 8200 } as const,
      expected: {
        primaryId: 8200,
        secondaryId: 8100,
        keystone: null,
        secondaryPicks: [
          { row: 1, id: 8126 },
          { row: 3, id: 8135 },
        ],
      },
    },
    {
      name: "the primary tree as secondary changes nothing",
      action: { kind: "secondaryTree", treeId: 8000 } as const,
      expected: {
        secondaryId: 8100,
        secondaryPicks: [
          { row: 1, id: 8126 },
          { row: 3, id: 8135 },
        ],
      },
    },
    {
      name: "a new secondary tree clears the picks",
      action: { kind: "secondaryTree", treeId: 8200 } as const,
      expected: { secondaryId: 8200, secondaryPicks: [] },
    },
    {
      name: "a third pick in a new row drops the older one",
      action: { kind: "secondary", row: 2, runeId: 8140 } as const,
      expected: {
        secondaryPicks: [
          { row: 3, id: 8135 },
          { row: 2, id: 8140 },
        ],
      },
    },
    {
      name: "the same rune again is taken back",
      action: { kind: "secondary", row: 1, runeId: 8126 } as const,
      expected: { secondaryPicks: [{ row: 3, id: 8135 }] },
    },
    {
      name: "another rune in a picked row replaces it",
      action: { kind: "secondary", row: 1, runeId: 8139 } as const,
      expected: {
        secondaryPicks: [
          { row: 1, id: 8139 },
          { row: 3, id: 8135 },
        ],
      },
    },
    {
      name: "a shard sets its row",
      action: { kind: "shard", row: 2, runeId: 5013 } as const,
      expected: { shards: [5008, 5008, 5013] },
    },
  ])("$name", ({ action, order, expected }) => {
    expect(applyRuneEdit(start(), action, order)).toMatchObject(expected);
  });

  it("refuses a page whose two secondary runes share a row or which is incomplete", () => {
    const sameRow = {
      ...start(),
      secondaryPicks: [
        { row: 1, id: 8126 },
        { row: 2, id: 8139 },
      ],
    };
    expect(pageFromEditState(sameRow, "x")).toBeNull();
    expect(pageFromEditState({ ...start(), keystone: null }, "x")).toBeNull();
    expect(pageFromEditState({ ...start(), secondaryId: 8000 }, "x")).toBeNull();
  });

  it("addresses rune icons on the CDN", () => {
    expect(runeIconUrl("perk-images/Styles/7201_Precision.png")).toBe(
      `${CDN}/cdn/img/perk-images/Styles/7201_Precision.png`,
    );
  });
});

// What every window shares: the native cache and the refresh lease.
function sharedNative() {
  const backend = memoryCacheBackend();
  let holder: string | null = null;
  const lease: RefreshLease = {
    async tryAcquire(owner) {
      if (holder && holder !== owner) return false;
      holder = owner;
      return true;
    },
    async release(owner) {
      if (holder === owner) holder = null;
    },
  };
  return { backend, lease };
}

function openPage(
  native: { backend: CacheBackend; lease: RefreshLease },
  owner: string,
  body: () => unknown = runesDocument,
) {
  const requested: string[] = [];
  const fetch = async (url: string) => {
    const path = url.replace(CDN, "");
    requested.push(path);
    await new Promise((resolve) => setTimeout(resolve, 5));
    return path === RUNES_PATH ? new Response(JSON.stringify(body())) : new Response(null, { status: 404 });
  };
  const status = createDataSyncChannel();
  const phases: string[] = [];
  status.subscribe((entry) => phases.push(`${entry.phase}:${entry.source}`));
  phases.length = 0;
  const parse = async (_kind: string, bytes: ArrayBuffer) =>
    parseRunes(JSON.parse(new TextDecoder().decode(bytes)));
  const loader = createStaticDataLoader({ fetch, backend: () => native.backend, status, parse });
  const sync = createChampionSync({ loader, lease: native.lease, owner });
  const store = createRuneTreeStore({ loader, withLease: sync.withRefreshLease, version: () => VERSION });
  return { store, requested, phases, status };
}

describe("rune tree data", () => {
  it("downloads once for two pages contending for the refresh lease", async () => {
    const native = sharedNative();
    const first = openPage(native, "webview:a");
    const second = openPage(native, "webview:b");
    const [a, b] = await Promise.all([first.store.loadRuneTrees(), second.store.loadRuneTrees()]);
    expect(a?.map((entry) => entry.id)).toEqual([8000, 8100]);
    expect(b?.map((entry) => entry.id)).toEqual([8000, 8100]);
    expect([...first.requested, ...second.requested]).toEqual([RUNES_PATH]);
    expect(first.phases).toEqual([
      "cache:cache",
      "downloading:network",
      "parsing:network",
      "updated:network",
    ]);
    expect(second.status.get()).toMatchObject({ phase: "idle", source: "cache", slice: "runes" });
  });

  it("refreshes a cached payload with a 3-slot tree from the network", async () => {
    const native = sharedNative();
    const broken = runesDocument();
    await native.backend.write(SLICE_FILES.runes, JSON.stringify(broken));
    await native.backend.write(
      MANIFEST_FILE,
      JSON.stringify({
        v: 3,
        version: VERSION,
        checkedAt: 0,
        slices: { runes: { version: VERSION, at: 1 } },
      }),
    );
    const page = openPage(native, "webview:a");
    // The manifest calls the slice current, but a tree under 4 slots makes it unusable.
    const trees = await page.store.loadRuneTrees();
    expect(trees?.map((entry) => entry.id)).toEqual([8000, 8100]);
    expect(page.requested).toEqual([RUNES_PATH]);
  });

  it("keeps the old trees when a download parses to nothing and reports a failed request", async () => {
    const native = sharedNative();
    let body: unknown = runesDocument();
    const page = openPage(native, "webview:a", () => body);
    expect(await page.store.loadRuneTrees()).toHaveLength(2);
    // A newer data version makes the slice stale; its download parses to no trees.
    await native.backend.write(
      MANIFEST_FILE,
      JSON.stringify({ v: 3, version: null, checkedAt: 0, slices: {} }),
    );
    body = [];
    expect(await page.store.refreshRuneTrees()).toHaveLength(2);
    expect(page.store.currentRuneTrees()).toHaveLength(2);

    const missing = openPage(sharedNative(), "webview:c", () => []);
    const warn = vi.mocked(console.warn);
    const store = createRuneTreeStore({
      loader: createStaticDataLoader({
        fetch: async () => new Response(null, { status: 503 }),
        backend: () => memoryCacheBackend(),
        status: missing.status,
      }),
      withLease: (task) => task(),
      version: () => VERSION,
    });
    expect(await store.loadRuneTrees()).toBeNull();
    expect(warn).toHaveBeenCalledWith("[ddragon] runesReforged.json request failed (503)");
    expect(missing.status.get()).toMatchObject({ phase: "error", version: null, source: null });
  });
});
