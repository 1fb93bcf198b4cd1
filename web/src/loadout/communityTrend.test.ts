// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { CommunityMeta } from "../evidence";
import { communityAggregateOf } from "../buildSets/roomDiscovery";
import { communityBuildOf, communityTrendRows } from "./communityTrend";

const option = (value: unknown, games: number, wins: number) => ({ value, games, wins, rawGames: games });
const lists = (first: ReturnType<typeof option>[], keystones: ReturnType<typeof option>[] = []) => ({
  firstItems: first,
  secondItems: [],
  keystones,
});

function meta(byRole: Record<string, unknown> = {}): CommunityMeta {
  return {
    byChampion: {
      Jinx: {
        games: 1000,
        wins: 500,
        rawGames: 1000,
        ...lists([option(3031, 400, 240)], [option(8008, 600, 300), option(8021, 10, 9)]),
        byRole,
      },
    },
    totalRows: 1000,
    mode: "sr",
    patch: "16.16",
  } as unknown as CommunityMeta;
}

describe("community trend", () => {
  it("takes the first entry per slot, names keystones and pulls rates towards the champion's", () => {
    const rows = communityTrendRows(communityBuildOf(meta(), "jinx", null));
    expect(rows.map((row) => [row.slot, row.name, row.games])).toEqual([
      ["firstItem", "Infinity Edge", 400],
      ["keystone", "Lethal Tempo", 600],
    ]);
    const item = rows[0]!.winRate;
    expect(item).toBeGreaterThan(0.5);
    expect(item).toBeLessThan(0.6);
  });

  it.each([
    [
      "a role with enough games",
      { ADC: { games: 40, wins: 20, rawGames: 40, ...lists([option(6672, 40, 30)]) } },
      "Kraken Slayer",
    ],
    [
      "a thin role",
      { ADC: { games: 12, wins: 6, rawGames: 12, ...lists([option(6672, 12, 9)]) } },
      "Infinity Edge",
    ],
  ])("scopes to %s", (_name, byRole, expected) => {
    expect(communityTrendRows(communityBuildOf(meta(byRole), "jinx", "ADC"))[0]?.name).toBe(expected);
  });

  it.each([
    ["no meta", null, "jinx"],
    ["an unknown champion", meta(), "garen"],
    ["no champion", meta(), null],
  ])("is empty with %s", (_name, given, champion) => {
    expect(communityTrendRows(communityBuildOf(given, champion, null))).toEqual([]);
  });

  it("names an unknown id by its number and leaves out options without games", () => {
    const rows = communityTrendRows({
      firstItem: [{ value: 999_999, games: 3, wins: 1 }],
      secondItem: [{ value: 3031, games: 0, wins: 0 }],
      keystone: [],
      baseWinRate: 0.5,
    });
    expect(rows.map((row) => row.name)).toEqual(["#999999"]);
  });
});

describe("community meta as the discoveries' cloud data", () => {
  it("keeps the numeric options of the champion and its roles", () => {
    const cloud = communityAggregateOf(
      meta({
        ADC: { games: 40, wins: 20, rawGames: 40, ...lists([option(6672, 40, 30), option("x", 5, 5)]) },
      }),
    );
    const jinx = cloud!.byChampion.Jinx!;
    expect(jinx.firstItems).toEqual([{ value: 3031, games: 400, wins: 240, rawGames: 400 }]);
    expect(jinx.byRole!.ADC!.firstItems!.map((entry) => entry.value)).toEqual([6672]);
    expect(communityAggregateOf(null)).toBeNull();
  });
});
