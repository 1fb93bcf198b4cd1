import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { countImport as countImportThroughClient, registerImportCounter } from "../api/importCounter";
import { MARK_DEFINITIONS } from "./catalogue";
import { toggleShowcase } from "./marksActions";
import { evaluateMarks, matchMarkDeltas, nextMarks, setProgress } from "./marksProgress";
import {
  LEGACY_ACHIEVEMENTS_KEY,
  MARKS_STORE_KEY,
  defaultMarksStore,
  loadMarksStore,
  mergeMarksStores,
  normaliseMarksStore,
  resetMarksMemory,
  type MarksStore,
} from "./marksStore";
import { pushMarksToNative, syncMarksWithNative } from "./nativeMarks";
import type { MarkRecord } from "./progressTerms";
import { registerMarksImportCounter } from "./registerImportCounter";

const ranked = (extra: Partial<MarkRecord> = {}): MarkRecord => ({
  queueId: 420,
  duration: 1500,
  win: true,
  champion: "Jinx",
  kills: 3,
  deaths: 3,
  assists: 3,
  cs: 150,
  role: "ADC",
  ...extra,
});

const series = (...records: Partial<MarkRecord>[]): MarkRecord[] =>
  records.map((record, index) => ranked({ ts: (index + 1) * 1000, matchId: `m${index + 1}`, ...record }));

function currentOf(id: string, records: readonly MarkRecord[], importSuccesses = 0): number {
  const def = MARK_DEFINITIONS.find((mark) => mark.id === id);
  if (!def) throw new Error(id);
  return Math.min(def.current({ records, importSuccesses }), def.target);
}

beforeEach(() => {
  localStorage.clear();
  resetMarksMemory();
});

describe("mark progress rules", () => {
  it.each<[string, string, MarkRecord[], number]>([
    ["untouched below 900 s", "untouched", series({ duration: 899, deaths: 0 }), 0],
    ["untouched at 900 s", "untouched", series({ duration: 900, deaths: 0 }), 1],
    ["untouched outside ranked", "untouched", series({ queueId: 450, duration: 900, deaths: 0 }), 0],
    ["59 s gives 0 cs/min", "clockwork_farm", series({ queueId: 420, duration: 59, cs: 5000 }), 0],
    ["8 cs/min over 20 min", "clockwork_farm", series({ queueId: 400, duration: 1200, cs: 160 }), 1],
    ["W W L W W W", "fivefold_quench", series({}, {}, { win: false }, {}, {}, {}), 3],
    [
      "streak of wins in time order, not array order",
      "fivefold_quench",
      [ranked({ ts: 3, win: false }), ranked({ ts: 1 }), ranked({ ts: 2 }), ranked({ ts: 4 })],
      2,
    ],
    [
      "champion streak over ranked only",
      "one_trick_edge",
      series({}, { queueId: 450, win: false }, {}, { champion: "Ashe" }, { champion: "Ashe" }),
      2,
    ],
    ["champion streak broken by a loss", "one_trick_edge", series({}, {}, { win: false }, {}), 2],
    [
      "champion key from the id",
      "familiar_steel",
      series({ champion: "", championId: 222 }, { champion: "", championId: 222 }),
      2,
    ],
    ["main count skips empty keys", "familiar_steel", series({ champion: "", championId: undefined }), 0],
    [
      "clean streak on Top only",
      "island_smith",
      series({ role: "Top", deaths: 1 }, { deaths: 9 }, { role: "Top", deaths: 2 }),
      2,
    ],
    [
      "jungle records",
      "full_clear_heart",
      series({ role: "Jungle" }, { role: "Mid" }, { role: "Jungle" }),
      2,
    ],
    ["count capped at the target", "first_spark", series({}, {}), 1],
    ["support assists", "ward_of_the_vault", series({ role: "Support", assists: 10, deaths: 2 }), 1],
  ])("%s", (_name, id, records, expected) => {
    expect(currentOf(id, records)).toBe(expected);
  });

  it("counts imports for the blade mark", () => {
    expect(currentOf("name_on_the_blade", [], 0)).toBe(0);
    expect(currentOf("name_on_the_blade", [], 2)).toBe(1);
  });
});

describe("marks store", () => {
  const store = (patch: Partial<MarksStore>): MarksStore => ({ ...defaultMarksStore(), ...patch });

  it.each<[string, MarksStore, MarksStore, Partial<MarksStore>]>([
    [
      "earlier unlock wins, counters take the max",
      store({ unlockedAt: { first_spark: 2000 }, counters: { runeImports: 3, itemImports: 1 } }),
      store({
        unlockedAt: { first_spark: 1000, ten_strikes: 5 },
        counters: { runeImports: 5, itemImports: 0 },
      }),
      { unlockedAt: { first_spark: 1000, ten_strikes: 5 }, counters: { runeImports: 5, itemImports: 1 } },
    ],
    [
      "native showcase when any native slot is set",
      store({ showcaseIds: ["a", null, null, null, null] }),
      store({ showcaseIds: [null, null, "b", null, null] }),
      { showcaseIds: [null, null, "b", null, null] },
    ],
    [
      "local showcase when the native one is empty",
      store({ showcaseIds: ["a", null, null, null, null], vaulted: { zaun: 9 } }),
      store({ vaulted: { zaun: 4, void: 7 } }),
      { showcaseIds: ["a", null, null, null, null], vaulted: { zaun: 4, void: 7 } },
    ],
  ])("merges: %s", (_name, local, native, expected) => {
    expect(mergeMarksStores(local, native)).toMatchObject(expected);
  });

  it("normalises what it reads", () => {
    expect(
      normaliseMarksStore({
        v: 1,
        unlockedAt: [],
        showcaseIds: ["a", "", 3, "b", null, "c", "d"],
        vaulted: { zaun: 5, atlantis: 9, void: 0, ionia: "1" },
        counters: { runeImports: "4" },
      }),
    ).toEqual({
      v: 2,
      unlockedAt: {},
      showcaseIds: ["a", null, null, "b", null],
      vaulted: { zaun: 5 },
      counters: { runeImports: 0, itemImports: 0 },
    });
  });

  it("migrates the legacy record once and saves it", () => {
    localStorage.setItem(
      LEGACY_ACHIEVEMENTS_KEY,
      JSON.stringify({
        unlockedAt: { archive_10: 11, champ_3: "x", unknown: 5 },
        counters: { runeImports: 2 },
      }),
    );
    const loaded = loadMarksStore();
    expect(loaded.unlockedAt).toEqual({ ten_strikes: 11 });
    expect(loaded.counters).toEqual({ runeImports: 2, itemImports: 0 });
    expect(JSON.parse(localStorage.getItem(MARKS_STORE_KEY) ?? "null")).toEqual(loaded);
  });

  it("reads a corrupt local text as the default store without saving it", () => {
    localStorage.setItem(MARKS_STORE_KEY, "{not json");
    expect(loadMarksStore()).toEqual(defaultMarksStore());
    expect(localStorage.getItem(MARKS_STORE_KEY)).toBe("{not json");
  });

  it("leaves five occupied showcase slots alone", async () => {
    const full = store({ showcaseIds: ["a", "b", "c", "d", "e"] });
    localStorage.setItem(MARKS_STORE_KEY, JSON.stringify(full));
    expect((await toggleShowcase(full, "f")).showcaseIds).toEqual(["a", "b", "c", "d", "e"]);
    expect((await toggleShowcase(full, "c")).showcaseIds).toEqual(["a", "b", null, "d", "e"]);
  });
});

describe("evaluation", () => {
  it("stores unlock times once and keeps them when records go away", () => {
    const records = series({}, {}, {});
    const first = evaluateMarks(records);
    expect(first.freshlyUnlocked).toEqual(["first_spark", "familiar_steel", "open_the_gate"]);
    const unlockTime = first.store.unlockedAt.first_spark;
    expect(evaluateMarks(records).freshlyUnlocked).toEqual([]);
    const fewer = evaluateMarks([]);
    const firstSpark = fewer.progress.find((row) => row.def.id === "first_spark");
    expect(firstSpark).toMatchObject({ unlocked: false, unlockedAt: unlockTime, current: 0 });
  });

  it("builds the page views", () => {
    const { progress } = evaluateMarks(series({}, {}));
    expect(nextMarks(progress).map((row) => row.def.id)).toEqual([
      "familiar_steel",
      "fivefold_quench",
      "one_trick_edge",
    ]);
    const hextech = setProgress(progress)[0];
    expect(hextech).toMatchObject({ unlocked: 1, total: 4, pct: 25, complete: false });
    const records = series({}, { kills: 12, deaths: 1 });
    const deltas = matchMarkDeltas(records[1], records);
    expect(deltas.find((delta) => delta.def.id === "sharp_edge")).toMatchObject({
      delta: 1,
      justUnlocked: true,
    });
    expect(deltas.find((delta) => delta.def.id === "first_spark")).toBeUndefined();
    expect(matchMarkDeltas(ranked({ matchId: "elsewhere", ts: 1 }), records)).toEqual([]);
  });
});

describe("native marks file", () => {
  // The count goes through a module load and the bridge's answers, so its time depends on the machine.
  const SETTLED = { timeout: 20_000 };
  let bridge: FakeBridgeHandle;
  let file: string;
  let writes: string[];

  beforeEach(() => {
    file = "";
    writes = [];
    bridge = installFakeBridge({
      answers: {
        marks_read: () => file,
        marks_write: (args) => {
          file = String(args.contents);
          writes.push(file);
          return null;
        },
      },
    });
    registerMarksImportCounter();
  });
  afterEach(() => {
    registerImportCounter(null);
    bridge.uninstall();
  });

  it("keeps every native unlock when the first change follows a storage reset", async () => {
    const native = {
      ...defaultMarksStore(),
      unlockedAt: { first_spark: 100, ten_strikes: 200 },
      counters: { runeImports: 4, itemImports: 1 },
    };
    file = JSON.stringify(native);
    countImportThroughClient("rune");
    await expect.poll(() => writes.length, SETTLED).toBe(1);
    const written = JSON.parse(file) as MarksStore;
    expect(written.unlockedAt).toEqual({ first_spark: 100, ten_strikes: 200 });
    expect(written.counters).toEqual({ runeImports: 5, itemImports: 1 });
    expect(loadMarksStore()).toEqual(written);
  });

  it("leaves a native text that does not parse untouched", async () => {
    file = "{broken";
    countImportThroughClient("item");
    await expect.poll(() => loadMarksStore().counters.itemImports, SETTLED).toBe(1);
    // Changes run one at a time: once a change that writes nothing has run, the count's change has
    // ended too, with whatever it was going to write.
    await pushMarksToNative((store) => store);
    expect(writes).toEqual([]);
    expect(file).toBe("{broken");
  });

  it("adopts native marks without writing, and fills an empty file", async () => {
    file = JSON.stringify({ ...defaultMarksStore(), unlockedAt: { untouched: 7 } });
    expect((await syncMarksWithNative()).unlockedAt).toEqual({ untouched: 7 });
    expect(writes).toEqual([]);
    expect(loadMarksStore().unlockedAt).toEqual({ untouched: 7 });

    file = "";
    await syncMarksWithNative();
    expect(JSON.parse(file)).toEqual(loadMarksStore());
  });
});
