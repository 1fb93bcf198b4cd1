// @vitest-environment node
import { afterEach, describe, expect, it } from "vitest";
import { mergeChampionData, resetChampionCatalogue } from "../data/champions/catalogue";
import { draftOf } from "../../test/buildSets/draftFixture";
import { banScore, recommendBans } from "./banRecommendations";
import { EARLY_GANK_JUNGLERS } from "./scoringTables";
import { laneCandidates, type StatRow } from "../evidence/statsMerge";

afterEach(() => resetChampionCatalogue());

describe("ban score", () => {
  it.each([
    [60, 60],
    [74, 74],
    [100, 88],
    [10, 20],
    [1000, 96],
  ])("raw total %s scores %s", (raw, score) => {
    expect(banScore(raw)).toBe(score);
  });
});

const banRow = (scope: "role" | "overall", rate: number): StatRow => ({
  championId: 22,
  championName: "Ashe",
  role: "BOTTOM",
  sampleSize: 400,
  winRate: 0.5,
  pickRate: 0.05,
  source: "live",
  banRate: rate,
  banSampleSize: 5000,
  banRateScope: scope,
  banRateRole: scope === "role" ? "BOTTOM" : "overall",
  banRateSource: "live",
  banRateSourcePatch: "16.16",
  banRateWindow: "exact-patch",
  banRateCohortId: "cohort-1",
  banRateQueueFamily: "sr-draft",
});

describe("recommendBans", () => {
  it.each([
    ["role", 4],
    ["overall", 3],
  ] as const)("gives a %s ban rate of 0.25 %s points", (scope, points) => {
    const [found] = recommendBans(draftOf({ role: "ADC" }), null, 200, [banRow(scope, 0.25)]).filter(
      (entry) => entry.champion === "ashe",
    );
    const entry = found?.breakdown.meta.evidence.find((item) => item.kind === "ban-rate");
    expect(entry?.points).toBe(points);
    expect(found?.banRateScope).toBe(scope === "role" ? "role" : undefined);
  });

  it.each([
    [0, false],
    [0.05, true],
  ])("proposes a champion with only its strength and an overall ban rate of %s: %s", (rate, proposed) => {
    const garen = { ...banRow("overall", rate), championId: 86, championName: "Garen", role: "TOP" };
    const names = recommendBans(draftOf({ role: "ADC" }), null, 200, [garen]).map((entry) => entry.champion);
    expect(names.includes("garen")).toBe(proposed);
  });

  it("scores the kit risk of an assassin against an immobile intended pick without peel", () => {
    mergeChampionData([
      {
        id: "shadowblade",
        name: "Shadowblade",
        riotId: "Shadowblade",
        key: "9001",
        role: "Mid",
        damageType: "AD",
        tags: ["assassins"],
        color: "#000",
      },
    ]);
    const found = recommendBans(draftOf({ role: "ADC" }), "jinx", 400).find(
      (entry) => entry.champion === "shadowblade",
    );
    expect(found?.breakdown.pickIntent.evidence.find((entry) => entry.kind === "kit-risk")?.points).toBe(16);
    expect(found?.reasons).toEqual(expect.arrayContaining(["ban.reason.assassin", "ban.reason.noPeel"]));
  });

  it("shrinks a personal threat of 80 over 4 games to 65", () => {
    const threats = [
      { championName: "Draven", games: 4, threatScore: 80, lane: "BOTTOM", source: "archive" },
      { championName: "Draven", games: Number.NaN, threatScore: 99 },
      { championName: "Nobody", games: 10, threatScore: 99 },
    ];
    const found = recommendBans(draftOf({ role: "ADC" }), null, 400, null, threats).find(
      (entry) => entry.champion === "draven",
    );
    expect(found?.personal).toBe(true);
    expect(found?.reasons[0]).toBe("ban.reason.personal");
    expect(found?.breakdown.personalCounter.evidence[0]).toMatchObject({
      provider: "personal-archive",
      points: 28.8,
      value: 0.65,
    });
  });

  it("proposes only lane-pool and early-gank champions with nothing picked and no statistics", () => {
    const draft = draftOf({ role: "Top" });
    const pool = new Set(laneCandidates("Top", null));
    const bans = recommendBans(draft, null, 400);
    expect(bans.length).toBeGreaterThan(5);
    for (const ban of bans)
      expect(pool.has(ban.champion) || EARLY_GANK_JUNGLERS.has(ban.champion)).toBe(true);
    const top = recommendBans(draft, null);
    expect(top).toHaveLength(5);
    expect(top).toEqual(bans.slice(0, 5));
    expect(top.every((entry) => entry.score >= 20 && entry.score <= 96 && entry.reasons.length <= 3)).toBe(
      true,
    );
  });

  it("never proposes picked, banned or excluded champions", () => {
    const draft = {
      ...draftOf({ role: "ADC", enemies: [null, null, null, "caitlyn"], allies: [null, null, null, "jinx"] }),
      bans: ["draven"],
    };
    const names = recommendBans(draft, "ashe", 400, null, null, ["samira"]).map((entry) => entry.champion);
    for (const name of ["caitlyn", "jinx", "draven", "ashe", "samira"]) expect(names).not.toContain(name);
  });
});
