// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { BanRecommendation } from "../buildSets/banRecommendations";
import type { ScoredCandidate } from "../buildSets/pickScoring";
import type { MatchRecord } from "../archive/recordTypes";
import type { ThreatEntry } from "../insights/threatList";
import type { TierListRow } from "../tierLists/metaTierList";
import { emptySynergyAggregate } from "../synergy/synergySnapshot";
import type { RolePairTally } from "../synergy/synergyTypes";
import { testDraft } from "../../test/draft/drafts";
import { archiveChampionStats, personalModeRecords, primaryThreat, withServiceRows } from "./personalFigures";
import { anchorRows, learnedBans, markThreshold, metaRows, synergyAnchor } from "./pickDeckRows";
import { DEFAULT_RAIL_FOCUS, railFocus } from "./railFocus";

const candidate = (adc: string, score: number, patchStrength: number): ScoredCandidate =>
  ({ adc, score, breakdown: { patchStrength } }) as unknown as ScoredCandidate;
const tierRow = (championName: string, source: string, games: number, tier = "A"): TierListRow =>
  ({ championName, source, games, tier, winRate: 0.53 }) as unknown as TierListRow;

describe("markThreshold", () => {
  it.each<[string, number[], number | null]>([
    ["needs four values", [10, 20, 30], null],
    ["needs a deviation of at least 1", [50, 50, 50, 51], null],
    ["is the mean plus three quarters of the deviation", [40, 50, 60, 70], 55 + 0.75 * Math.sqrt(125)],
    ["ignores values that are not numbers", [40, 50, Number.NaN, 60, 70], 55 + 0.75 * Math.sqrt(125)],
  ])("%s", (_case, values, threshold) => {
    const value = markThreshold(values);
    if (threshold === null) expect(value).toBeNull();
    else expect(value).toBeCloseTo(threshold, 6);
  });
});

describe("pick deck rows", () => {
  it("lists the personal ban suggestions only, at most five", () => {
    const bans = ["zed", "lux", "ahri", "yasuo", "yone", "talon", "fizz"].map(
      (champion, index) => ({ champion, personal: index !== 1 }) as BanRecommendation,
    );
    expect(learnedBans(bans)).toEqual(["zed", "ahri", "yasuo", "yone", "talon"]);
  });

  it("takes the tier list without mock rows and banned champions, measured only for live rows with games", () => {
    const rows = metaRows(
      [
        tierRow("Jinx", "mock", 900),
        tierRow("Caitlyn", "live", 1200, "S"),
        tierRow("Ashe", "live", 0),
        tierRow("Ezreal", "cached", 400),
      ],
      [],
      new Set(["ezreal"]),
    );
    expect(rows).toEqual([
      { champion: "caitlyn", tier: "S", measured: true, winRate: 0.53, games: 1200 },
      { champion: "ashe", tier: "A", measured: false, winRate: null, games: null },
    ]);
  });

  it("falls back to the pool by patch strength with a tier from it when the list gives nothing", () => {
    const pool = [
      candidate("ashe", 60, 66),
      candidate("jinx", 70, 75),
      candidate("xayah", 80, 55),
      candidate("vayne", 50, 56),
      candidate("lux", 99, 99),
    ];
    const rows = metaRows([tierRow("Jinx", "mock", 9)], pool, new Set(["lux"]));
    expect(rows.map((row) => [row.champion, row.tier])).toEqual([
      ["jinx", "S"],
      ["ashe", "A"],
      ["vayne", "B"],
      ["xayah", "C"],
    ]);
  });

  it.each<[string, Parameters<typeof testDraft>, boolean, string | null]>([
    ["no ally picks", [{}, {}], true, null],
    ["the ally the rail focuses", [{ Support: ["thresh", 1], Mid: ["lux", 3] }, {}], true, "lux"],
    [
      "the partner lane before a later pick",
      [{ Support: ["thresh", 1], Mid: ["lux", 3] }, {}],
      false,
      "thresh",
    ],
    [
      "the latest pick without a partner",
      [{ Top: ["garen", 1], Mid: ["lux", 3] }, { Top: ["darius", 4] }],
      true,
      "lux",
    ],
    ["never the player's own lane", [{ ADC: ["jinx", 5] }, {}], false, null],
  ])("synergy anchor: %s", (_case, [ally, enemy], followRail, anchor) => {
    const draft = testDraft(ally, enemy);
    const focus = followRail ? railFocus(draft, null) : DEFAULT_RAIL_FOCUS;
    expect(synergyAnchor(draft, focus, null)?.champion ?? null).toBe(anchor);
  });

  it("keeps the anchor's measured partners in the pool and splits their games by source", () => {
    const aggregate = emptySynergyAggregate();
    const pair = (a: string, games: number, source: "archive" | "community"): RolePairTally => ({
      a,
      b: "thresh",
      ra: "ADC",
      rb: "Support",
      games,
      wins: Math.round(games * 0.6),
      weight: games,
      weightedWins: games * 0.6,
      source,
      sourcePatch: null,
    });
    aggregate.rolePairs = {
      one: pair("jinx", 40, "community"),
      two: pair("ashe", 6, "archive"),
      three: pair("vayne", 3, "archive"),
      four: pair("xayah", 50, "community"),
    };
    const anchor = { champion: "thresh", lane: "Support" as const };
    const result = anchorRows(aggregate, "ADC", anchor, new Set(["jinx", "ashe", "vayne"]));
    expect(result.rows.map((row) => row.champion).sort()).toEqual(["ashe", "jinx"]);
    expect([result.globalGames, result.localGames]).toEqual([40, 6]);
    expect(anchorRows(aggregate, "Support", anchor, new Set(["jinx"])).rows).toEqual([]);
    expect(anchorRows(null, "ADC", anchor, new Set(["jinx"])).rows).toEqual([]);
  });
});

describe("personal figures", () => {
  const record = (champion: string, win: boolean, extra: Partial<MatchRecord> = {}) =>
    ({ owner: "me", role: "ADC", champion, win, kills: 6, deaths: 3, assists: 9, ...extra }) as MatchRecord;

  it("groups the owner's games in the role, then adds the service's champions the archive lacks", () => {
    const records = [
      record("Jinx", true),
      record("Jinx", false, { kills: 2, deaths: 4 }),
      record("Ashe", true),
      record("Jinx", true, { owner: "someone else" }),
      record("Ashe", true, { role: "Support" }),
    ];
    const service = [
      { champion: "jinx", games: 40, wins: 30 },
      { championName: "Vayne", games: 10, wins: 4 },
      { championName: "Nobody", games: 3, wins: 1 },
    ];
    const rows = withServiceRows(archiveChampionStats(records, "me", "ADC"), service);
    expect(rows.map((row) => [row.champion, row.games, row.wins])).toEqual([
      ["jinx", 2, 1],
      ["ashe", 1, 1],
      ["vayne", 10, 4],
    ]);
    expect(rows[0]).toMatchObject({ winRate: 0.5, kills: 4, deaths: 3.5, assists: 9 });
    expect(withServiceRows(archiveChampionStats(records, null, "ADC"), null)).toEqual([]);
  });

  it("groups the owner's games in the mode by champion for the ARAM bench", () => {
    const aramGame = (champion: string, win: boolean, owner = "me") =>
      record(champion, win, { owner, queueId: 450, duration: 1200, role: null });
    const records = [
      aramGame("Lux", true),
      aramGame("Lux", false),
      aramGame("Lux", true),
      aramGame("Sona", true, "other"),
    ];
    expect(
      personalModeRecords([...records, record("Lux", true, { queueId: 420, duration: 1800 })], "me", "aram"),
    ).toEqual({
      lux: { games: 3, winRate: 2 / 3 },
    });
  });

  it("picks the worst personal threat among the enemy picks, else the worst overall", () => {
    const threat = (championName: string, threatScore: number) =>
      ({ championName, threatScore, games: 5 }) as ThreatEntry;
    const threats = [threat("Zed", 80), threat("Lux", 60), threat("Caitlyn", 55)];
    expect(primaryThreat(threats, testDraft({}, { Mid: "lux", ADC: "caitlyn" }))?.championName).toBe("Lux");
    expect(primaryThreat(threats, testDraft())?.championName).toBe("Zed");
    expect(primaryThreat(null, testDraft())).toBeNull();
  });
});
