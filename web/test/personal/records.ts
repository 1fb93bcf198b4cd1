// Small archive records for the personal statistics: only the fields the figures read.
import type { MatchRecord } from "../../src/archive/recordTypes";

export function record(index: number, change: Partial<MatchRecord> = {}): MatchRecord {
  return {
    v: 6,
    matchId: `TR1_${index}`,
    owner: "me",
    ts: 1_000_000 + index * 3_600_000,
    patch: "16.16",
    queueId: 420,
    duration: 1800,
    win: index % 2 === 0,
    champion: "Jinx",
    championId: 222,
    role: "ADC",
    kills: 5,
    deaths: 4,
    assists: 6,
    cs: 210,
    gold: 12000,
    items: [],
    trinket: 3340,
    spells: [4, 7],
    perks: { primaryTree: 8000, subTree: 8100, selected: [] },
    laneOpponent: null,
    laneOpponentPid: null,
    ownPid: 1,
    allies: [],
    enemies: [],
    ...change,
  };
}

/** One record per value, the value written by `apply`, oldest first. */
export const series = (values: readonly number[], apply: (value: number) => Partial<MatchRecord>, from = 0) =>
  values.map((value, at) => record(from + at, apply(value)));

export const laneDiff = (value: number) => ({
  tl: { purchases: [], skills: [], cs: [], gold: [], killsBy: [], csDiff: [...Array(10).fill(0), value] },
});
