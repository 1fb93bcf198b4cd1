// @vitest-environment node
import { afterEach, describe, expect, it } from "vitest";
import {
  annotateWithCommunity,
  communityDiscoveries,
  learnBuilds,
  localCommunityAggregate,
  mergeServiceBuildStats,
  passesEvidence,
  recommendSlot,
  scopeCommunityToRole,
  setLaneConfidence,
  timingInsight,
  type CommunityAggregate,
} from "./buildLearning";
import { IDS, generatedArchive, matchRecord } from "../../test/builds/learningFixtures";

const KEYSTONE_A = 8008;
const KEYSTONE_B = 8021;

// Records on one champion: `wins` of `games` with keystone A, the rest with keystone B losing.
function keystoneRecords(aWins: number, aGames: number, bWins: number, bGames: number, extra = {}) {
  const make = (keystone: number, win: boolean) =>
    matchRecord({
      win,
      perks: { subTree: 8100, selected: [keystone, 9111, 9104, 8014, 8139, 8135] },
      ...extra,
    });
  return [
    ...Array.from({ length: aGames }, (_, index) => make(KEYSTONE_A, index < aWins)),
    ...Array.from({ length: bGames }, (_, index) => make(KEYSTONE_B, index < bWins)),
  ];
}

afterEach(() => setLaneConfidence("confirmed"));

describe("slot recommendations", () => {
  it("refuses a candidate only 0.02 better than the current value and takes 0.03", () => {
    const learned = learnBuilds(keystoneRecords(10, 10, 10, 10), { currentPatch: "16.16" });
    const options = learned.byChampion.Jinx!.keystones;
    expect(options[0]?.winRate).toBe(options[1]?.winRate);
    const lists = (rateA: number, rateB: number) => ({
      ...learned,
      byChampion: {
        Jinx: {
          ...learned.byChampion.Jinx!,
          keystones: [
            { ...options[0]!, value: KEYSTONE_A, winRate: rateA },
            { ...options[1]!, value: KEYSTONE_B, winRate: rateB },
          ],
        },
      },
    });
    expect(recommendSlot(lists(0.55, 0.53), "Jinx", "keystone", { heuristic: KEYSTONE_B })).toBeNull();
    expect(recommendSlot(lists(0.55, 0.52), "Jinx", "keystone", { heuristic: KEYSTONE_B })).toMatchObject({
      value: KEYSTONE_A,
      source: "champion",
      changed: true,
    });
    expect(recommendSlot(lists(0.55, 0.52), "Jinx", "keystone", { heuristic: KEYSTONE_A })).toMatchObject({
      changed: false,
    });
  });

  it("needs 16 lane-opponent games when the lane is not confirmed", () => {
    // Against Ezreal keystone A wins 10 of 10; overall keystone B is the habit.
    const records = [
      ...keystoneRecords(10, 10, 0, 0, { laneOpponent: "Ezreal" }),
      ...keystoneRecords(0, 0, 30, 40, { laneOpponent: "Varus" }),
    ];
    const learned = learnBuilds(records, { currentPatch: "16.16" });
    const ask = () => recommendSlot(learned, "Jinx", "keystone", { laneOpponent: "Ezreal" });
    expect(ask()).toMatchObject({ value: KEYSTONE_A, source: "context", games: 10 });
    setLaneConfidence("estimated");
    expect(ask()).toMatchObject({ source: "champion" });
  });

  it("ignores a 3-game community option and takes the local community one", () => {
    const community: CommunityAggregate = {
      byChampion: {
        Jinx: { games: 500, wins: 260, firstItems: [{ value: IDS.lordDominiks, games: 3, wins: 3 }] },
      },
      totalRows: 500,
      mode: "sr",
      patch: "16.16",
    };
    const local = localCommunityAggregate(generatedArchive(200), { currentPatch: "16.16" });
    const pick = recommendSlot(null, "Jinx", "firstItem", { community, localCommunity: local });
    expect(pick?.source).toBe("local-community");
    expect(pick?.value).not.toBe(IDS.lordDominiks);
    const four = {
      ...community,
      byChampion: {
        Jinx: { games: 500, wins: 260, firstItems: [{ value: IDS.lordDominiks, games: 40, wins: 30 }] },
      },
    };
    expect(
      recommendSlot(null, "Jinx", "firstItem", { community: four, localCommunity: local }),
    ).toMatchObject({
      value: IDS.lordDominiks,
      source: "community",
    });
    const withCommunity: CommunityAggregate = {
      ...community,
      byChampion: {
        Jinx: {
          games: 500,
          wins: 260,
          keystones: [
            { value: KEYSTONE_B, games: 300, wins: 170 },
            { value: KEYSTONE_A, games: 200, wins: 90 },
          ],
        },
      },
    };
    const learned = learnBuilds(keystoneRecords(20, 20, 0, 0), { currentPatch: "16.16" });
    expect(recommendSlot(learned, "Jinx", "keystone", { community: withCommunity })).toMatchObject({
      value: KEYSTONE_B,
      source: "community",
      personalStyle: { value: KEYSTONE_A, games: 20 },
    });
  });

  it("tests evidence by share and confidence", () => {
    expect(passesEvidence({ value: 1, winRate: 0.6, share: 0.12, confidence: 0.25 })).toBe(true);
    expect(passesEvidence({ value: 1, winRate: 0.6, share: 0.11, confidence: 0.9 })).toBe(false);
    expect(passesEvidence({ value: 1, winRate: 0.6, share: 0.5, weight: 1 })).toBe(false);
  });
});

describe("community aggregate", () => {
  const aggregate: CommunityAggregate = {
    byChampion: {
      Jinx: {
        games: 1000,
        wins: 500,
        firstItems: [{ value: IDS.krakenSlayer, games: 900, wins: 450 }],
        byRole: {
          ADC: { games: 40, wins: 22, firstItems: [{ value: IDS.infinityEdge, games: 40, wins: 22 }] },
        },
      },
    },
    totalRows: 1000,
    mode: "sr",
    patch: "16.16",
  };

  it("scopes to a role with enough games and empties in strict mode without", () => {
    expect(scopeCommunityToRole(aggregate, "jinx", "ADC")?.byChampion.Jinx?.firstItems?.[0]?.value).toBe(
      IDS.infinityEdge,
    );
    expect(scopeCommunityToRole(aggregate, "Jinx", "Support")).toBe(aggregate);
    expect(scopeCommunityToRole(aggregate, "Jinx", "Support", 30, true)?.byChampion.Jinx?.games).toBe(0);
  });

  it("merges the service's lists for the same champion, role and patch only", () => {
    const service = {
      championId: 222,
      role: "ADC",
      patch: "16.16",
      games: 80,
      wins: 44,
      keystones: [
        { id: KEYSTONE_A, games: 80, wins: 44 },
        { id: -1, games: 5, wins: 1 },
      ],
    };
    const context = { patch: "16.16", championRiotId: "Jinx", role: "ADC", championId: 222, tierRole: "ADC" };
    const merged = mergeServiceBuildStats(aggregate, service, context);
    expect(merged.byChampion.Jinx?.keystones).toEqual([
      { value: KEYSTONE_A, games: 80, wins: 44, rawGames: 80 },
    ]);
    expect(merged.byChampion.Jinx?.byRole?.ADC?.games).toBe(80);
    const other = mergeServiceBuildStats(aggregate, { ...service, patch: "16.15" }, context);
    expect(other.byChampion.Jinx?.keystones).toBeUndefined();
  });
});

describe("discoveries", () => {
  it.each([
    // games, wins, expected z (none below 2.5)
    [200, 130, true],
    [200, 112, false],
    [140, 120, false],
  ])("finds a community item of %i games and %i wins: %s", (games, wins, found) => {
    const filler = { value: IDS.krakenSlayer, games: 2000 - games, wins: 1000 - Math.round(games / 2) };
    const community: CommunityAggregate = {
      byChampion: {
        Jinx: {
          games: 2000,
          wins: 1000,
          byRole: {
            ADC: {
              games: 2000,
              wins: 1000,
              firstItems: [filler, { value: IDS.lordDominiks, games, wins }],
              keystones: [{ value: KEYSTONE_A, games: 2000, wins: 1000 }],
            },
          },
        },
      },
      totalRows: 2000,
      mode: "sr",
      patch: "16.16",
    };
    const found_ = communityDiscoveries(community, () => [IDS.krakenSlayer]);
    expect(found_.length > 0).toBe(found);
    if (found) {
      expect(found_[0]).toMatchObject({
        itemId: IDS.lordDominiks,
        slot: "firstItem",
        keystone: KEYSTONE_A,
        source: "community",
      });
      expect(found_[0]!.z).toBeGreaterThanOrEqual(2.5);
      const annotated = annotateWithCommunity(
        [{ champion: "Jinx", role: "ADC", slot: "firstItem" as const, itemId: IDS.lordDominiks }],
        community,
      );
      expect(annotated[0]?.community?.z).toBeCloseTo(found_[0]!.z, 9);
    }
  });

  it("names an item whose early purchase wins more", () => {
    const fast = (win: boolean, minute: number) =>
      matchRecord({ win, tl: { purchases: [[IDS.krakenSlayer, minute]], skills: [] } });
    const learned = learnBuilds(
      [fast(true, 9), fast(true, 10), fast(true, 10), fast(false, 14), fast(false, 15), fast(false, 16)],
      { currentPatch: "16.16" },
    );
    const insight = timingInsight(learned, "Jinx");
    expect(insight).toMatchObject({ itemId: IDS.krakenSlayer, medianMinute: 12, samples: 6 });
    expect(insight!.gap).toBeGreaterThan(0.08);
  });
});
