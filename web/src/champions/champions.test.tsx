import { act, useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../test/render";
import { setMediaCdn } from "../config/addresses";
import { championInfo, mergeChampionData, resetChampionCatalogue } from "../data/champions/catalogue";
import type { ChampionAbilities } from "../championFacts/abilities";
import { AbilityShowcase } from "./AbilityShowcase";
import { heroWinRate } from "./ChampionDetail";
import { abilityClip, filterChampions, normalizeChampionQuery } from "../championFacts/championQuery";
import { chartPoints, metaStatRows, parseChampionCloudStats, parseChampionTrends } from "../championFacts/championStats";
import { DUO_COMBOS, MASTERY_TIPS } from "../championFacts/championContent";
import { TrendCharts } from "./TrendCharts";
import { bestTeammates, duoRecord } from "../championFacts/synergyPairs";
import type { SynergyAggregate } from "../synergy/synergyTypes";

let view: Rendered | null = null;

afterEach(() => {
  view?.unmount();
  view = null;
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

  const abilities = (championId: string): ChampionAbilities => ({
    championId,
    locale: "en",
    title: null,
    difficulty: null,
    abilities: (["P", "Q"] as const).map((slot) => ({
      slot,
      name: `${championId} ${slot}`,
      icon: "",
      description: "<b>plain</b>",
      cooldown: [8],
      cost: [],
      range: [550, 600],
    })),
  });

  it("shows figures as text and starts clean after a champion switch with a failed clip", async () => {
    let show: (champion: string) => void = () => {};
    function Harness() {
      const [champion, setChampion] = useState("ashe");
      show = setChampion;
      return <AbilityShowcase champion={champion} abilities={abilities(champion)} loading={false} />;
    }
    view = await render(<Harness />);
    const clipState = () => view?.container.querySelector(".ability-clip")?.getAttribute("data-clip-state");
    expect(view.container.querySelector(".ability-description")?.textContent).toBe("<b>plain</b>");
    expect(view.container.querySelector(".ability-stat")?.textContent).toBe("Cooldown8");
    await act(async () => {
      view?.container.querySelector("source[type='video/mp4']")?.dispatchEvent(new Event("error"));
    });
    expect(clipState()).toBe("failed");
    expect(view.container.textContent).toContain("No clip for this ability.");
    await act(async () => show("jinx"));
    expect(clipState()).toBe("paused");
    expect(
      view.container.querySelector("[data-testid=ability-showcase]")?.getAttribute("data-selected"),
    ).toBe("P");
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

  it("shows the thin message in all three charts with one non-empty day", async () => {
    const trends = parseChampionTrends({
      since: "2026-11-16",
      days: [
        { day: "2026-11-16", games: 0, wins: 0, totalGames: 0, bans: null },
        { day: "2026-11-17", games: 40, wins: 22, totalGames: 1000, bans: 12 },
      ],
    });
    view = await render(<TrendCharts trends={trends} />);
    expect(view.container.querySelectorAll(".trend-thin")).toHaveLength(3);
    expect(chartPoints([0.5, 0.5])).toBe("8.0,88.0 292.0,88.0");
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
