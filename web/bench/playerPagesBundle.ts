// What the player pages' Chromium benchmark loads into a page: the collection's sort, filter and
// search over many skins, and the history rows over many archived matches.
import type { MatchRecord } from "../src/archive/recordTypes";
import { filterSkins, ownedProgress, skinRows } from "../src/skins/collectionRows";
import {
  ageOf,
  badgesOf,
  filterOptions,
  filterRecords,
  goldText,
  modeColumn,
} from "../src/matchHistory/historyRows";

const CHAMPION_IDS = [103, 22, 36, 222, 1, 266, 84, 12, 32, 34];
const QUEUES = [420, 440, 450, 1700, 2400];

export function skins(count: number) {
  return Array.from({ length: count }, (_, index) => ({
    id: CHAMPION_IDS[index % CHAMPION_IDS.length]! * 1000 + 1 + (index % 60),
    championId: CHAMPION_IDS[index % CHAMPION_IDS.length]!,
    name: `Skin ${index} ${index % 7 === 0 ? "Project" : "Star Guardian"}`,
    owned: index % 3 === 0,
    rarity: index % 5 === 0 ? "kLegendary" : "kEpic",
  }));
}

export function records(count: number): MatchRecord[] {
  return Array.from({ length: count }, (_, index) => ({
    v: 6,
    matchId: `TR1_${index}`,
    owner: "bench",
    ts: 1_760_000_000_000 - index * 3_600_000,
    patch: "16.16",
    queueId: QUEUES[index % QUEUES.length]!,
    duration: 250 + (index % 2000),
    win: index % 2 === 0,
    champion: "Ahri",
    championId: 103,
    role: "Mid",
    kills: index % 12,
    deaths: index % 9,
    assists: index % 15,
    cs: 150 + (index % 120),
    gold: 9000 + index,
    items: [3078],
    trinket: 3340,
    spells: [4, 14],
    perks: { primaryTree: 8100, subTree: 8300, selected: [8112] },
    laneOpponent: null,
    laneOpponentPid: null,
    ownPid: 1,
    allies: [],
    enemies: [],
  }));
}

/** Milliseconds per round: sort once, then each filter and search the page offers. */
export function timeCollection(count: number, rounds: number): number {
  const list = skins(count);
  const started = performance.now();
  for (let round = 0; round < rounds; round += 1) {
    const rows = skinRows(list, "en");
    for (const filter of ["all", "owned", "missing"] as const)
      for (const search of ["", "ahri", "star"]) filterSkins(rows, filter, search, "en");
    ownedProgress(rows);
  }
  return (performance.now() - started) / rounds;
}

/** Milliseconds per round: every filter, then the figures of one page of rows per filter. */
export function timeHistory(count: number, rounds: number): number {
  const list = records(count);
  const now = 1_760_000_000_000;
  const started = performance.now();
  for (let round = 0; round < rounds; round += 1) {
    for (const option of filterOptions(list)) {
      const shown = filterRecords(list, option)
        .sort((a, b) => b.ts - a.ts)
        .slice(0, 25);
      for (const row of shown) {
        badgesOf(row, null);
        modeColumn(row);
        ageOf(row.ts, now);
        goldText(row);
      }
    }
  }
  return (performance.now() - started) / rounds;
}
