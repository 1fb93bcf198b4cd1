import { describe, expect, it } from "vitest";
import { defaultDemoDraft } from "../draft/demoDrafts";
import type { DraftState } from "../draft/types";
import { FINALIZED_PHASE } from "../../test/draft/phases";
import type { StorageLike } from "../storage/storageLike";
import {
  BENCH_CORNER_MARKER,
  LOADING_SNAPSHOT_KEY,
  OBJECTIVES_MARKER,
  OVERLAY_PREFS_KEY,
  loadChampionPool,
  loadLoadingScreenSnapshot,
  loadOverlayPrefs,
  moveChampionPoolEntry,
  readActiveLoadout,
  readFinalBuildPath,
  readHudRole,
  saveLoadingScreenSnapshot,
  saveOverlayPanelPosition,
  toggleChampionPoolEntry,
  watchFinalBuildPath,
  writeActiveLoadout,
  writeFinalBuildPath,
  writeHudRole,
} from "./index";

// A map-backed storage that counts writes and can refuse them.
function memoryStorage(entries: Record<string, string> = {}, refuse = false) {
  const map = new Map(Object.entries(entries));
  const writes: string[] = [];
  const storage: StorageLike = {
    getItem: (key) => map.get(key) ?? null,
    setItem: (key, value) => {
      if (refuse) throw new Error("quota");
      writes.push(key);
      map.set(key, value);
    },
    removeItem: (key) => void map.delete(key),
  };
  return { storage, map, writes };
}

const MARKERS = { [BENCH_CORNER_MARKER]: "1", [OBJECTIVES_MARKER]: "1" };

describe("overlay preferences", () => {
  it.each([
    [
      "no record: defaults and both markers",
      {},
      { cs: true, corner: "top-right", objectives: true },
      [BENCH_CORNER_MARKER, OBJECTIVES_MARKER],
    ],
    [
      "top-left without the bench marker moves right once",
      { [OVERLAY_PREFS_KEY]: '{"corner":"top-left","objectives":true}', [OBJECTIVES_MARKER]: "1" },
      { corner: "top-right" },
      [BENCH_CORNER_MARKER, OVERLAY_PREFS_KEY],
    ],
    [
      "top-left with the marker stays",
      { [OVERLAY_PREFS_KEY]: '{"corner":"top-left"}', ...MARKERS },
      { corner: "top-left" },
      [],
    ],
    [
      "objectives off without the marker come on once",
      { [OVERLAY_PREFS_KEY]: '{"objectives":false}', [BENCH_CORNER_MARKER]: "1" },
      { objectives: true },
      [OBJECTIVES_MARKER, OVERLAY_PREFS_KEY],
    ],
    [
      "objectives off with the marker stay off",
      { [OVERLAY_PREFS_KEY]: '{"objectives":false}', ...MARKERS },
      { objectives: false },
      [],
    ],
    [
      "a record without cs has cs off",
      { [OVERLAY_PREFS_KEY]: "{}", ...MARKERS },
      { cs: false, winProb: true, fixedLayout: true },
      [],
    ],
    [
      "mapScale 95 reads 100, scoreboardFirstRow 500 reads 420",
      { [OVERLAY_PREFS_KEY]: '{"mapScale":95,"scoreboardFirstRow":500,"scale":{"card":20}}', ...MARKERS },
      { mapScale: 100, scoreboardFirstRow: 420, scale: { card: 60, skill: 100, timers: 100 } },
      [],
    ],
    [
      "a damaged record reads as the defaults",
      { [OVERLAY_PREFS_KEY]: "{oops", ...MARKERS },
      { cs: true, mapScale: 100 },
      [],
    ],
  ] as const)("%s", (_name, entries, expected, writes) => {
    const memory = memoryStorage({ ...entries });
    expect(loadOverlayPrefs(memory.storage)).toMatchObject(expected);
    expect(memory.writes).toEqual(writes);
    // The migrations ran once: a second load writes nothing.
    memory.writes.length = 0;
    loadOverlayPrefs(memory.storage);
    expect(memory.writes).toEqual([]);
  });

  it("keeps a refused migration for later and saves only sane panel positions", () => {
    const refusing = memoryStorage({ [OVERLAY_PREFS_KEY]: '{"corner":"top-left"}' }, true);
    expect(loadOverlayPrefs(refusing.storage).corner).toBe("top-left");
    const memory = memoryStorage({ ...MARKERS });
    expect(saveOverlayPanelPosition("skill", { x: 10, y: 20 }, memory.storage).skillPosition).toEqual({
      x: 10,
      y: 20,
    });
    expect(saveOverlayPanelPosition("card", { x: 1e9, y: 0 }, memory.storage).cardPosition).toBeNull();
  });
});

const liveDraft = (): DraftState => ({
  ...defaultDemoDraft(),
  mode: "Live Champ Select",
  dataSource: "computed",
});
const FINAL = FINALIZED_PHASE;

describe("session records", () => {
  it.each([
    ["fresh", 0, true],
    ["31 minutes old", 31 * 60_000, false],
    ["created in the future", -60_000, false],
  ])("a loading-screen snapshot %s", (_name, age, kept) => {
    const memory = memoryStorage();
    saveLoadingScreenSnapshot(liveDraft(), " lobby-1 ", FINAL, memory.storage, () => 1_000_000_000);
    const loaded = loadLoadingScreenSnapshot(memory.storage, () => 1_000_000_000 + age);
    expect(loaded !== null).toBe(kept);
    expect(memory.map.has(LOADING_SNAPSHOT_KEY)).toBe(kept);
    if (loaded) expect(loaded.sessionId).toBe("lobby-1");
  });

  it("saves a snapshot only for a locked live draft in finalization", () => {
    const memory = memoryStorage();
    saveLoadingScreenSnapshot(liveDraft(), "lobby", { ...FINAL, phase: "pick" }, memory.storage);
    saveLoadingScreenSnapshot(defaultDemoDraft(), "lobby", FINAL, memory.storage);
    saveLoadingScreenSnapshot(liveDraft(), "  ", FINAL, memory.storage);
    expect(memory.writes).toEqual([]);
  });

  it("keeps a pool lane at six and moves within it", () => {
    let pool = loadChampionPool(
      memoryStorage({ "lumenvault-champion-pool": '{"ADC":["jinx",4,"ashe"],"Top":"x"}' }).storage,
    );
    expect(pool).toEqual({ Top: [], Jungle: [], Mid: [], ADC: ["jinx", "ashe"], Support: [] });
    for (const champion of ["kaisa", "varus", "ezreal", "xayah"])
      pool = toggleChampionPoolEntry(pool, "ADC", champion);
    expect(pool.ADC).toHaveLength(6);
    expect(toggleChampionPoolEntry(pool, "ADC", "draven")).toEqual(pool);
    expect(toggleChampionPoolEntry(pool, "ADC", "jinx").ADC).not.toContain("jinx");
    expect(moveChampionPoolEntry(pool, "ADC", "ashe", -1).ADC.slice(0, 2)).toEqual(["ashe", "jinx"]);
    expect(moveChampionPoolEntry(pool, "ADC", "jinx", -1)).toEqual(pool);
  });

  it("reads the HUD role only as a lane name", () => {
    const memory = memoryStorage();
    writeHudRole("ADC", memory.storage);
    expect(readHudRole(memory.storage)).toBe("ADC");
    writeHudRole("", memory.storage);
    expect(readHudRole(memory.storage)).toBeNull();
    expect(readHudRole(memoryStorage({ "lumenvault-hud-role": "bottom" }).storage)).toBeNull();
  });
});

describe("build choice records", () => {
  it("writes a final build path only when it changed and tells the same window", () => {
    const memory = memoryStorage();
    let calls = 0;
    const stop = watchFinalBuildPath(() => (calls += 1));
    writeFinalBuildPath("jinx", "durable", memory.storage);
    writeFinalBuildPath("jinx", "durable", memory.storage);
    writeFinalBuildPath(null, "durable", memory.storage);
    stop();
    writeFinalBuildPath("jinx", "custom", memory.storage);
    expect(memory.writes).toHaveLength(2);
    expect(calls).toBe(1);
    expect(readFinalBuildPath("jinx", memory.storage)).toBe("custom");
    expect(readFinalBuildPath("ashe", memory.storage)).toBeNull();
    expect(
      readFinalBuildPath(
        "jinx",
        memoryStorage({ "lumenvault-final-build-path-v1": '{"champion":"jinx","pathId":"best"}' }).storage,
      ),
    ).toBeNull();
  });

  it("reads the active loadout only for its session and champion", () => {
    const memory = memoryStorage();
    const record = {
      sessionId: "s1",
      champion: "jinx",
      setId: null,
      pathId: "durable",
      fingerprint: null,
      option: { build: {}, rune: {} },
    };
    writeActiveLoadout(record, memory.storage);
    writeActiveLoadout(record, memory.storage);
    expect(memory.writes).toHaveLength(1);
    expect(readActiveLoadout("s1", "jinx", memory.storage)).toMatchObject({ v: 1, pathId: "durable" });
    expect(readActiveLoadout("s2", "jinx", memory.storage)).toBeNull();
    expect(readActiveLoadout("s1", "ashe", memory.storage)).toBeNull();
  });
});
