// @vitest-environment node
import { beforeEach, describe, expect, it } from "vitest";
import { championCatalogue, resetChampionCatalogue } from "../data/champions/catalogue";
import {
  banFieldsTrusted,
  banRateApplies,
  banRateCurrent,
  isViableInRole,
  laneCandidates,
  mergeChampionStats,
  rowCountsForScoring,
  statsFromArchiveMeta,
  statsFromCommunityMeta,
  type StatRow,
} from "./statsMerge";

beforeEach(() => resetChampionCatalogue());

const row = (championName: string, sampleSize: number, extra: Partial<StatRow> = {}): StatRow => ({
  championId: 0,
  championName,
  role: "ALL",
  sampleSize,
  winRate: 0.5,
  pickRate: 0.05,
  source: "live",
  ...extra,
});

const TRUSTED_BAN: Partial<StatRow> = {
  banRate: 0.12,
  banSampleSize: 500,
  banRateScope: "overall",
  banRateRole: "overall",
  banRateSource: "live",
  banRateSourcePatch: "16.16",
  banRateWindow: "exact-patch",
  banRateCohortId: "cohort-1",
  banRateQueueFamily: "sr-draft",
};

/** Rows of twenty other catalogue champions with enough games, so a merge answers at all. */
function filler(count: number, skip: readonly string[] = []): StatRow[] {
  return championCatalogue()
    .filter((record) => !skip.includes(record.riotId))
    .slice(0, count)
    .map((record) => row(record.riotId, 100));
}

describe("statistics conversion", () => {
  it("skips community champions without raw games and shrinks towards the overall rate", () => {
    const { stats, info } = statsFromCommunityMeta({
      byChampion: {
        Jinx: { keystones: [{ games: 12, wins: 9, rawGames: 0 }] },
        Ashe: {
          keystones: [
            { games: 30, wins: 18, rawGames: 40 },
            { games: 10, wins: 2 },
          ],
        },
        Darius: { keystones: [{ games: Number.NaN, wins: 3 }] },
        Bogus: "not a record",
      },
    });
    expect(stats.map((entry) => entry.championName)).toEqual(["Ashe"]);
    // m = 20/40; (20 + 8 × 0.5)/(40 + 8)
    expect(stats[0]?.winRate).toBeCloseTo(24 / 48, 12);
    expect(stats[0]?.sampleSize).toBe(50);
    expect(info).toEqual({ rows: 1, trusted: 1, roleScoped: 0 });
    expect(statsFromCommunityMeta({}).stats).toEqual([]);
    expect(statsFromCommunityMeta(null).stats).toEqual([]);
  });

  it("turns archive rows into rows with ban fields and role evidence", () => {
    const { stats, info } = statsFromArchiveMeta(
      {
        byChampion: [
          {
            champion: "Jinx",
            rows: 30,
            winRate: 0.6,
            bans: 5,
            byRole: { BOTTOM: { games: 30, winRate: 0.6 } },
          },
          {
            champion: "Ashe",
            rows: 10,
            winRate: 0.4,
            bans: 0,
            byRole: { BOTTOM: { games: 10, winRate: 0.4 } },
          },
          { champion: "Nobody", rows: -3, winRate: 0.5 },
        ],
        banCohort: {
          denominatorMatches: 50,
          source: "archive",
          sourcePatch: "16.16",
          window: "exact-patch",
          cohortId: "local",
          queueFamily: "sr-draft",
        },
      },
      { role: "ADC", patch: "16.16" },
    );
    expect(stats.map((entry) => [entry.championName, entry.championId, entry.pickRate])).toEqual([
      ["Jinx", 222, 0.75],
      ["Ashe", 22, 0.25],
    ]);
    expect(stats[0]?.banRate).toBe(0.1);
    expect(banFieldsTrusted(stats[0])).toBe(true);
    expect(stats[0]?.roleEvidence).toMatchObject({ role: "BOTTOM", sampleSize: 30, pickRate: 0.75 });
    expect(info).toEqual({ rows: 2, trusted: 1, roleScoped: 2 });
  });
});

describe("ban-rate trust", () => {
  it.each([
    ["a rate above 1", { banRate: 1.2 }],
    ["a sample of 0", { banSampleSize: 0 }],
    ["an unknown queue family", { banRateQueueFamily: "aram" }],
    ["an unreadable patch", { banRateSourcePatch: "next" }],
    ["an empty cohort id", { banRateCohortId: "" }],
  ])("%s makes the ban fields untrusted and the merge strips them", (_case, change) => {
    const bad = row("Jinx", 100, { ...TRUSTED_BAN, ...change });
    expect(banFieldsTrusted(bad)).toBe(false);
    const merged = mergeChampionStats([[bad, ...filler(20, ["Jinx"])]]);
    const jinx = merged?.find((entry) => entry.championName === "Jinx");
    expect(jinx).toBeDefined();
    expect(jinx?.banRate).toBeUndefined();
    expect(jinx?.banRateCohortId).toBeUndefined();
  });

  it("equates data patch 16.16 with game patch 26.16 but not 16.15", () => {
    const current = row("Jinx", 100, { ...TRUSTED_BAN, banRateSourcePatch: "26.16" });
    expect(banRateCurrent(current, "16.16")).toBe(true);
    expect(banRateApplies(current, { activePatch: "16.16", seatPosition: "BOTTOM" })).toBe(true);
    expect(banRateCurrent({ ...current, banRateSourcePatch: "16.15" }, "16.16")).toBe(false);
    const roleScoped = { ...current, banRateScope: "role" as const, banRateRole: "UTILITY" };
    expect(banRateApplies(roleScoped, { activePatch: "16.16", seatPosition: "BOTTOM" })).toBe(false);
    expect(banRateApplies(roleScoped, { activePatch: "16.16", seatPosition: "UTILITY" })).toBe(true);
  });
});

describe("mergeChampionStats", () => {
  const live = row("Jinx", 40, { source: "live", winRate: 0.55 });
  const archive = row("Jinx", 400, { source: "archive", winRate: 0.48 });

  it.each([
    ["live first", [live, archive], 40],
    ["archive first", [archive, live], 400],
  ])("keeps the list given first when it has enough games (%s)", (_case, [first, second], sample) => {
    const rest = filler(20, ["Jinx"]);
    const merged = mergeChampionStats([[first as StatRow, ...rest], [second as StatRow]]);
    expect(merged?.find((entry) => entry.championName === "Jinx")?.sampleSize).toBe(sample);
  });

  it("answers nothing with nineteen qualifying rows, or with no lists", () => {
    expect(mergeChampionStats([filler(19), [row("Jinx", 29)]])).toBeNull();
    expect(mergeChampionStats([filler(20)])).toHaveLength(20);
    expect(mergeChampionStats([[], null])).toBeNull();
  });

  it("keeps the better ban fields when a row is replaced", () => {
    const older = row("Jinx", 50, { ...TRUSTED_BAN, banRate: 0.2 });
    const newer = row("Jinx", 60, { source: "archive" });
    const merged = mergeChampionStats([[newer, ...filler(20, ["Jinx"])], [older]], 30, {
      activePatch: "16.16",
      seatPosition: "BOTTOM",
    });
    const jinx = merged?.find((entry) => entry.championName === "Jinx");
    expect([jinx?.sampleSize, jinx?.banRate]).toEqual([60, 0.2]);
  });

  it("survives malformed rows", () => {
    const junk = [
      row("Jinx", Number.NaN),
      row("Nobody", -5),
      { championName: 7 } as unknown as StatRow,
      null as unknown as StatRow,
    ];
    expect(() => mergeChampionStats([junk, filler(20, ["Jinx"])])).not.toThrow();
    expect(mergeChampionStats([junk])).toBeNull();
  });
});

describe("role viability", () => {
  const viable = row("Jinx", 500, { role: "BOTTOM", pickRate: 0.1 });

  it("never counts curated or mock rows", () => {
    expect(rowCountsForScoring(viable)).toBe(true);
    expect(isViableInRole(viable, "ADC")).toBe(true);
    for (const source of ["mock", "curated"] as const) {
      expect(rowCountsForScoring({ ...viable, source })).toBe(false);
      expect(isViableInRole({ ...viable, source }, "ADC")).toBe(false);
    }
  });

  it("adds viable off-role champions to a lane's candidates", () => {
    const darius = row("Darius", 200, {
      roleEvidence: { role: "BOTTOM", sampleSize: 80, pickRate: 0.01, winRate: 0.5 },
    });
    expect(laneCandidates("ADC", [darius])).toContain("darius");
    expect(laneCandidates("ADC", [{ ...darius, source: "mock" }])).not.toContain("darius");
  });
});
