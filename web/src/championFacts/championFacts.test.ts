// @vitest-environment node
import { afterEach, describe, expect, it } from "vitest";
import { setMediaCdn } from "../config/addresses";
import { championInfo, mergeChampionData, resetChampionCatalogue } from "../data/champions/catalogue";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import { abilityClip, filterChampions, normalizeChampionQuery } from "./championQuery";
import { DUO_COMBOS, MASTERY_TIPS } from "./championContent";
import { heroWinRate, metaStatRows, parseChampionCloudStats, parseChampionTrends } from "./championStats";
import { bestTeammates, duoRecord } from "./synergyPairs";

afterEach(() => {
  setMediaCdn(null);
  resetChampionCatalogue();
});

describe("champion search", () => {
  it.each([
    ["Kai'Sa", "kaisa"],
    ["  KAI SA ", "kaisa"],
    ["Nuñu", "nunu"],
    ["Rêk'Sai", "reksai"],
  ])("normalises %s to %s", (text, normal) => expect(normalizeChampionQuery(text)).toBe(normal));

  it("finds Kai'Sa by either spelling and filters by main lane", () => {
    const catalogue = [championInfo("kaisa"), championInfo("jinx"), championInfo("darius")];
    expect(filterChampions(catalogue, "Kai'Sa", null).map((entry) => entry.id)).toEqual(["kaisa"]);
    expect(filterChampions(catalogue, "kaisa", null).map((entry) => entry.id)).toEqual(["kaisa"]);
    expect(filterChampions(catalogue, "", "Top").map((entry) => entry.id)).toEqual(["darius"]);
  });
});

describe("ability clips", () => {
  it("pads a short key to four digits and refuses a longer one", () => {
    setMediaCdn("http://media.test/");
    expect(championInfo("ashe").key).toBe("22");
    expect(abilityClip("ashe", "Q")).toEqual({
      webm: "http://media.test/champion-abilities/0022/ability_0022_Q1.webm",
      mp4: "http://media.test/champion-abilities/0022/ability_0022_Q1.mp4",
    });
    mergeChampionData([{ ...championInfo("ashe"), id: "long-key", key: "12345" }]);
    expect(abilityClip("long-key", "Q")).toBeNull();
  });
});

describe("champion statistics", () => {
  it("shows no hero win rate below 30 games", () => {
    const row = (games: number) => [{ championName: "Jinx", winRate: 0.53, games }];
    expect(heroWinRate(row(29), "jinx")).toBeNull();
    expect(heroWinRate(row(30), "jinx")).toEqual({ value: 0.53, games: 30 });
  });

  it("reads the service's tier rows by their sample size", () => {
    const rows = metaStatRows([
      { championName: "Jinx", winRate: 0.52, sampleSize: 29, pickRate: 0.1 },
      { championName: "Ahri", winRate: 0.51, sampleSize: 120, games: 118 },
      { championName: "Lux" },
      { winRate: 0.5, sampleSize: 300 },
    ]);
    expect(rows).toEqual([
      { championName: "Jinx", winRate: 0.52, games: 29, confidence: { sampleSize: 29 } },
      { championName: "Ahri", winRate: 0.51, games: 118, confidence: { sampleSize: 120 } },
    ]);
    expect(heroWinRate(rows, "jinx")).toBeNull();
    expect(heroWinRate(rows, "ahri")).toEqual({ value: 0.51, games: 118 });
  });

  it("reads malformed answers as empty", () => {
    expect(parseChampionCloudStats({ games: "x" })).toBeNull();
    expect(parseChampionCloudStats(null)).toBeNull();
    expect(parseChampionTrends({ since: "x", days: "no" })).toBeNull();
    expect(
      parseChampionCloudStats({ games: 10, roles: [{ role: "Nope" }], byRole: { Top: 3 } }),
    ).toMatchObject({
      roles: [],
      byRole: {},
    });
  });

  it("holds the hand-written tips and combos with their cautions and warnings", () => {
    expect(MASTERY_TIPS).toHaveLength(14);
    expect(MASTERY_TIPS.filter((tip) => tip.caution)).toHaveLength(6);
    expect(DUO_COMBOS.filter((combo) => combo.breaks)).toHaveLength(5);
    for (const text of [
      ...MASTERY_TIPS.flatMap((tip) => [tip.title, ...tip.steps]),
      ...DUO_COMBOS.map((c) => c.title),
    ])
      expect(text.trim()).not.toBe("");
  });
});

describe("measured teammates", () => {
  const tally = (a: string, b: string, games: number, wins: number) => ({
    a,
    b,
    games,
    wins,
    weight: games,
    weightedWins: wins,
    source: "archive" as const,
    sourcePatch: null,
  });
  const aggregate: SynergyAggregate = {
    pairs: {
      "jinx|thresh": tally("jinx", "thresh", 30, 20),
      "jinx|lulu": tally("jinx", "lulu", 19, 15),
      "jinx|leona": tally("jinx", "leona", 40, 18),
    },
    rolePairs: {
      "ADC:jinx|Support:thresh": { ...tally("jinx", "thresh", 30, 20), ra: "ADC", rb: "Support" },
    },
    laneDuos: {},
    rolePairScales: {},
    laneDuoScale: null,
    laneDuoPatch: null,
    championTotals: {
      jinx: { games: 100, wins: 50 },
      thresh: { games: 60, wins: 30 },
      leona: { games: 60, wins: 30 },
    },
    poolWinRate: 0.5,
    matches: 100,
    scannedMatches: 100,
  };

  it("lists teammates from 20 games, best first, and finds a duo in its roles", () => {
    expect(bestTeammates(aggregate, "jinx").map((row) => row.b)).toEqual(["thresh", "leona"]);
    expect(bestTeammates(aggregate, "thresh").map((row) => row.b)).toEqual(["jinx"]);
    expect(duoRecord(aggregate, "thresh", "Support", "jinx", "ADC")).toEqual({ winRate: 20 / 30, games: 30 });
    expect(duoRecord(aggregate, "jinx", "Mid", "thresh", "Support")).toBeNull();
    expect(bestTeammates(null, "jinx")).toEqual([]);
  });
});
