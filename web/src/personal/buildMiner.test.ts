// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { MatchRecord } from "../archive/recordTypes";
import { record } from "../../test/personal/records";
import { effectiveGames, minePersonalBuild, tallyMode } from "./buildMiner";

const KRAKEN = 6672;
const IE = 3031;
const RUNAAN = 3085;
const LDR = 3036;
const PD = 3046;
const BERSERKERS = 3006;

let next = 0;
function played(items: number[], win: boolean, change: Partial<MatchRecord> = {}): MatchRecord {
  next += 1;
  return record(next, {
    win,
    spells: [4, 7],
    perks: {
      primaryTree: 8000,
      subTree: 8100,
      selected: [8008, 9111, 9104, 8014, 8139, 8135, 5005, 5008, 5011],
    },
    tl: {
      purchases: [
        [1055, 0],
        [BERSERKERS, 6],
        ...items.map((item, at): [number, number] => [item, 10 + at * 5]),
      ],
      skills: [1, 2, 3, 1, 1, 4, 1, 2, 1, 2, 4, 2, 2, 3, 3, 4, 3, 3],
      cs: [],
      gold: [],
      killsBy: [],
    },
    ...change,
  });
}
const games = (count: number, wins: number, items: number[], change: Partial<MatchRecord> = {}) =>
  Array.from({ length: count }, (_, at) => played(items, at < wins, change));

const OPTIONS = { champion: "Jinx", role: "ADC", currentPatch: "16.16" };

describe("minePersonalBuild", () => {
  it("takes the longest path length that reaches the game floor", () => {
    // Seven full 4-item paths and one more game that stops after three items.
    const records = [...games(7, 5, [KRAKEN, IE, RUNAAN, LDR]), played([KRAKEN, IE, RUNAAN], true)];
    const result = minePersonalBuild(records, OPTIONS);
    expect(result.kind).toBe("build");
    if (result.kind !== "build") return;
    expect(result.items).toEqual([KRAKEN, IE, RUNAAN]);
    expect(result.games).toBe(8);
    expect(result.boots).toBe(BERSERKERS);
    expect(result.starter).toBe(1055);
    expect(result.keystone).toBe(8008);
    expect(result.spellPair).toBe(4007);
    expect(result.skillMax).toBe(123);
    expect(result.shards).toEqual([5005, 5008, 5011]);
  });

  it("breaks ties by weighted games, then by the path key", () => {
    const older = { patch: "16.14" };
    const sameRate = [...games(8, 4, [KRAKEN, IE]), ...games(8, 4, [IE, KRAKEN])];
    const tie = minePersonalBuild(sameRate, { ...OPTIONS, currentPatch: "16.16" });
    expect(tie.kind === "build" && tie.items).toEqual([IE, KRAKEN]);
    // Equal raw rates and games; the fresher path has more weighted games and more pull from its own rate.
    const mixed = [...games(8, 8, [KRAKEN, PD]), ...games(8, 8, [IE, PD], older)];
    const fresher = minePersonalBuild(mixed, OPTIONS);
    expect(fresher.kind === "build" && fresher.items).toEqual([KRAKEN, PD]);
  });

  it("shrinks towards one half until the pair has 20 effective games", () => {
    // 19 current-patch games and one at weight 0.9: effective games just under 20.
    const records = [...games(19, 19, [KRAKEN, IE]), played([KRAKEN, IE], true, { patch: "16.14" })];
    const result = minePersonalBuild(records, OPTIONS);
    expect(result.kind).toBe("build");
    if (result.kind !== "build") return;
    expect(result.pairEffectiveGames).toBeLessThan(20);
    expect(result.baselineWinRate).toBe(0.5);
    const more = minePersonalBuild([...records, ...games(2, 2, [KRAKEN, IE])], OPTIONS);
    expect(more.kind === "build" && more.baselineWinRate).toBe(1);
  });

  it("asks for the games the best path still misses", () => {
    const result = minePersonalBuild(games(5, 3, [KRAKEN, IE, RUNAAN]), OPTIONS);
    expect(result).toEqual({ kind: "insufficient", games: 5, needed: 3 });
    expect(minePersonalBuild([], OPTIONS)).toEqual({ kind: "insufficient", games: 0, needed: 8 });
  });

  it("keeps only records with the required item at the slot, and other champions out", () => {
    const records = [
      ...games(8, 6, [KRAKEN, IE]),
      ...games(8, 8, [IE, KRAKEN]),
      ...games(8, 8, [KRAKEN, IE], { champion: "Ashe" }),
    ];
    const result = minePersonalBuild(records, { ...OPTIONS, requireItemAt: { index: 0, itemId: KRAKEN } });
    expect(result.kind === "build" && result.items).toEqual([KRAKEN, IE]);
    expect(result.kind === "build" && result.pairGames).toBe(16);
  });
});

describe("miner helpers", () => {
  it.each([
    [4, 4, 4],
    [4, 2, 4],
    [0, 0, 0],
    [3, 9, 1],
  ])("effective games of weight %d and squares %d is %d", (weight, squares, expected) => {
    expect(effectiveGames(weight, squares)).toBe(expected);
  });

  it("takes the smaller value on equal counts", () => {
    expect(
      tallyMode(
        new Map([
          [9, 2],
          [3, 2],
          [5, 1],
        ]),
      ),
    ).toBe(3);
    expect(tallyMode(new Map())).toBeNull();
  });
});
