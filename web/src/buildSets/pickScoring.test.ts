// @vitest-environment node
import { beforeEach, describe, expect, it } from "vitest";
import { resetChampionCatalogue } from "../data/champions/catalogue";
import { draftOf } from "../../test/buildSets/draftFixture";
import { draftImpactFor, laneMatchupHeuristic, likelyLaneOpponents } from "./pickHeuristics";
import { draftSynergyThreat } from "./duoSynergy";
import {
  comfortFor,
  comfortFromMastery,
  compareCandidates,
  rankPickCandidates,
  totalScore,
  weightsForSlider,
  type ScoreBreakdown,
  type ScoredCandidate,
} from "./pickScoring";
import { WEIGHT_KEYS, WEIGHT_PRESETS } from "./scoringTables";
import { setPatchStrengthOverrides, patchStrengthOf } from "./patchStrength";
import { recommendBans } from "./banRecommendations";
import type { StatRow } from "../evidence/statsMerge";

beforeEach(() => {
  resetChampionCatalogue();
  setPatchStrengthOverrides(null);
});

const DAY = 86_400_000;

describe("weights and totals", () => {
  it.each([
    [0, WEIGHT_PRESETS.personal],
    [
      25,
      Object.fromEntries(
        WEIGHT_KEYS.map((k) => [k, (WEIGHT_PRESETS.personal[k] + WEIGHT_PRESETS.balanced[k]) / 2]),
      ),
    ],
    [50, WEIGHT_PRESETS.balanced],
    [100, WEIGHT_PRESETS.meta],
    [Number.NaN, WEIGHT_PRESETS.balanced],
  ])("slider %s gives the expected weights", (value, expected) => {
    const weights = weightsForSlider(value);
    for (const key of WEIGHT_KEYS)
      expect(weights[key]).toBeCloseTo(expected[key as keyof typeof expected], 10);
  });

  it("uses 74 for the patch part when the sample confidence is 0", () => {
    const base: ScoreBreakdown = {
      playerComfort: 0,
      supportSynergy: 0,
      laneMatchup: 0,
      teamCompFit: 0,
      enemyCompRisk: 0,
      scalingValue: 0,
      patchStrength: 100,
      sampleConfidence: 0,
    };
    const w = WEIGHT_PRESETS.meta;
    expect(totalScore(base, w)).toBeCloseTo(Math.round(74 * (w.patch + w.confidence) * 10) / 10, 10);
    expect(totalScore({ ...base, patchStrength: 20 }, w)).toBe(totalScore(base, w));
  });

  it("turns base win rates into strengths and lets overrides win over the defaults", () => {
    expect(patchStrengthOf("jinx", null, "ADC")).toMatchObject({ value: 85, confidence: 72, source: "demo" });
    expect(patchStrengthOf("swain", null, "ADC").value).toBe(78);
    expect(patchStrengthOf("teemo", null, "Top").value).toBe(74);
    setPatchStrengthOverrides({ swain: 55 });
    expect(patchStrengthOf("swain", null, "ADC").value).toBe(80);
  });
});

describe("comfort", () => {
  it.each([
    ["five wins in six games", [{ champion: "jinx", games: 6, wins: 5 }], null, null, 71, "computed"],
    [
      "a pool champion at 40",
      [{ champion: "ezreal", games: 0, wins: 0 }],
      null,
      new Set(["jinx"]),
      68,
      "demo",
    ],
    ["demo comfort without any data", null, null, null, 79, "demo"],
    ["a malformed row skipped", [{ champion: "jinx", games: Number.NaN, wins: 1 }], null, null, 35, "demo"],
  ])("%s", (_name, personal, mastery, pool, value, source) => {
    expect(comfortFor("jinx", "ADC", personal, mastery, pool)).toEqual({ value, source });
  });

  it("gives 1,000,000 mastery points played 200 days ago a comfort of 52", () => {
    const now = Date.UTC(2026, 0, 1);
    const map = comfortFromMastery(
      [
        { championId: 222, championPoints: 1_000_000, lastPlayTime: now - 200 * DAY },
        { championId: 222, championPoints: 500, lastPlayTime: now },
        { championId: 99999, championPoints: 1_000_000, lastPlayTime: now },
        { championId: 22, championPoints: Number.NaN, lastPlayTime: now },
        { championId: 81, championPoints: -5, lastPlayTime: now },
        null,
      ] as unknown as Parameters<typeof comfortFromMastery>[0],
      now,
    );
    expect([...map]).toEqual([["jinx", 52]]);
    expect(comfortFor("jinx", "ADC", null, map, null)).toEqual({ value: 52, source: "mastery" });
  });
});

describe("lane and draft heuristics", () => {
  it("scores Ashe against an enemy Caitlyn at 78", () => {
    expect(laneMatchupHeuristic("ashe", "caitlyn", null, "ADC")).toBe(78);
    expect(laneMatchupHeuristic("ashe", null, null, "ADC")).toBe(74);
  });

  it.each([
    ["no picks", [], [], 0, []],
    [
      "three divers against an immobile carry",
      ["zed", "khazix", "talon"],
      [],
      -9,
      ["draftImpact.diveExposed"],
    ],
    [
      "the same with a peeling ally",
      ["zed", "khazix", "talon"],
      [null, null, null, null, "lulu"],
      -4,
      ["draftImpact.divePeeled"],
    ],
  ])("%s", (_name, enemies, allies, delta, keys) => {
    const impact = draftImpactFor("jinx", draftOf({ role: "ADC", enemies, allies }), "ADC");
    expect(impact.delta).toBe(delta);
    expect(impact.reasons.map((reason) => reason.key)).toEqual(keys);
  });

  it("orders equal candidates by key", () => {
    const breakdown: ScoreBreakdown = {
      playerComfort: 50,
      supportSynergy: 50,
      laneMatchup: 50,
      teamCompFit: 50,
      enemyCompRisk: 50,
      scalingValue: 50,
      patchStrength: 50,
      sampleConfidence: 50,
    };
    const make = (adc: string): ScoredCandidate => ({
      adc,
      breakdown,
      score: 70,
      dataSource: "demo",
      duo: null,
      draftImpact: { delta: 0, reasons: [] },
    });
    expect([make("jinx"), make("ashe"), make("ezreal")].sort(compareCandidates).map((c) => c.adc)).toEqual([
      "ashe",
      "ezreal",
      "jinx",
    ]);
  });
});

describe("ranking", () => {
  it("ranks the lane's free champions, best first, with an injected measured duo score", () => {
    const draft = {
      ...draftOf({
        role: "ADC",
        enemies: [null, null, null, "caitlyn"],
        allies: [null, null, null, null, "lulu"],
      }),
      bans: ["jinx"],
    };
    const scorer = (_table: unknown, _a: string, champion: string, _b: string, partner: string) =>
      champion === "ashe" && partner === "lulu"
        ? { score: 88, winRate: 0.6, games: 40, patch: "16.16" }
        : null;
    const ranked = rankPickCandidates(draft, null, null, "balanced", null, null, null, {}, null, {
      duoScore: scorer,
    });
    const keys = ranked.map((candidate) => candidate.adc);
    expect(keys).not.toContain("jinx");
    expect(keys).not.toContain("caitlyn");
    expect(keys).toContain("ashe");
    expect(ranked.find((candidate) => candidate.adc === "ashe")?.breakdown.supportSynergy).toBe(88);
    expect(ranked.find((candidate) => candidate.adc === "ezreal")?.breakdown.supportSynergy).toBe(68);
    expect([...ranked].sort(compareCandidates)).toEqual(ranked);
    expect(ranked.every((candidate) => candidate.score >= 0 && candidate.score <= 100)).toBe(true);
  });
});

describe("bad data", () => {
  it("skips malformed statistics rows without throwing", () => {
    const rows = [
      null,
      { championName: 5 },
      {
        championId: 222,
        championName: "Jinx",
        role: "BOTTOM",
        sampleSize: Number.NaN,
        winRate: Number.NaN,
        pickRate: 1,
      },
      { championId: 0, championName: "Nobody", role: "BOTTOM", sampleSize: 100, winRate: 0.5, pickRate: 0.1 },
      { championId: 22, championName: "Ashe", role: "BOTTOM", sampleSize: -5, winRate: 0.9, pickRate: 0.1 },
      {
        championId: 81,
        championName: "Ezreal",
        role: "BOTTOM",
        sampleSize: 300,
        winRate: Number.NaN,
        pickRate: -1,
      },
    ] as unknown as StatRow[];
    const draft = draftOf({ role: "ADC", enemies: ["zed"] });
    const ranked = rankPickCandidates(draft, rows, [{ champion: "jinx", games: -3, wins: 2 }]);
    expect(ranked.length).toBeGreaterThan(5);
    expect(ranked.every((candidate) => Number.isFinite(candidate.score))).toBe(true);
    expect(ranked.find((candidate) => candidate.adc === "jinx")?.breakdown.sampleConfidence).toBe(72);
    const bans = recommendBans(draft, "jinx", 5, rows, [{ championName: "Zed", games: -1, threatScore: 90 }]);
    expect(bans.every((ban) => Number.isFinite(ban.score))).toBe(true);
  });
});

describe("draft synergy, threat and likely opponents", () => {
  it("scores the threat of each enemy against the champion", () => {
    const draft = draftOf({ role: "ADC", enemies: [null, null, "zed", "caitlyn"], allies: [null, "vi"] });
    const result = draftSynergyThreat("jinx", draft, null);
    expect(result.enemyThreat.map((entry) => [entry.champion, entry.threat])).toEqual([
      ["zed", 81],
      ["caitlyn", 68],
    ]);
    expect(result.threatAverage).toBe(75);
    expect(result.allySynergy).toEqual([
      expect.objectContaining({ champion: "vi", lane: "Jungle", source: "heuristic" }),
    ]);
  });

  it("lists the strongest free candidates of an empty enemy lane only", () => {
    const draft = { ...draftOf({ role: "ADC", enemies: ["darius"] }), bans: ["jinx"] };
    const likely = likelyLaneOpponents(draft, "ADC", null);
    expect(likely).toHaveLength(4);
    expect(likely).not.toContain("jinx");
    expect(likely[0]).toBe("kaisa");
    expect(likelyLaneOpponents(draft, "Top", null)).toEqual([]);
  });
});
