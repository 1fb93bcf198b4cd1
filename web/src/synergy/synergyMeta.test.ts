// @vitest-environment node
import { describe, expect, it } from "vitest";
import { archiveRecord, fullRoster } from "../../test/uploads/archiveRecords";
import { alterDigest, cohortSynergyDocument, synergySliceDocument } from "../../test/stats/serviceAnswers";
import { evidenceSliceRevision, validateCohortQuery } from "../stats/core";
import { anonMetaRows, matchDecisionBundle } from "../uploads/uploadRows";
import {
  aggregateSynergy,
  laneDuoScore,
  mergeCommunitySlices,
  overlayCommunitySynergy,
  pairList,
  parseCommunitySynergy,
  partnersFor,
  rolePairList,
  teamComposition,
  type PairTally,
  type SynergyAggregate,
} from "./synergyMeta";

const COHORT = validateCohortQuery({ currentPatch: "16.16", mode: "sr", minGames: 20 })!;
const sliceQuery = (ra: string, a: string[], rb: string, b: string[]) => ({
  schema: 3,
  currentPatch: "16.16",
  mode: "sr",
  minGames: 20,
  ra,
  rb,
  a,
  b,
});
const ADC_SUPPORT = sliceQuery("ADC", ["jinx"], "Support", ["thresh"]);
const MID_ADC = sliceQuery("Mid", ["ahri"], "ADC", ["jinx"]);

type Doc = Record<string, unknown>;
const CONTENT = [
  "schema",
  "source",
  "mode",
  "currentPatch",
  "window",
  "cohortId",
  "scope",
  "patches",
  "patchSummary",
  "sample",
  "pool",
  "rolePairScale",
  "pairs",
  "rolePairs",
  "champions",
];
/** Signs a changed slice again, so only the changed rule can refuse it. */
function resigned(slice: Doc): Doc {
  const content = Object.fromEntries(CONTENT.map((field) => [field, slice[field]]));
  const sliceRevision = evidenceSliceRevision({
    cohortRevision: slice.cohortRevision,
    scopeId: slice.scopeId,
    content,
  });
  return { ...slice, sliceRevision };
}
const clone = <T>(value: T): T => JSON.parse(JSON.stringify(value)) as T;

describe("archive aggregation", () => {
  it("counts pairs of a side with two Mid players but no role pairs for that side", () => {
    const roster = fullRoster();
    roster[0] = { ...roster[0]!, r: "Mid" };
    const aggregate = aggregateSynergy([archiveRecord({ roster })], { currentPatch: "16.16" });
    expect([aggregate.scannedMatches, aggregate.matches]).toEqual([1, 1]);
    expect(Object.keys(aggregate.pairs)).toHaveLength(20);
    expect(aggregate.pairs["ahri::darius"]).toMatchObject({ games: 1, wins: 1, weight: 1, weightedWins: 1 });
    expect(aggregate.pairs["caitlyn::lux"]).toMatchObject({ games: 1, wins: 0, weight: 1, weightedWins: 0 });
    const roleKeys = Object.keys(aggregate.rolePairs);
    expect(roleKeys).toHaveLength(10);
    expect(roleKeys).toContain("v2:ADC:caitlyn|Support:lux");
    expect(roleKeys.some((key) => key.includes("darius"))).toBe(false);
    expect(Object.keys(aggregate.laneDuos)).toEqual(["caitlyn|lux"]);
    expect(aggregate.championTotals["lee-sin"]).toEqual({ games: 1, wins: 1 });
    expect(aggregate.poolWinRate).toBe(0.5);
  });

  it.each([
    ["a short match", { duration: 299 }, [0, 0]],
    ["an ARAM match in the Summoner's Rift mode", { queueId: 450 }, [0, 0]],
    ["a match without roster uses allies and enemies", { roster: undefined }, [1, 1]],
    [
      "a match without roster and with one ally is skipped",
      { roster: undefined, allies: ["Thresh"], enemies: [] },
      [1, 0],
    ],
  ] as const)("%s", (_name, change, [scanned, matches]) => {
    const aggregate = aggregateSynergy([archiveRecord(change as never)], { currentPatch: "16.16" });
    expect([aggregate.scannedMatches, aggregate.matches]).toEqual([scanned, matches]);
  });

  it("derives nothing from malformed records and never throws", () => {
    const malformed: unknown[] = [
      null,
      7,
      [],
      { roster: "x" },
      archiveRecord({ roster: [null, 5, { c: 5, w: "yes" }] as never }),
      archiveRecord({
        roster: undefined,
        champion: {} as never,
        allies: "x" as never,
        enemies: [1, 2] as never,
      }),
      archiveRecord({ roster: undefined, perks: null as never, tl: { purchases: [null, [3031]] } as never }),
    ];
    // The two archive records whose roster or perks are broken still count by allies and enemies.
    const aggregate = aggregateSynergy([...malformed, archiveRecord()], { currentPatch: "16.16" });
    expect([aggregate.scannedMatches, aggregate.matches]).toEqual([3, 3]);
    expect(aggregate.pairs["ahri::darius"]?.games).toBe(3);
    for (const record of malformed) {
      expect(teamComposition(record)).toBeNull();
      expect(matchDecisionBundle(record)).toBeNull();
    }
    expect(anonMetaRows(malformed, [3031]).rows).toEqual([]);
  });

  it("weighs an older patch's match by the local patch weight", () => {
    const aggregate = aggregateSynergy([archiveRecord({ patch: "16.13" })], { currentPatch: "16.16" });
    expect(aggregate.pairs["ahri::darius"]?.weight).toBe(0.6);
    expect(aggregate.laneDuoPatch).toBe("16.16");
    expect(aggregateSynergy([archiveRecord({ patch: "16.13" })]).pairs["ahri::darius"]?.weight).toBe(1);
  });
});

// ADC-Support duos of 20 games each, duo i winning 5 + i/2 of them, against role-less foes.
function duoRecords(duos: number): unknown[] {
  const records: unknown[] = [];
  for (let duo = 0; duo < duos; duo += 1) {
    for (let game = 0; game < 20; game += 1) {
      const won = game < 5 + Math.floor(duo / 2);
      records.push(
        archiveRecord({
          matchId: `D${duo}_${game}`,
          roster: [
            { c: `adc${duo}`, r: "ADC", w: won, k: 1, p: 0 },
            { c: `sup${duo}`, r: "Support", w: won, k: 1, p: 0 },
            { c: "foeadc", r: null, w: !won, k: 1, p: 0 },
            { c: "foesup", r: null, w: !won, k: 1, p: 0 },
          ],
        }),
      );
    }
  }
  return records;
}

describe("role-pair scales and lane-duo scores", () => {
  it("needs 20 role pairs of 20 games for a scale", () => {
    expect(aggregateSynergy(duoRecords(19)).rolePairScales).toEqual({});
    expect(laneDuoScore(aggregateSynergy(duoRecords(19)), "ADC", "adc3", "Support", "sup3")).toBeNull();
    const aggregate = aggregateSynergy(duoRecords(20));
    expect(Object.keys(aggregate.rolePairScales)).toEqual(["ADC|Support"]);
    expect(aggregate.laneDuoScale).toBe(aggregate.rolePairScales["ADC|Support"]);
    expect(laneDuoScore(aggregate, "Support", "sup3", "ADC", "adc3")?.games).toBe(20);
  });

  // Pool 0.5 and no plain pair, so the base is 0.5; a role pair of weight 30 and 20 weighted wins
  // shrinks to 0.625, a residual of 0.125.
  const scored = (mean: number, std: number): SynergyAggregate =>
    ({
      ...aggregateSynergy([]),
      rolePairs: {
        "v2:ADC:jinx|Support:thresh": {
          a: "jinx",
          b: "thresh",
          ra: "ADC",
          rb: "Support",
          games: 30,
          wins: 20,
          weight: 30,
          weightedWins: 20,
          source: "archive",
          sourcePatch: "16.16",
        },
      },
      rolePairScales: { "ADC|Support": { mean, std } },
      laneDuoPatch: "16.16",
    }) as SynergyAggregate;
  it.each([
    ["z = 3 gives 88", 0, 0.125 / 3, 88],
    ["z = 1 gives 78", 0, 0.125, 78],
    ["z = -5 gives 48", 0.25, 0.025, 48],
  ])("%s", (_name, mean, std, score) => {
    expect(laneDuoScore(scored(mean, std), "ADC", "Jinx", "Support", "Thresh")).toEqual({
      score,
      winRate: 0.625,
      games: 30,
      patch: "16.16",
    });
  });
});

describe("community documents", () => {
  it("accepts a schema-2 cohort and a schema-3 slice built by our own rules", () => {
    const cohort = parseCommunitySynergy(cohortSynergyDocument(COHORT), COHORT);
    expect(cohort?.pairs["ahri::lee-sin"]).toMatchObject({
      games: 40,
      source: "community",
      sourcePatch: "16.16",
    });
    expect(cohort?.matches).toBe(100);
    const slice = parseCommunitySynergy(synergySliceDocument(ADC_SUPPORT), ADC_SUPPORT);
    expect(slice?.rolePairs["v2:ADC:jinx|Support:thresh"]).toMatchObject({ games: 40, wins: 24 });
    expect(slice?.rolePairScales).toEqual({ "ADC|Support": { mean: 0.01, std: 0.05, edgeCount: 24 } });
    expect(slice?.poolWinRate).toBe(0.5);
    expect(slice?.scopeIds?.size).toBe(1);
  });

  it.each<[string, () => [unknown, unknown]]>([
    [
      "schema 2 with one patch weight off the curve by 1e-6",
      () => {
        const doc = clone(cohortSynergyDocument(COHORT)) as Doc & { patches: Doc[] };
        doc.patches[0] = { ...doc.patches[0], weight: 1 - 1e-6, weightedRows: 100 * (1 - 1e-6) };
        return [doc, COHORT];
      },
    ],
    [
      "schema 2 with an altered revision",
      () => [
        { ...cohortSynergyDocument(COHORT), revision: alterDigest(cohortSynergyDocument(COHORT).revision) },
        COHORT,
      ],
    ],
    [
      "schema 3 with its patches oldest first",
      () => {
        const doc = clone(synergySliceDocument(ADC_SUPPORT)) as Doc;
        doc.patches = [
          { patch: "16.15", rows: 50, weight: 0.85, weightedRows: 42.5, roleRows: 40, weightedRoleRows: 34 },
          { patch: "16.16", rows: 50, weight: 1, weightedRows: 50, roleRows: 40, weightedRoleRows: 40 },
        ];
        doc.patchSummary = { ...(doc.patchSummary as Doc), patchCount: 2 };
        doc.sample = { ...(doc.sample as Doc), weightedRows: 92.5, weightedRoleRows: 74 };
        const reversed = { ...doc, patches: [...(doc.patches as Doc[])].reverse() };
        expect(parseCommunitySynergy(resigned(reversed), ADC_SUPPORT)).not.toBeNull();
        return [resigned(doc), ADC_SUPPORT];
      },
    ],
    [
      "schema 3 with an altered slice revision",
      () => [synergySliceDocument(ADC_SUPPORT, { alterDigest: true }), ADC_SUPPORT],
    ],
    ["schema 3 for another scope", () => [synergySliceDocument(MID_ADC), ADC_SUPPORT]],
    [
      "schema 3 with a base revision it does not carry",
      () => [synergySliceDocument(ADC_SUPPORT), { ...ADC_SUPPORT, baseRevision: "0".repeat(32) }],
    ],
    [
      "schema 3 with a champion outside its scope",
      () => {
        const doc = clone(synergySliceDocument(ADC_SUPPORT)) as Doc;
        doc.champions = {
          ...(doc.champions as Doc),
          ahri: { games: 40, wins: 20, weight: 40, weightedWins: 20 },
        };
        return [resigned(doc), ADC_SUPPORT];
      },
    ],
    ["schema 3 without a request", () => [synergySliceDocument(ADC_SUPPORT), undefined]],
    ["schema 2 with a schema-3 request", () => [cohortSynergyDocument(COHORT), ADC_SUPPORT]],
    [
      "a legacy list with a request",
      () => [{ pairs: [{ a: "Ahri", b: "LeeSin", games: 30, wins: 16 }] }, COHORT],
    ],
  ])("rejects %s whole", (_name, make) => {
    const [document, request] = make();
    expect(parseCommunitySynergy(document, request)).toBeNull();
  });

  it("reads the legacy pair list without a request", () => {
    const legacy = parseCommunitySynergy({
      pairs: [{ a: "Ahri", b: "LeeSin", games: 30, wins: 16 }],
      champions: { Ahri: { games: 30, wins: 16 } },
    });
    expect(legacy?.pairs["ahri::lee-sin"]).toMatchObject({
      games: 30,
      weight: 30,
      wins: 16,
      weightedWins: 16,
    });
    expect(legacy?.rolePairs).toEqual({});
  });

  it("merges two slices of one cohort and refuses slices that disagree", () => {
    const first = parseCommunitySynergy(synergySliceDocument(ADC_SUPPORT), ADC_SUPPORT);
    const second = parseCommunitySynergy(synergySliceDocument(MID_ADC), MID_ADC);
    const merged = mergeCommunitySlices(first, second);
    expect(Object.keys(merged?.rolePairs ?? {}).sort()).toEqual([
      "v2:ADC:jinx|Support:thresh",
      "v2:Mid:ahri|ADC:jinx",
    ]);
    expect(merged?.scopeIds?.size).toBe(2);
    expect(Object.keys(merged?.rolePairScales ?? {}).sort()).toEqual(["ADC|Support", "Mid|ADC"]);
    expect(mergeCommunitySlices(first, { ...second!, poolWinRate: 0.6 })).toBeNull();
    expect(mergeCommunitySlices(first, null)).toBe(first);
  });
});

describe("overlay of community over local tallies", () => {
  const tally = (source: PairTally["source"], weight: number, games: number): PairTally => ({
    a: "ahri",
    b: "lee-sin",
    games,
    wins: Math.floor(games / 2),
    weight,
    weightedWins: weight / 2,
    source,
    sourcePatch: "16.16",
  });
  const withPair = (pair: PairTally): SynergyAggregate => ({
    ...aggregateSynergy([]),
    pairs: { "ahri::lee-sin": pair },
  });
  it.each([
    ["the larger community weight", tally("community", 30, 30), tally("archive", 12, 12), "community"],
    ["the larger local weight", tally("community", 12, 12), tally("archive", 30, 30), "archive"],
    [
      "equal weight and games: the community",
      tally("community", 20, 20),
      tally("archive", 20, 20),
      "community",
    ],
    ["equal weight, more local games", tally("community", 20, 20), tally("archive", 20, 25), "archive"],
  ])("keeps %s", (_name, community, local, winner) => {
    const overlaid = overlayCommunitySynergy(withPair(community), withPair(local));
    expect(overlaid?.pairs["ahri::lee-sin"]?.source).toBe(winner);
  });

  it("applies the community's population scales over the recomputed ones", () => {
    const community = parseCommunitySynergy(synergySliceDocument(ADC_SUPPORT), ADC_SUPPORT)!;
    const local = aggregateSynergy(duoRecords(20));
    const overlaid = overlayCommunitySynergy(community, local)!;
    expect(overlaid.rolePairScales["ADC|Support"]).toEqual({ mean: 0.01, std: 0.05, edgeCount: 24 });
    const noScale = overlayCommunitySynergy(
      { ...community, rolePairPopulationScales: { "ADC|Support": null } },
      local,
    )!;
    expect(noScale.rolePairScales["ADC|Support"]).toBeUndefined();
    expect(overlaid.matches).toBe(400);
  });
});

describe("ladder lists", () => {
  const aggregate = aggregateSynergy([archiveRecord(), archiveRecord({ matchId: "TR1_2", win: false })], {
    currentPatch: "16.16",
  });
  it("lists role pairs with the mean base and partners from the partner's side", () => {
    const rows = rolePairList(aggregate, 1);
    expect(rows).toHaveLength(20);
    expect(rows[0]).toMatchObject({ source: "archive", sourcePatch: "16.16", window: null });
    const partners = partnersFor(aggregate, "Support", "ADC", "Jinx", 1);
    expect(partners.map((row) => [row.a, row.b, row.ra, row.rb])).toEqual([
      ["thresh", "jinx", "Support", "ADC"],
    ]);
    expect(partnersFor(aggregate, "ADC", "ADC", "Jinx", 1)).toEqual([]);
    expect(pairList(aggregate, 3)).toEqual([]);
  });
});
