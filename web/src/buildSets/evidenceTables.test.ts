// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { championCatalogue, resetChampionCatalogue } from "../data/champions/catalogue";
import { SLICE_QUERY, sign, validSlice, type Slice } from "../../test/buildSets/matchupSlice";
import { buildDuoRecords } from "./duo";
import {
  buildLocalMatchupTable,
  countersOf,
  currentMatchupTable,
  emptyMatchupTable,
  favourableMatchups,
  matchupOffset,
  mergeMatchupTables,
  setMatchupTable,
  type MatchupTable,
} from "../evidence/matchupTable";
import { mergeCommunityMatchupSlices, readMatchupPayload } from "../evidence/sliceReader";
import { buildTimingTable, currentTimingTable, setTimingTable, timingValue } from "./timing";

beforeEach(() => resetChampionCatalogue());
afterEach(() => {
  setMatchupTable(null);
  setTimingTable(null);
});

const match = (extra: Record<string, unknown>) => ({
  duration: 1800,
  champion: "Ahri",
  queueId: 420,
  patch: "16.16.1",
  win: true,
  ...extra,
});

describe("community matchup slice", () => {
  it("reads a valid slice into both directions of every pair", () => {
    const table = readMatchupPayload(validSlice(), SLICE_QUERY);
    expect(table?.byPair.get("Mid:ahri>syndra")).toEqual({ games: 30, weight: 25, wins: 15 });
    expect(table?.byPair.get("Mid:syndra>ahri")).toEqual({ games: 30, weight: 25, wins: 10 });
    expect(table?.byRole).toEqual({ Mid: 4 });
    expect(table?.referencePatch).toBe("16.16");
    expect(readMatchupPayload(validSlice())).toBeNull();
  });

  const resign = (change: (slice: Slice) => void) => () => {
    const slice = structuredClone(validSlice());
    change(slice);
    return sign(slice);
  };

  it.each<[string, () => unknown]>([
    [
      "a pair weight below minGames",
      resign((slice) => void ((slice.pairs[1] as { weight: number }).weight = 19)),
    ],
    [
      "a reversed duplicate pair",
      resign((slice) => {
        slice.pairs.push({ role: "Mid", a: "syndra", b: "ahri", games: 30, weight: 25, wins: 10 });
        slice.sample.pairCount = 3;
      }),
    ],
    ["a wrong digest", () => ({ ...validSlice(), sliceRevision: "f".repeat(32) })],
    ["unsorted patches", resign((slice) => void slice.patches.reverse())],
    // The digest code itself refuses these two, so they stay unsigned.
    [
      "an uppercase cohort revision",
      () => ({ ...validSlice(), cohortRevision: "0123456789ABCDEF0123456789ABCDEF" }),
    ],
    ["another role", resign((slice) => void ((slice.scope as { role: string }).role = "Top"))],
    [
      "a NaN win count",
      () => {
        const slice = validSlice();
        (slice.pairs[0] as { wins: number }).wins = Number.NaN;
        return slice;
      },
    ],
  ])("ignores the whole slice for %s", (_case, make) => {
    expect(readMatchupPayload(make(), SLICE_QUERY)).toBeNull();
  });

  it("merges slices of one cohort revision only", () => {
    const one = readMatchupPayload(validSlice(), SLICE_QUERY);
    const other = readMatchupPayload(validSlice("fedcba9876543210fedcba9876543210"), SLICE_QUERY);
    expect(mergeCommunityMatchupSlices(one, readMatchupPayload(validSlice(), SLICE_QUERY))?.pairs).toBe(4);
    expect(mergeCommunityMatchupSlices(one, other)).toBeNull();
    expect(mergeCommunityMatchupSlices(null, one)).toBe(one);
  });
});

describe("matchup offsets", () => {
  const table = (): MatchupTable => ({
    ...emptyMatchupTable(),
    byPair: new Map([
      ["Mid:ahri>syndra", { games: 14, weight: 14, wins: 9 }],
      ["Mid:zed>syndra", { games: 14, weight: 14, wins: 6 }],
      ["Mid:annie>syndra", { games: 3, weight: 3, wins: 3 }],
    ]),
    scale: { mean: 0, std: 0.05 },
    referencePatch: "16.16",
  });

  it.each([
    ["wr 0.6", "ahri", 24],
    ["wr 0.45", "zed", -12],
    ["three games", "annie", null],
  ])("%s gives %s", (_case, champion, offset) => {
    expect(matchupOffset(table(), champion, "syndra", "Mid")?.offset ?? null).toBe(offset);
  });

  it("lists counters and favourable matchups, and a null population scale hides offsets", () => {
    expect(countersOf(table(), "syndra", "Mid").map((entry) => [entry.champion, entry.offset])).toEqual([
      ["ahri", 24],
    ]);
    expect(favourableMatchups(table(), "ahri", "Mid").map((entry) => entry.champion)).toEqual(["syndra"]);
    expect(
      matchupOffset({ ...table(), rolePopulationScales: { Mid: null } }, "ahri", "syndra", "Mid"),
    ).toBeNull();
  });

  it("builds local pairs only from a role with one winner and one loser", () => {
    const local = buildLocalMatchupTable([
      match({
        roster: [
          { c: "Ahri", r: "Mid", w: true },
          { c: "Syndra", r: "Mid", w: false },
        ],
      }),
      // A swap: two winners in one role adds nothing there.
      match({
        roster: [
          { c: "Ahri", r: "Top", w: true },
          { c: "Zed", r: "Top", w: true },
          { c: "Syndra", r: "Top", w: false },
        ],
      }),
      match({
        duration: 120,
        roster: [
          { c: "Ahri", r: "Mid", w: true },
          { c: "Zed", r: "Mid", w: false },
        ],
      }),
      { junk: true },
    ]);
    expect([...local.byPair.keys()]).toEqual(["Mid:ahri>syndra", "Mid:syndra>ahri"]);
    expect([local.matches, local.byRole.Mid, local.scale]).toEqual([1, 1, null]);
    const merged = mergeMatchupTables(local, readMatchupPayload(validSlice(), SLICE_QUERY));
    expect(merged?.byPair.get("Mid:ahri>syndra")?.games).toBe(30);
    expect(merged?.matches).toBe(60);
  });

  it("keeps the installed table until it is replaced", () => {
    const installed = table();
    setMatchupTable(installed);
    expect(currentMatchupTable()).toBe(installed);
  });
});

describe("timing table", () => {
  const names = championCatalogue().map((record) => record.riotId);

  /** Thirty early and thirty late games for the first `count` champions, with varied results. */
  function games(count: number) {
    const roster = (j: number, late: boolean) =>
      names
        .slice(0, count)
        .map((c, i) => ({ c, r: "Mid", w: late ? (j * (i + 5)) % 11 < 5 : (j * (i + 3)) % 7 < 3 }));
    return Array.from({ length: 30 }, (_, j) => [
      match({ duration: 1200, roster: roster(j, false) }),
      match({ duration: 2400, roster: roster(j, true) }),
    ]).flat();
  }

  it("ignores games between 25 and 35 minutes", () => {
    const table = buildTimingTable([match({ roster: [{ c: "Ahri", r: "Mid", w: true }] })]);
    expect([table.matches, table.byChampion.size]).toEqual([0, 0]);
  });

  it("needs twenty edges for any value", () => {
    const thin = buildTimingTable(games(19));
    expect(thin.measured).toBe(19);
    expect(names.slice(0, 19).map((name) => timingValue(thin, name))).toEqual(Array(19).fill(null));
    const full = buildTimingTable(games(20));
    setTimingTable(full);
    expect(currentTimingTable()).toBe(full);
    const values = names.slice(0, 20).map((name) => timingValue(full, name)?.value);
    expect(values.every((value) => typeof value === "number" && value >= 45 && value <= 85)).toBe(true);
  });
});

describe("duo records", () => {
  it("counts an ally named twice in one record once", () => {
    const duo = buildDuoRecords([
      match({ allies: ["Lulu", " Lulu ", "Ahri", "", "Thresh"] }),
      match({ win: false, allies: ["Lulu"] }),
      match({ queueId: 9999, allies: ["Lulu"] }),
    ]);
    expect(duo.pairs.Ahri).toEqual({ Lulu: { games: 2, wins: 1 }, Thresh: { games: 1, wins: 1 } });
    expect([duo.games, duo.overall, duo.own.Ahri]).toEqual([2, 0.5, { games: 2, wins: 1 }]);
    expect(buildDuoRecords(null)).toMatchObject({ games: 0, overall: 0.5 });
  });
});
